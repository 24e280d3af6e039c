#include "editor/document/Document.h"
#include "editor/window/EditorContext.h"
#include "editor/window/HelpWindow.h"
#include "common/ui/QtServices.h"
#include "editor/workspace/TDialogForm1.h"
#include "editor/window/TForm1.h"
#include "editor/window/TForm3.h"
#include "editor/window/TMainForm.h"
#include "editor/workspace/TOKBottomDlg.h"
#include "editor/workspace/TOKBottomDlg1.h"
#include "common/platform/Locations.h"

#include <QApplication>
#include <cstdio>

using namespace ruvel;

int main(int argc, char *argv[])
{
    if (!ruvel::ui::displayAvailable()) {
        std::fputs("Ruvel needs a graphical display to show its windows.\n", stderr);
        return 1;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ruvel"));
    ui::setApplicationTitle(QStringLiteral("Ruvel"));
    QApplication::setWindowIcon(TMainForm::programIcon());
    // The program ends through Exit or by closing the loading window, never because the
    // windows left on the screen happen to be hidden or minimized.
    QApplication::setQuitOnLastWindowClosed(false);

    ui::QtServices qtServices;
    const ui::Services services = qtServices.services();
    DocumentRecord record; // the one record "list" every editor window works on
    const QString programDirectory = platform::dataDirectory();

    // The two browser location dialogs live for the whole run, so what was typed into them
    // stays there between showings.
    TOKBottomDlg nnLocationDialog(programDirectory, services);
    TOKBottomDlg1 mieLocationDialog(programDirectory, services);

    auto *splash = new TForm3;
    TMainForm *loadingWindow = nullptr;
    auto createEditor = [&]() -> QWidget * {
        EditorContext context;
        context.services = services;
        context.record = &record;
        context.programDirectory = programDirectory;
        context.nnLocationDialog = &nnLocationDialog;
        context.mieLocationDialog = &mieLocationDialog;
        context.openDirectoryDialog = [services, programDirectory](TForm1 &editor,
                                                                   const QString &caption) {
            openOutputDirectoryDialog(editor, &editor, programDirectory, services, caption);
        };
        context.editorClosed = [&loadingWindow] { loadingWindow->editorClosed(); };
        context.showHelp = [&services](const QString &helpFile) {
            HelpWindow::showHelp(helpFile, *services.boxes);
        };
        context.exitProgram = [] { QCoreApplication::quit(); };
        return new TForm1(context);
    };
    // Shows the splash for its two seconds and destroys it.
    TMainForm mainForm(createEditor, services, splash);
    loadingWindow = &mainForm;
    mainForm.show();
    return QApplication::exec();
}
