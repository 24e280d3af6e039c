#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

class QLabel;
class QPushButton;
class QScrollArea;

namespace ruvel {

class TXYForm;

// The picker's drawing surface: a picture the applet's size, shown at its own size, that
// passes every pointer move (button or not), press and release to the picker in surface pixels.
class XYImage : public QWidget
{
    Q_OBJECT

public:
    explicit XYImage(TXYForm &form, QWidget *parent = nullptr);

    QImage &picture() { return picture_; }
    const QImage &picture() const { return picture_; }
    // A new white picture of that size; zero or negative sizes give an empty surface.
    void setPictureSize(int width, int height);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    TXYForm &form_;
    QImage picture_;
};

// The coordinate picker "XY Coordinates": a white area of the applet's size with a red mark at
// the frame's position. Moving the pointer shows its position; pressing and releasing a button
// draws red lines to measure with. It writes nothing back into the editor.
class TXYForm : public QWidget
{
    Q_OBJECT

public:
    explicit TXYForm(QWidget *parent = nullptr);

    // The editor's View button: opens a new picker for the applet size and frame position as
    // typed, and returns it. A text that is not an integer throws the conversion error; the
    // picker is visible by then and keeps what was done before the failing conversion.
    static TXYForm *XYBtnClick(QWidget *parent, const QString &appletWidth,
                               const QString &appletHeight, const QString &xPos,
                               const QString &yPos);

    void Image1MouseMove(int X, int Y);
    void Image1MouseDown(int X, int Y);
    void Image1MouseUp(int X, int Y);
    void RefreshBtnClick();
    void CloseBtnClick();

    QLabel *CWidth = nullptr;
    QLabel *CHeight = nullptr;
    QLabel *XPos = nullptr;
    QLabel *YPos = nullptr;
    QPushButton *RefreshBtn = nullptr;
    QPushButton *CloseBtn = nullptr;
    QScrollArea *ScrollBox1 = nullptr;
    XYImage *Image1 = nullptr;

    // Where the next red line starts.
    QPoint AnchorPoint;

private:
    // The red line of pen width 2 from the anchor to (X + 1, Y).
    void drawLineTo(int X, int Y);
};

} // namespace ruvel
