#pragma once

#include "common/ui/Services.h"
#include "editor/document/Document.h"
#include "editor/window/EditorContext.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace ruvel {

class TForm1;
class TForm3;
class TMainForm;
class TOKBottomDlg;
class TOKBottomDlg1;

// What one start of the editor is given.
struct EditorOptions
{
    // Where the applet classes, the help and "browser.txt" are; ends with the separator.
    QString programDirectory;
    // A project file to open in the first editor window as Open would; empty for none.
    QString projectFile;
};

// The parts of the editor that live for the whole run: the one document record, the two
// browser location dialogs, the loading window, and the context every editor window is created
// with. Its hooks are the program's own steps: closing an editor tells the loading window, Exit
// ends the program, New opens the output directory dialog, Help shows the help window.
class EditorProgram
{
public:
    // Shows the splash, if one is given, for its two seconds and creates the loading window,
    // not yet shown: shown, its first activation creates the first editor window.
    EditorProgram(ui::Services services, EditorOptions options, TForm3 *splash = nullptr);
    ~EditorProgram();

    // The context the next editor window is created with. A test may replace a hook here before
    // the window it watches is created.
    EditorContext &context() { return context_; }
    DocumentRecord &record() { return record_; }
    TMainForm &loadingWindow() { return *loadingWindow_; }

private:
    TForm1 *createEditor();

    ui::Services services_;
    EditorOptions options_;
    DocumentRecord record_; // the one record "list" every editor window works on
    // The two location dialogs live for the whole run, so what was typed into them stays there
    // between showings.
    std::unique_ptr<TOKBottomDlg> nnLocationDialog_;
    std::unique_ptr<TOKBottomDlg1> mieLocationDialog_;
    EditorContext context_;
    std::unique_ptr<TMainForm> loadingWindow_;
    bool firstEditor_ = true;
};

// The editor's start: names the application, shows the splash and the loading window and runs
// the event loop until the program ends. Returns the exit code. Needs a QApplication.
int runEditor(ui::Services services, EditorOptions options);

// The project file named on the command line, from the arguments as QApplication leaves them
// (its own options, such as -platform, taken out): the first argument after the program's name
// that is not an option, or every one after "--". Empty when there is none.
QString projectFileArgument(const QStringList &arguments);

} // namespace ruvel
