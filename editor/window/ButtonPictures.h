#pragma once

#include <QIcon>
#include <QPixmap>

// The pictures on the editor's tool buttons and picture buttons, drawn here with QPainter.
// Every picture exists twice, as the tool bar's two image lists: a normal one in soft colours
// and a highlighted one in full colour, shown while the pointer is over a flat button.
namespace ruvel::pictures {

enum class Picture {
    NewImage,
    NewText,
    Open,
    Save,
    Netscape,
    Explorer,
    Help,
    Close,
    Color,
    Image,
    Sound,
    Font,
    View,
    Play,
    Coordinates,
    Previous,
    Next,
};

// One picture, `size` pixels square, from the highlighted list or the normal one.
QPixmap pixmap(Picture picture, int size, bool highlighted);

// A tool bar icon: the normal list as QIcon::Normal, the highlighted list as QIcon::Active
// (Qt shows that mode while the pointer is over an auto-raised tool button).
QIcon toolIcon(Picture picture, int size);

// A button picture: the full-colour picture in both modes.
QIcon buttonIcon(Picture picture, int size);

} // namespace ruvel::pictures
