#pragma once

#include <QIcon>

// The small pictures on the workspace dialogs' buttons, drawn here so Ruvel ships no image files
// for them.
namespace ruvel::pictures {

QIcon okPicture();        // a green tick
QIcon cancelPicture();    // a red cross
QIcon createDirPicture(); // a folder with a spark for "new"
QIcon browsePicture();    // an opened folder

} // namespace ruvel::pictures
