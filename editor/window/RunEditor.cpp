#include "editor/window/RunEditor.h"

#include "editor/window/HelpWindow.h"
#include "editor/window/TForm1.h"
#include "editor/window/TForm3.h"
#include "editor/window/TMainForm.h"
#include "editor/workspace/TDialogForm1.h"
#include "editor/workspace/TOKBottomDlg.h"
#include "editor/workspace/TOKBottomDlg1.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <utility>

namespace ruvel {

EditorProgram::EditorProgram(ui::Services services, EditorOptions options, TForm3 *splash)
    : services_(services), options_(std::move(options))
{
    // The loading window's creation shows the splash for its two seconds; the location
    // dialogs are created after it, hidden.
    loadingWindow_ =
        std::make_unique<TMainForm>([this] { return createEditor(); }, services_, splash);
    nnLocationDialog_ = std::make_unique<TOKBottomDlg>(options_.programDirectory, services_);
    mieLocationDialog_ = std::make_unique<TOKBottomDlg1>(options_.programDirectory, services_);

    context_.services = services_;
    context_.record = &record_;
    context_.programDirectory = options_.programDirectory;
    context_.nnLocationDialog = nnLocationDialog_.get();
    context_.mieLocationDialog = mieLocationDialog_.get();
    context_.editorClosed = [this] { loadingWindow_->editorClosed(); };
    context_.exitProgram = [] { QCoreApplication::quit(); };
    context_.openDirectoryDialog = [this](TForm1 &editor, const QString &caption) {
        openOutputDirectoryDialog(editor, &editor, context_.programDirectory, services_, caption);
    };
    context_.showHelp = [this](const QString &helpFile) {
        HelpWindow::showHelp(helpFile, *services_.boxes);
    };
    context_.screenWidth = [] {
        const QScreen *screen = QGuiApplication::primaryScreen();
        return screen ? screen->geometry().width() : 0;
    };
}

// The editor windows go with the loading window, before the record and the dialogs they use.
EditorProgram::~EditorProgram() = default;

TForm1 *EditorProgram::createEditor()
{
    auto *editor = new TForm1(context_);
    if (std::exchange(firstEditor_, false) && !options_.projectFile.isEmpty()) {
        // Opened once the editor window is shown and active, as if Open had been chosen in it.
        QTimer::singleShot(0, editor, [editor, file = options_.projectFile, this] {
            ui::guard(*services_.boxes, editor,
                      [editor, &file] { editor->OpenFile(file, ExtensionCase::Any); });
        });
    }
    return editor;
}

int runEditor(ui::Services services, EditorOptions options)
{
    QApplication::setApplicationName(QStringLiteral("Ruvel"));
    ui::setApplicationTitle(QStringLiteral("Ruvel"));
    QApplication::setWindowIcon(TMainForm::programIcon());
    // The program ends through Exit or by closing the loading window, never because the
    // windows left on the screen happen to be hidden or minimized.
    QApplication::setQuitOnLastWindowClosed(false);

    EditorProgram program(services, std::move(options), new TForm3);
    program.loadingWindow().show();
    return QApplication::exec();
}

QString projectFileArgument(const QStringList &arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("--"))
            return i + 1 < arguments.size() ? arguments.at(i + 1) : QString();
        if (!argument.startsWith(QLatin1Char('-')))
            return argument;
    }
    return {};
}

} // namespace ruvel
