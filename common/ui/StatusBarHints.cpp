#include "common/ui/StatusBarHints.h"

#include <QApplication>
#include <QEvent>
#include <QMenuBar>
#include <QStatusBar>
#include <QStatusTipEvent>

namespace ruvel::ui {

StatusBarHints::StatusBarHints(QWidget *window, QStatusBar *bar)
    : QObject(window), window_(window), bar_(bar)
{
    // Enter and Leave go to each widget under the pointer, not to its window.
    qApp->installEventFilter(this);
}

StatusBarHints::~StatusBarHints()
{
    qApp->removeEventFilter(this);
}

void StatusBarHints::show(const QString &hint)
{
    if (!bar_)
        return;
    if (!hint.isEmpty())
        bar_->showMessage(hint);
    else
        bar_->clearMessage();
}

QString StatusBarHints::longHintOf(const QWidget *widget) const
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (!w->statusTip().isEmpty())
            return w->statusTip();
        if (w == window_)
            break;
    }
    return {};
}

bool StatusBarHints::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::Enter && type != QEvent::Leave && type != QEvent::StatusTip)
        return false;
    if (!watched->isWidgetType() || !window_)
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    if (widget->window() != window_)
        return false;

    switch (type) {
    case QEvent::Enter:
        show(longHintOf(widget));
        return false;
    case QEvent::Leave:
        // The pointer went to the parent (a sibling's Enter follows) or out of the window.
        show(widget == window_ ? QString() : longHintOf(widget->parentWidget()));
        return false;
    default:
        // A widget's own tip comes with its Enter and Leave, handled above. What reaches the
        // window itself, sent on through the menu bar, are the menu items' hints.
        if (widget == window_) {
            show(static_cast<QStatusTipEvent *>(event)->tip());
            return true;
        }
        return !qobject_cast<QMenuBar *>(widget);
    }
}

} // namespace ruvel::ui
