#pragma once

class QWidget;

namespace ruvel::ui {

// Moves a window so that it stands in the middle of the free part of its screen (the screen
// less task bars and panels); the primary screen when the window has none yet.
void centreOnScreen(QWidget *window);

} // namespace ruvel::ui
