#pragma once

#include "editor/document/Document.h"

#include <QString>

namespace ruvel {

// Sets up `directory` as a new animation's workspace, as O&K of the output directory dialog
// does: copies the kind's applet class (RImageAnim.class or RTextAnim.class) from
// `dataDirectory` (ending with the separator) into it and, for an image animation, creates its
// `Image` and `Sound` subdirectories where missing. A failing copy throws the copy's Error before
// any subdirectory is made; a subdirectory that cannot be made is not reported. A document
// without a kind sets up nothing. No widgets here: the command-line page build uses it too.
void prepareWorkspace(const QString &directory, AnimationKind kind, const QString &dataDirectory);

} // namespace ruvel
