/*
 * Builds a request from the dialog's current fields and writes the answer back only when a file
 * was chosen.
 */
#include "editor/window/EditorOpenDialog.h"

namespace ruvel {

bool EditorOpenDialog::execute()
{
    ui::FileDialogRequest request;
    request.title = title;
    request.filter = filter;
    request.fileName = fileName;
    const std::optional<QString> chosen = files_.open(parent_, request);
    if (!chosen)
        return false;
    fileName = *chosen;
    return true;
}

} // namespace ruvel
