#pragma once

#include <QObject>
#include <QPointer>

class QKeyEvent;
class QWidget;

namespace ruvel::ui {

// Lets the keys of a window's enabled menu items win over its focused edits. A focused
// QLineEdit claims Ctrl+X, Ctrl+C and Ctrl+V for itself, so without this Exit on Ctrl+X would
// never fire while typing. Keys no enabled item owns still reach the edit. One line gives a
// window the rule:
//   new ui::MenuKeyPriority(this);
class MenuKeyPriority : public QObject
{
public:
    // Watches the whole application, keeping to the widgets of `window`; owned by `window`.
    explicit MenuKeyPriority(QWidget *window);
    ~MenuKeyPriority() override;

    // True when an enabled action of the window has `key` as its shortcut.
    bool menuOwnsKey(const QKeyEvent &key) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> window_;
};

} // namespace ruvel::ui
