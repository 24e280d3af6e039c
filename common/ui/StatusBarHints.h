#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QStatusBar;
class QWidget;

namespace ruvel::ui {

// Shows a window's long hints in its status bar: that of the widget under the pointer (its own
// status tip, else that of the nearest parent that has one) and those of the menu items as they
// are highlighted. One line gives a window its hints:
//   new ui::StatusBarHints(this, ui->StatusBar);
class StatusBarHints : public QObject
{
public:
    // Watches the whole application, keeping to the widgets of `window`; owned by `window`.
    StatusBarHints(QWidget *window, QStatusBar *bar);
    ~StatusBarHints() override;

    // Shows `hint`; an empty hint clears the status bar.
    void show(const QString &hint);
    // The long hint of `widget`: its own, else that of the nearest parent in the window that
    // has one.
    QString longHintOf(const QWidget *widget) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> window_;
    // The status bar goes before this object when the window's children are destroyed.
    QPointer<QStatusBar> bar_;
};

} // namespace ruvel::ui
