#pragma once

#include "editor/project/ProjectTarget.h"

#include <QString>

namespace ruvel {

// What Open does once a name has been chosen: disables New and Open, then reads the file into
// the target, its layout told by the extension. Throws Error when the file can not be read.
// No widgets here, so the command-line page build reads files exactly as the editor does.
void openProjectFile(const QString &chosenName, ProjectTarget &target);

// The extension as the reader compares it: from the last "." of the file name to its end, in
// the case given; empty when the name has no ".".
QString projectExtension(const QString &path);

} // namespace ruvel
