#pragma once

#include "editor/project/ProjectTarget.h"

#include <QString>

namespace ruvel {

// How the layout is told from the extension. Open compares ".RIA" and ".RTA" exactly as the
// dialog gave the name; a name from the command line or the desktop, whose file types match
// either case, is compared in any letter case.
enum class ExtensionCase { Exact, Any };

// What Open does once a name has been chosen (for a window that shows its own dialog with
// kOpenDialogTitle and kOpenFilter): disables New and Open, then reads the file into the target,
// its layout told by the extension. Throws Error when the file can not be read. No widgets
// here, so the command-line page build reads files exactly as the editor does.
void openProjectFile(const QString &chosenName, ProjectTarget &target,
                     ExtensionCase extensionCase = ExtensionCase::Exact);

// The extension as the reader compares it: from the last "." of the file name to its end, in
// the case given; empty when the name has no ".".
QString projectExtension(const QString &path);

} // namespace ruvel
