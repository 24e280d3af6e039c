#pragma once

#include "editor/project/ProjectTarget.h"

#include <QByteArray>
#include <QString>

namespace ruvel {

// Reads a project file's bytes into the editor window, value by value in the file's order. The
// extension, compared case-sensitively, names the layout: ".RIA" an image animation, ".RTA" a
// text animation, anything else the head lines only. A line that must be an integer and is not
// throws the conversion error; so does a frame count above the table's 50 frames, before any
// frame is committed. Every error names its line first ("line 6: ..."). Whatever was set before
// a failure stays set.
void readProject(const QByteArray &bytes, const QString &extension, ProjectTarget &target);

// The largest project file read. A real project is a few kilobytes; anything near this size is
// not a project, and reading it whole would only exhaust memory.
constexpr qint64 kMaxProjectFileSize = 64 * 1024 * 1024;

// Reads the project file at `path` (absolute) into the target in the layout `extension` names
// (as readProject). Refuses, before reading anything, a path that is not a regular file and a file
// larger than kMaxProjectFileSize. Errors of the content name the file and the line:
// "<path>, line 6: 'abc' is not a valid integer value".
void readProjectFile(const QString &path, const QString &extension, ProjectTarget &target);

// The message for a file holding more frames than the table takes.
QString tooManyFramesMessage(int count);

// The message for a file too large to be a project.
QString projectTooLargeMessage(const QString &path, qint64 size);

} // namespace ruvel
