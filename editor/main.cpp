#include "Document.h"
#include "EditorContext.h"
#include "HelpWindow.h"
#include "QtServices.h"
#include "TForm1.h"
#include "TForm3.h"
#include "TMainForm.h"
#include "platform/Platform.h"

#include <QApplication>
#include <cstdio>

using namespace ruvel;

namespace {

// Without a display Qt stops with a message about its platform plugins, which tells a user
// nothing. Ruvel says plainly what it needs instead.
bool displayAvailable()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
#else
    return true;
#endif
}

} // namespace

int main(int argc, char *argv[])
{
    if (!displayAvailable()) {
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
    const QString programDirectory = platform::programDirectory();

    auto *splash = new TForm3;
    TMainForm *loadingWindow = nullptr;
    auto createEditor = [&]() -> QWidget * {
        EditorContext context;
        context.services = services;
        context.record = &record;
        context.programDirectory = programDirectory;
        // The browser location dialogs and the output directory dialog are connected here
        // once their windows are wired in; until then the editor goes without them.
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
