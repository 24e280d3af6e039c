#pragma once

#include "editor/project/ProjectTarget.h"

#include <QByteArray>
#include <QString>

namespace ruvel {

// Reads a project file's bytes into the editor window, value by value in the file's order. The
// extension, compared case-sensitively, names the layout: ".RIA" an image animation, ".RTA" a
// text animation, anything else the head lines only. A line that must be an integer and is not
// throws the conversion error; so does a frame count above the table's 50 frames, before any
// frame is committed. Whatever was set before a failure stays set.
void readProject(const QByteArray &bytes, const QString &extension, ProjectTarget &target);

// The message for a file holding more frames than the table takes.
QString tooManyFramesMessage(int count);

} // namespace ruvel
