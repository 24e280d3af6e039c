#include "common/Error.h"
#include "common/ui/testing/FakeServices.h"
#include "editor/workspace/BrowserLocationDialog.h"
#include "editor/workspace/BrowserLocations.h"
#include "editor/workspace/TOKBottomDlg.h"
#include "editor/workspace/TOKBottomDlg1.h"
#include "tests/support/Controls.h"
#include "tests/support/OrdinaryUser.h"
#include "tests/support/TestFiles.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

using namespace ruvel;
using namespace Qt::StringLiterals;
using ruvel::ui::testing::FakeServices;

namespace {

// A program directory and four existing "browser programs" in folders with blanks, and the two
// location dialogs as start-up makes them: once, kept for every showing.
struct World
{
    // Members are destroyed in reverse order, so the folder is removed after the dialogs and the
    // fakes are gone.
    QTemporaryDir temp;
    // Ends with a separator, so file() can append the name directly.
    QString program;
    QMap<QString, QString> browsers;
    // Stands before the dialogs because they are built from its services, and so also outlives
    // them.
    FakeServices fakes;
    std::unique_ptr<TOKBottomDlg> nn;
    std::unique_ptr<TOKBottomDlg1> ie;

    World()
    {
        program = QDir::toNativeSeparators(temp.path() + QStringLiteral("/Ruvel dir/"));
        QDir(temp.path()).mkpath(QStringLiteral("Ruvel dir"));
        QDir(temp.path()).mkpath(QStringLiteral("Program Files/web"));
        // These files hold plain text and are not run; the dialogs need no more than that they
        // exist.
        for (const QString key : {"nn", "nn2", "ie", "ie2"}) {
            const QString path =
                QDir::toNativeSeparators(temp.path() + "/Program Files/web/" + key + ".exe");
            writeFile(path, "program");
            browsers.insert(key, path);
        }
        nn = std::make_unique<TOKBottomDlg>(program, fakes.services());
        ie = std::make_unique<TOKBottomDlg1>(program, fakes.services());
    }

    QString file() const { return program + QStringLiteral("browser.txt"); }
    // World keeps ownership of the dialog. Any name other than "NN" gives the Internet Explorer
    // one.
    BrowserLocationDialog *dialog(const QString &which)
    {
        if (which == QLatin1String("NN"))
            return nn.get();
        return ie.get();
    }
    // Turns "{nn}\r\n" into the path of nn.exe and a line end, in the local 8-bit encoding
    // expected in the file. The closing brace is part of the search text, so {nn} does not match
    // the start of {nn2}. Text without placeholders comes back unchanged.
    QByteArray expand(QByteArray text) const
    {
        for (auto it = browsers.cbegin(); it != browsers.cend(); ++it)
            text.replace("{" + it.key().toUtf8() + "}", it.value().toLocal8Bit());
        return text;
    }
};

} // namespace

class BrowserLocationsTest : public QObject
{
    Q_OBJECT

private slots:
    void file_afterDialogSequences_data();
    void file_afterDialogSequences();
    void file_readsLinesAsGiven_data();
    void file_readsLinesAsGiven();
    void dialogs_layout_data();
    void dialogs_layout();
    void edit1_okOnlyWhileFileExists_data();
    void edit1_okOnlyWhileFileExists();
    void edit1_typingThroughAnExistingFileKeepsTheFocus();
    void activation_focusesEdit1UnlessBackFromOwnWindow();
    void browse_titlesAndFilter_data();
    void browse_titlesAndFilter();
    void modal_okAndEscape();
    void write_clearsAttributes();
    void write_failureKeepsOldFile_data();
    void write_failureKeepsOldFile();
    void write_closedFolderRewritesTheFileInPlace();
    void write_lineBreakInALocationIsRefused_data();
    void write_lineBreakInALocationIsRefused();
};

void BrowserLocationsTest::file_afterDialogSequences_data()
{
    // Each step: dialog, what ends it (OK, Cancel or the close box), the browser typed.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QByteArray>("expected");
    // Netscape alone gives one line; no empty second line is added for the other browser.
    QTest::newRow("fresh, Netscape") << QStringList{"NN OK nn"} << QByteArray("{nn}\r\n");
    QTest::newRow("fresh, Internet Explorer")
        << QStringList{"IE OK ie"} << QByteArray("\r\n{ie}\r\n");
    QTest::newRow("Netscape, then Internet Explorer")
        << QStringList{"NN OK nn", "IE OK ie"} << QByteArray("{nn}\r\n{ie}\r\n");
    QTest::newRow("Internet Explorer, then Netscape")
        << QStringList{"IE OK ie", "NN OK nn"} << QByteArray("{nn}\r\n{ie}\r\n");
    QTest::newRow("Netscape again keeps line 2")
        << QStringList{"NN OK nn", "IE OK ie", "NN OK nn2"} << QByteArray("{nn2}\r\n{ie}\r\n");
    QTest::newRow("Internet Explorer again keeps line 1")
        << QStringList{"IE OK ie", "NN OK nn", "IE OK ie2"} << QByteArray("{nn}\r\n{ie2}\r\n");
    QTest::newRow("Internet Explorer again keeps the empty line 1")
        << QStringList{"IE OK ie", "IE OK ie2"} << QByteArray("\r\n{ie2}\r\n");
    QTest::newRow("Netscape again keeps one line")
        << QStringList{"NN OK nn", "NN OK nn2"} << QByteArray("{nn2}\r\n");
    QTest::newRow("Cancel writes nothing")
        << QStringList{"NN OK nn", "IE Cancel ie"} << QByteArray("{nn}\r\n");
    QTest::newRow("close box writes nothing")
        << QStringList{"IE OK ie", "NN Close nn2"} << QByteArray("\r\n{ie}\r\n");
    // "<missing>" is what readFile is expected to give for a file that was not created; expand
    // leaves it as it is.
    QTest::newRow("nothing confirmed") << QStringList{"NN Cancel nn"} << QByteArray("<missing>");
}

void BrowserLocationsTest::file_afterDialogSequences()
{
    QFETCH(QStringList, steps);
    QFETCH(QByteArray, expected);
    // One World serves all steps of a row, so both the file and the dialogs keep their state from
    // step to step.
    World w;
    for (const QString &step : steps) {
        // "NN OK nn2" splits into the dialog, the way it ends and the key of the program to type.
        const QStringList parts = step.split(QLatin1Char(' '));
        BrowserLocationDialog *dialog = w.dialog(parts.at(0));
        dialog->show();
        control<QLineEdit>(dialog, "Edit1")->setText(w.browsers.value(parts.at(2)));
        if (parts.at(1) == QLatin1String("OK")) {
            // Setting the text to an existing file must already have enabled OK; a click on a
            // disabled button would do nothing.
            QVERIFY(control<QPushButton>(dialog, "OKBtn")->isEnabled());
            QTest::mouseClick(control<QPushButton>(dialog, "OKBtn"), Qt::LeftButton);
            QCOMPARE(dialog->result(), int(QDialog::Accepted));
        } else if (parts.at(1) == QLatin1String("Cancel")) {
            QTest::mouseClick(control<QPushButton>(dialog, "CancelBtn"), Qt::LeftButton);
            QCOMPARE(dialog->result(), int(QDialog::Rejected));
        } else {
            // For the close box just the hiding and the unchanged file are checked, not the
            // dialog's result.
            dialog->close();
        }
        QVERIFY(!dialog->isVisible());
    }
    // A failed save would show up here as a message box text, before the file is compared.
    QCOMPARE(w.fakes.boxes.errors(), QStringList());
    QCOMPARE(readFile(w.file()), w.expand(expected));
}

void BrowserLocationsTest::file_readsLinesAsGiven_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("line1");
    QTest::addColumn<QString>("line2");
    // The blank inside the first path must survive, as only line ends separate the two locations.
    QTest::newRow("two lines") << QByteArray("/a b/nn\r\n/c/ie\r\n") << "/a b/nn"
                               << "/c/ie";
    // A line that is not there reads as an empty location, just like an empty line.
    QTest::newRow("one line") << QByteArray("/a/nn\r\n") << "/a/nn"
                              << "";
    QTest::newRow("empty first line") << QByteArray("\r\n/c/ie\r\n") << ""
                                      << "/c/ie";
    QTest::newRow("no final line end") << QByteArray("/a/nn\r\n/c/ie") << "/a/nn"
                                       << "/c/ie";
    // Files with bare line feeds must read the same as those with the CR LF that the dialogs
    // write.
    QTest::newRow("line feeds only") << QByteArray("/a/nn\n/c/ie\n") << "/a/nn"
                                     << "/c/ie";
    QTest::newRow("empty file") << QByteArray() << ""
                                << "";
}

void BrowserLocationsTest::file_readsLinesAsGiven()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, line1);
    QFETCH(QString, line2);
    QTemporaryDir temp;
    const QString program = temp.path() + QLatin1Char('/');
    // The object is made before the file and must still find it later, so it may not rely on what
    // it saw at construction.
    const BrowserLocations locations(program);
    QVERIFY(!locations.exists());
    // A missing file gives an empty location and not an error.
    QCOMPARE(locations.location(Browser::Netscape), QString());
    writeFile(program + QStringLiteral("browser.txt"), content);
    QVERIFY(locations.exists());
    QCOMPARE(locations.location(Browser::Netscape), line1);
    QCOMPARE(locations.location(Browser::InternetExplorer), line2);
}

void BrowserLocationsTest::dialogs_layout_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("label");
    // The meta-object reports class names with their namespace, so the rows spell it out.
    QTest::newRow("Netscape") << "NN"
                              << "ruvel::TOKBottomDlg"
                              << "Location of Netscape Navigator:";
    QTest::newRow("Internet Explorer") << "IE"
                                       << "ruvel::TOKBottomDlg1"
                                       << "Location of Microsoft Internet Explorer:";
}

void BrowserLocationsTest::dialogs_layout()
{
    QFETCH(QString, which);
    QFETCH(QString, className);
    QFETCH(QString, label);
    World w;
    BrowserLocationDialog *dialog = w.dialog(which);
    QCOMPARE(QString::fromLatin1(dialog->metaObject()->className()), className);
    // "ruvel::" is seven characters long, so mid(7) leaves "TOKBottomDlg" or "TOKBottomDlg1".
    QCOMPARE(dialog->objectName(), className.mid(7));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Browser Location Setting"));
    QCOMPARE(dialog->size(), QSize(327, 155));
    // Equal minimum and maximum sizes mean the user cannot resize the dialog.
    QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
    QCOMPARE(control<QWidget>(dialog, "Bevel1")->geometry(), QRect(16, 8, 297, 97));
    QCOMPARE(control<QLabel>(dialog, "Label1")->text(), label);
    QVERIFY(control<QLabel>(dialog, "Label1")->font().underline());
    QCOMPARE(control<QLineEdit>(dialog, "Edit1")->width(), 233);
    QCOMPARE(control<QLineEdit>(dialog, "Edit1")->text(), QString());
    QVERIFY(!control<QToolButton>(dialog, "SpeedButton1")->icon().isNull());
    QCOMPARE(control<QPushButton>(dialog, "OKBtn")->text(), QStringLiteral("OK"));
    // Edit1 is still empty, and OK needs the path of an existing file.
    QVERIFY(!control<QPushButton>(dialog, "OKBtn")->isEnabled());
    QCOMPARE(control<QPushButton>(dialog, "CancelBtn")->text(), QStringLiteral("Cancel"));
}

void BrowserLocationsTest::edit1_okOnlyWhileFileExists_data()
{
    QTest::addColumn<QString>("path"); // relative to the temporary folder; "" stays empty
    QTest::addColumn<bool>("ok");
    QTest::newRow("empty") << "" << false;
    QTest::newRow("missing file") << "Program Files/web/none.exe" << false;
    // A directory exists too, but it is not a file and must not enable OK.
    QTest::newRow("directory") << "Program Files/web" << false;
    QTest::newRow("program") << "Program Files/web/nn.exe" << true;
    // Existence is the whole test: neither the ".exe" ending nor the content counts.
    QTest::newRow("any existing file") << "notes.txt" << true;
}

void BrowserLocationsTest::edit1_okOnlyWhileFileExists()
{
    QFETCH(QString, path);
    QFETCH(bool, ok);
    World w;
    writeFile(w.temp.filePath(QStringLiteral("notes.txt")), "not a program");
    BrowserLocationDialog *dialog = w.nn.get();
    dialog->show();
    // A widget has the focus only while its window is active, so the focus checks have to wait for
    // that.
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    auto *edit = control<QLineEdit>(dialog, "Edit1");
    auto *okButton = control<QPushButton>(dialog, "OKBtn");
    QVERIFY(edit->hasFocus());

    edit->setText(w.browsers.value(QStringLiteral("nn"))); // OK on first, to see it go off
    // An empty path is passed on as empty text; joined to the temporary folder, it would name the
    // folder instead.
    edit->setText(path.isEmpty() ? QString() : QDir::toNativeSeparators(w.temp.filePath(path)));
    QCOMPARE(okButton->isEnabled(), ok);
    // Text set in one go moves the focus on to OK when the file exists. For the other rows the
    // focus is left unchecked.
    if (ok)
        QVERIFY(okButton->hasFocus());
    dialog->close();
}

// On the way to "RuvelViewer" the text is for a moment "Ruvel", which is a file as well. If the
// focus jumped to OK then, as it does after setText, a user's remaining keys would go to the
// button.
void BrowserLocationsTest::edit1_typingThroughAnExistingFileKeepsTheFocus()
{
    World w;
    const QString editor = QDir::toNativeSeparators(w.temp.filePath(QStringLiteral("Ruvel")));
    writeFile(editor, "the editor");
    writeFile(editor + QStringLiteral("Viewer"), "the viewer");
    BrowserLocationDialog *dialog = w.nn.get();
    dialog->show();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    auto *edit = control<QLineEdit>(dialog, "Edit1");
    auto *okButton = control<QPushButton>(dialog, "OKBtn");
    QVERIFY(edit->hasFocus());

    QTest::keyClicks(edit, editor + QStringLiteral("Viewer"));
    QCOMPARE(edit->text(), editor + QStringLiteral("Viewer"));
    // OK follows the finished text even though the focus stayed in the edit field.
    QVERIFY(okButton->isEnabled());
    QVERIFY(edit->hasFocus());
    dialog->close();
}

void BrowserLocationsTest::activation_focusesEdit1UnlessBackFromOwnWindow()
{
    World w;
    // A separate top-level window, unrelated to the dialog, to stand for the rest of the program.
    QWidget editor;
    editor.show();
    BrowserLocationDialog *dialog = w.nn.get();
    dialog->show();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    auto *edit = control<QLineEdit>(dialog, "Edit1");
    auto *okButton = control<QPushButton>(dialog, "OKBtn");
    edit->setText(w.browsers.value(QStringLiteral("nn")));
    // Puts the focus on OK first, so that each return to the dialog shows whether it was moved.
    QVERIFY(okButton->hasFocus());

    // A window of its own (the browse dialog, a message box) comes and goes: focus stays on OK.
    {
        // Having the dialog as its parent is what makes this one of the dialog's own windows. The
        // block ends its life, and so its showing, before the dialog is activated again.
        QDialog own(dialog);
        own.show();
        own.activateWindow();
        // The window system changes the active window in its own time, so the check retries.
        QTRY_COMPARE(QApplication::activeWindow(), &own);
    }
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    QVERIFY(okButton->hasFocus());

    // Coming to it from another window of the program puts the focus into Edit1.
    editor.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &editor);
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    QVERIFY(edit->hasFocus());
    dialog->close();
}

void BrowserLocationsTest::browse_titlesAndFilter_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("title");
    QTest::newRow("Netscape") << "NN"
                              << "Ruvel - Select Browser Program";
    QTest::newRow("Internet Explorer") << "IE"
                                       << "Ruvel Animator - Select Browser Program";
}

void BrowserLocationsTest::browse_titlesAndFilter()
{
    QFETCH(QString, which);
    QFETCH(QString, title);
    World w;
    BrowserLocationDialog *dialog = w.dialog(which);
    dialog->show();
    auto *edit = control<QLineEdit>(dialog, "Edit1");
    auto *browse = control<QToolButton>(dialog, "SpeedButton1");
    const QString picked = w.browsers.value(QStringLiteral("ie2"));
    // The two clicks use up these answers in order: a chosen path first, then no value, which
    // stands for a cancelled dialog.
    w.fakes.files.openAnswers = {picked, std::nullopt};

    QTest::mouseClick(browse, Qt::LeftButton);
    QCOMPARE(edit->text(), picked);
    QVERIFY(control<QPushButton>(dialog, "OKBtn")->isEnabled());
    QTest::mouseClick(browse, Qt::LeftButton); // cancelled: nothing changes
    QCOMPARE(edit->text(), picked);

    // The cancelled click counts too, so the checks below cover a request made with Edit1 empty
    // and one made with a path in it.
    QCOMPARE(w.fakes.files.openRequests.size(), 2);
    for (const ui::FileDialogRequest &request : w.fakes.files.openRequests) {
        QCOMPARE(request.title, title);
#ifdef Q_OS_WIN
        QCOMPARE(request.filter, QStringLiteral("EXE Files(*.exe)|*.exe"));
#else
        // Programs carry no ".exe" here: every file is listed first, in Ruvel's own directory,
        // where the viewer that comes with it lies.
        QCOMPARE(request.filter, QStringLiteral("All Files(*)|*|EXE Files(*.exe)|*.exe"));
        // The second request starts in the program directory again and not in the folder of the
        // file picked before.
        QCOMPARE(request.directory, w.program);
#endif
        // No file name is suggested, even when Edit1 already holds one.
        QCOMPARE(request.fileName, QString());
    }
    // Browsing fills Edit1 and nothing more; the file is written when OK is clicked.
    QVERIFY(!QFileInfo::exists(w.file()));
    dialog->close();
}

void BrowserLocationsTest::modal_okAndEscape()
{
    World w;
    auto *edit = control<QLineEdit>(w.ie.get(), "Edit1");
    const QString browser = w.browsers.value(QStringLiteral("ie"));

    // Esc ends a modal showing without writing; what was typed stays for the next showing.
    QTimer::singleShot(0, w.ie.get(), [&] {
        edit->setText(browser);
        QTest::keyClick(w.ie.get(), Qt::Key_Escape);
    });
    QCOMPARE(w.ie->exec(), int(QDialog::Rejected));
    QVERIFY(!QFileInfo::exists(w.file()));
    QCOMPARE(edit->text(), browser);
    QVERIFY(control<QPushButton>(w.ie.get(), "OKBtn")->isEnabled());

    // Nothing is typed this time: OK works because the text from the cancelled showing is still
    // there.
    QTimer::singleShot(0, w.ie.get(), [&] {
        QTest::mouseClick(control<QPushButton>(w.ie.get(), "OKBtn"), Qt::LeftButton);
    });
    QCOMPARE(w.ie->exec(), int(QDialog::Accepted));
    QCOMPARE(readFile(w.file()), w.expand("\r\n{ie}\r\n"));
}

void BrowserLocationsTest::write_clearsAttributes()
{
    World w;
    writeFile(w.file(), w.expand("{nn}\r\n"));
    // Takes away the write permission and leaves the owner and the group able to read.
    QVERIFY(QFile::setPermissions(w.file(), QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    // Read before the click, because a successful save changes the permissions and would hide
    // which case applies.
    const bool writable = QFileInfo(w.file()).isWritable(); // root may write read-only files
    w.ie->show();
    control<QLineEdit>(w.ie.get(), "Edit1")->setText(w.browsers.value(QStringLiteral("ie")));
    QTest::mouseClick(control<QPushButton>(w.ie.get(), "OKBtn"), Qt::LeftButton);
    if (writable) {
        QCOMPARE(w.fakes.boxes.errors(), QStringList());
        QCOMPARE(readFile(w.file()), w.expand("{nn}\r\n{ie}\r\n"));
        // The file has to come out writable by its owner again, not just with new content.
        QVERIFY(QFile::permissions(w.file()) & QFileDevice::WriteOwner);
        QVERIFY(!w.ie->isVisible());
    } else {
        // A read-only file is refused as a whole, and stays as it was.
        QCOMPARE(w.fakes.boxes.errors(),
                 QStringList{QStringLiteral("Cannot create file %1.").arg(w.file())});
        QCOMPARE(readFile(w.file()), w.expand("{nn}\r\n"));
        // After a refused save the dialog stays open, with the typed path still at hand.
        QVERIFY(w.ie->isVisible());
    }
}

void BrowserLocationsTest::write_failureKeepsOldFile_data()
{
    QTest::addColumn<QString>("cause");
    // %1 stands for the path of browser.txt, which is known only once the test has its World.
    QTest::addColumn<QString>("message");
#ifdef Q_OS_UNIX
    // This row depends on a limit on file size set through setrlimit, so it exists on Unix alone.
    QTest::newRow("write cut short") << "short"
                                     << "Cannot write file %1.";
#endif
}

void BrowserLocationsTest::write_failureKeepsOldFile()
{
    QFETCH(QString, cause);
    QFETCH(QString, message);
    World w;
    // Both lines are filled, so a loss of either would show after the failure.
    const QByteArray old = w.expand("{nn}\r\n{ie}\r\n");
    writeFile(w.file(), old);
    w.nn->show();
    control<QLineEdit>(w.nn.get(), "Edit1")->setText(w.browsers.value(QStringLiteral("nn2")));
    auto *okButton = control<QPushButton>(w.nn.get(), "OKBtn");

#ifdef Q_OS_UNIX
    if (cause == QLatin1String("short")) {
        // Files this process writes may hold only a few bytes: the new file breaks off.
        rlimit saved{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        // Going over the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
        // the write return an error instead.
        auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit tiny = saved;
        // Eight bytes are fewer than the new path needs, so the write stops partway. Only the soft
        // limit is lowered; the hard one stays, which allows the old value to be set back.
        tiny.rlim_cur = 8;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &tiny), 0);
        QTest::mouseClick(okButton, Qt::LeftButton);
        // The limit goes back before anything is compared, because a failing QCOMPARE leaves the
        // function at once and the small limit would stay on for the whole process.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
    }
#endif

    QCOMPARE(w.fakes.boxes.errors(), QStringList{message.arg(w.file())});
    QCOMPARE(readFile(w.file()), old);
    // browser.txt must be the sole file in the folder, so the broken attempt may leave no partial
    // file beside it.
    QCOMPARE(QDir(w.program).entryList(QDir::Files), QStringList{QStringLiteral("browser.txt")});
    QVERIFY(w.nn->isVisible());
}

void BrowserLocationsTest::write_closedFolderRewritesTheFileInPlace()
{
    // An administrator prepared a writable browser.txt in a folder the user cannot write to.
    World w;
    writeFile(w.file(), w.expand("{nn}\r\n{ie}\r\n"));
    // Read and enter for everyone, write for no one; write permission is added where it is needed.
    const auto all = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther |
                     QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    // QTemporaryDir makes its folder for the owner alone, so another user could not get as far as
    // the program directory without this.
    QVERIFY(QFile::setPermissions(w.temp.path(), all | QFileDevice::WriteOwner));
    // With no write permission on the folder, a new file cannot be created there and moved over
    // the old one; what is left is to write into browser.txt itself.
    QVERIFY(QFile::setPermissions(QDir::fromNativeSeparators(w.program), all));
    QVERIFY(QFile::setPermissions(w.file(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ReadOther | QFileDevice::WriteOther));
    const QString nn2 = w.browsers.value(QStringLiteral("nn2"));
    const QString ie = w.browsers.value(QStringLiteral("ie"));
    // An Error is caught inside the function and becomes false, so the permissions below are put
    // back whatever the outcome.
    const bool written = runAsOrdinaryUser([&] {
        try {
            BrowserLocations(w.program).write({nn2, ie});
            return true;
        } catch (const Error &) {
            return false;
        }
    });
    // Comes before the checks, since a failing one returns at once and the temporary folder could
    // then not be emptied.
    QFile::setPermissions(QDir::fromNativeSeparators(w.program), all | QFileDevice::WriteOwner);
    QVERIFY(written);
    QCOMPARE(readFile(w.file()), w.expand("{nn2}\r\n{ie}\r\n"));
}

void BrowserLocationsTest::write_lineBreakInALocationIsRefused_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("breakText");
    QTest::newRow("Netscape, LF") << "NN"
                                  << "\n";
    // A lone CR is refused as well, although the dialogs end their lines with CR LF.
    QTest::newRow("Internet Explorer, CR") << "IE"
                                           << "\r";
    QTest::newRow("Netscape, CR LF") << "NN"
                                     << "\r\n";
}

void BrowserLocationsTest::write_lineBreakInALocationIsRefused()
{
    QFETCH(QString, which);
    QFETCH(QString, breakText);
    World w;
    const QByteArray old = w.expand("{nn}\r\n{ie}\r\n");
    writeFile(w.file(), old);
    // A program whose file name holds a line break, as a browse dialog can return it.
    const QString odd = w.program + QStringLiteral("web") + breakText + QStringLiteral("browser");
    // The file has to exist, or OK would stay disabled and the click would not reach the save.
    writeFile(odd, "program");
    BrowserLocationDialog *dialog = w.dialog(which);
    dialog->show();
    control<QLineEdit>(dialog, "Edit1")->setText(odd);
    QTest::mouseClick(control<QPushButton>(dialog, "OKBtn"), Qt::LeftButton);

    // Exactly one message is expected; checking the count first also makes sure that first() has
    // something to return.
    QCOMPARE(w.fakes.boxes.errors().size(), 1);
    QVERIFY2(w.fakes.boxes.errors().first().contains(u"holds a line break"_s),
             qPrintable(w.fakes.boxes.errors().first()));
    // browser.txt keeps its two lines, the other browser's among them.
    QCOMPARE(readFile(w.file()), old);
    // The dialog stays open, so another path can be chosen.
    QVERIFY(dialog->isVisible());
}

// Creates main with a QApplication, which the dialogs need. The moc file is included below because
// the test class, with its Q_OBJECT, is declared in this source file and not in a header.
QTEST_MAIN(BrowserLocationsTest)
#include "tst_browserlocations.moc"
