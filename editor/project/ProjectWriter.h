#pragma once

#include "editor/document/Document.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The project file as Save writes it: twelve head lines common to both kinds, then the image tail
// (frame count and five lines per frame) or the text tail (eleven lines).
namespace ruvel {

// The fixed first line; the reader skips it without looking.
inline const QString kProjectHeader = QStringLiteral("{DO NOT MODIFY THIS FILE MANUALLY}");

// The lines of the file, without line ends. A document of no kind gives the head only.
QStringList projectLines(const DocumentValues &values);

// The file's bytes: every line, the last one too, ended by CR LF, in the system's 8-bit encoding.
QByteArray projectBytes(const DocumentValues &values);

// Writes the file atomically: the bytes go to a new file beside `path`, which then takes its
// place. Throws Error on any failure; an existing file at `path` is then left as it was.
void writeProjectFile(const QString &path, const DocumentValues &values);

} // namespace ruvel
