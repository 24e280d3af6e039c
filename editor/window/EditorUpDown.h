#pragma once

#include <QPointer>
#include <QWidget>

class QLineEdit;
class QToolButton;

namespace ruvel {

// Up-down arrows beside an edit (the classic up-down control with an associated edit): each
// click steps the number in the edit by one within a range, without wrapping. The edit's text
// stays free text; when it holds no number the arrows step from the last position they set.
// The Up and Down keys in the edit step it as the arrows do.
class EditorUpDown : public QWidget
{
    Q_OBJECT

public:
    explicit EditorUpDown(QWidget *parent = nullptr);

    void setBuddy(QLineEdit *buddy);
    void setRange(int minimum, int maximum);
    int position() const { return position_; }

public slots:
    void stepUp() { step(+1); }
    void stepDown() { step(-1); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void step(int delta);

    QPointer<QLineEdit> buddy_;
    QToolButton *up_;
    QToolButton *down_;
    int minimum_ = 0;
    int maximum_ = 100;
    int position_ = 0;
};

} // namespace ruvel
