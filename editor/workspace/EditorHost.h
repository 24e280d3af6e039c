#pragma once

#include "editor/document/Document.h"

#include <QString>

class QWidget;

namespace ruvel {

// What the output directory dialog needs of the editor window that opened it.
class EditorHost
{
public:
    virtual ~EditorHost() = default;

    virtual QWidget *editorWidget() = 0;
    virtual QString userDirectory() const = 0;
    virtual void setUserDirectory(const QString &text) = 0;
    // Which New tool button is held down while the dialog is open.
    virtual bool newImageDown() const = 0;
    virtual bool newTextDown() const = 0;
    virtual void releaseNewImage() = 0;
    virtual void releaseNewText() = 0;
    // Blocks or unblocks the editor while the dialog is open. The editor stays a live window
    // (only its contents are disabled), so the dialog above it can still be used.
    virtual void setEditorEnabled(bool enabled) = 0;
    virtual bool editorEnabled() const = 0;
    // The editor's group operations.
    virtual void DisableFileCommands() = 0;
    virtual void EnableImageGroup(bool enabled, ColorValue captionColor) = 0;
    virtual void EnableTextGroup(bool enabled, ColorValue captionColor) = 0;
    virtual void enableCloseCurAnim() = 0;
};

} // namespace ruvel
