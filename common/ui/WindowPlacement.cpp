/*
 * Puts a window's midpoint on that of its screen's available area by subtracting its local
 * midpoint to get the corner.
 */
#include "common/ui/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace ruvel::ui {

void centreOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    window->move(screen->availableGeometry().center() - window->rect().center());
}

} // namespace ruvel::ui
