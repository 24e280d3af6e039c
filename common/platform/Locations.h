#pragma once

#include <QString>

// Where Ruvel finds the files it ships and keeps the user's settings.
namespace ruvel::platform {

// The folder of the shipped files (applet classes, help, viewer, web player), ending with the
// separator: the program's own directory when the classes lie beside it (the installation
// medium, build/medium), else <prefix>/share/ruvel when the program runs from <prefix>/bin.
QString dataDirectory();

// The same choice for a given program directory (ending with the separator): the program
// directory when it holds RImageAnim.class, else its ../share/ruvel when that is a directory,
// else the program directory, so that a missing class is reported where it was looked for.
QString dataDirectoryFor(const QString &programDirectory);

// The user's own folder for Ruvel's settings (~/.config/Ruvel/ on Linux), ending with the
// separator. It may not exist yet.
QString settingsDirectory();

} // namespace ruvel::platform
