#pragma once

#include "common/ui/Services.h"
#include "editor/document/Document.h"

#include <QString>
#include <functional>

class QDialog;

namespace ruvel {

class TForm1;

// What an editor window is given when it is created: the services, the program-wide document
// record and the windows and steps of the application shell around it. Every part is required;
// EditorProgram (RunEditor.h) builds the program's own.
struct EditorContext
{
    ui::Services services;
    DocumentRecord *record = nullptr;     // the program-wide record "list"
    QString programDirectory;             // ends with the separator
    QDialog *nnLocationDialog = nullptr;  // TOKBottomDlg, created at start-up
    QDialog *mieLocationDialog = nullptr; // TOKBottomDlg1, created at start-up
    // The loading window's step when an editor window closes.
    std::function<void()> editorClosed;
    // Ends the program (Exit).
    std::function<void()> exitProgram;
    // Creates and shows the output directory dialog for a New command, with its caption.
    std::function<void(TForm1 &editor, const QString &caption)> openDirectoryDialog;
    // Shows the help file (Help, Ruvel Help).
    std::function<void(const QString &helpFile)> showHelp;
    // The width of the screen the editor opens on.
    std::function<int()> screenWidth;
};

} // namespace ruvel
