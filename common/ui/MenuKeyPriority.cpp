#include "common/ui/MenuKeyPriority.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <algorithm>

namespace ruvel::ui {

MenuKeyPriority::MenuKeyPriority(QWidget *window) : QObject(window), window_(window)
{
    // The override request goes to the focused widget, not to its window.
    qApp->installEventFilter(this);
}

MenuKeyPriority::~MenuKeyPriority()
{
    qApp->removeEventFilter(this);
}

bool MenuKeyPriority::menuOwnsKey(const QKeyEvent &key) const
{
    if (!window_)
        return false;
    const QKeySequence pressed(key.keyCombination());
    const QList<QAction *> actions = window_->findChildren<QAction *>();
    return std::any_of(actions.begin(), actions.end(), [&pressed](const QAction *action) {
        return action->isEnabled() && !action->shortcut().isEmpty() &&
               action->shortcut().matches(pressed) == QKeySequence::ExactMatch;
    });
}

bool MenuKeyPriority::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType() || !window_)
        return false;
    if (static_cast<QWidget *>(watched)->window() != window_)
        return false;
    // Ignoring the override lets the key go on to the window's shortcuts.
    if (menuOwnsKey(*static_cast<QKeyEvent *>(event))) {
        event->ignore();
        return true;
    }
    return false;
}

} // namespace ruvel::ui
