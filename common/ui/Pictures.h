#pragma once

#include <QIcon>

class QPainter;

// The pictures both programs put on their buttons: folders, a tick and a cross. Each is drawn
// with QPainter on a 16 by 16 grid, so Ruvel ships no image files for them.
namespace ruvel::ui::pictures {

// Draws one picture into the 16 by 16 grid of `painter` (scale the painter for other sizes).
void drawFolder(QPainter &painter);    // an opened folder
void drawNewFolder(QPainter &painter); // the folder with a spark: a folder that is about to be
void drawTick(QPainter &painter);      // a green tick
void drawCross(QPainter &painter);     // a red cross

// The same pictures as 16 pixel button icons (with a sharp double-size copy for high-density
// screens). Qt greys them by itself on a disabled button.
QIcon folderIcon();
QIcon newFolderIcon();
QIcon tickIcon();
QIcon crossIcon();

} // namespace ruvel::ui::pictures
