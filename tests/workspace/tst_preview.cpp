/*
 * Runs the browser preview against real files in a temporary directory, with message boxes faked
 * and, in all but one test, the shell faked too. A test fills a World, optionally writes
 * browser.txt into its program directory, starts a preview, then compares the recorded shell calls
 * and boxes with what is on disk. Two routes are covered: a configured browser that receives the
 * page as its parameter, and the default route, which opens the web page itself and needs no
 * browser.txt. A World is built anew for every data row, so no state passes between runs.
 */
#include "common/platform/Platform.h"
#include "common/ui/QtServices.h"
#include "common/ui/testing/FakeServices.h"
#include "editor/workspace/Preview.h"
#include "editor/workspace/TOKBottomDlg.h"
#include "editor/workspace/TOKBottomDlg1.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace ruvel;
using namespace Qt::StringLiterals;
using ruvel::ui::testing::FakeServices;
using ruvel::ui::testing::ShellCall;

// Both types travel as columns of the data tables, where QTest stores and fetches values by their
// metatype.
Q_DECLARE_METATYPE(ruvel::Browser)
Q_DECLARE_METATYPE(ruvel::AnimationKind)

namespace {

// A program directory for "browser.txt", a prepared workspace whose path has blanks, media to
// stage, the fakes, and the two location dialogs.
struct World
{
    // Declared first and so destroyed last: the directory is removed only after the dialogs and
    // fakes are gone.
    QTemporaryDir temp;
    QString program;
    QString workspace; // ends with the separator, as UserDirectory does
    QString nnProgram;
    QString ieProgram;
    // Must stay ahead of the dialogs, which are built with its services, so that they are
    // destroyed before it.
    FakeServices fakes;
    std::unique_ptr<TOKBottomDlg> nn;
    std::unique_ptr<TOKBottomDlg1> ie;
    QStringList htmlFileTexts;

    World()
    {
        const QChar sep = platform::separator();
        QDir(temp.path()).mkpath(QStringLiteral("prog"));
        QDir(temp.path()).mkpath(QStringLiteral("My Animations/first try/Image"));
        QDir(temp.path()).mkpath(QStringLiteral("My Animations/first try/Sound"));
        QDir(temp.path()).mkpath(QStringLiteral("media"));
        // The trailing separator matters because the tests append file names such as "browser.txt"
        // directly.
        program = QDir::toNativeSeparators(temp.path() + QStringLiteral("/prog")) + sep;
        workspace =
            QDir::toNativeSeparators(temp.path() + QStringLiteral("/My Animations/first try")) +
            sep;
        // These are only paths; no file exists at either one unless a test creates it. Both
        // contain a blank, like the workspace.
        nnProgram = QDir::toNativeSeparators(temp.path() + QStringLiteral("/nn browser"));
        ieProgram = QDir::toNativeSeparators(temp.path() + QStringLiteral("/ie browser"));
        // The two images differ in their last byte, so a test can tell which one was copied to a
        // given name.
        writeFile(temp.filePath(QStringLiteral("media/a.gif")), "GIF89a-a");
        writeFile(temp.filePath(QStringLiteral("media/b.gif")), "GIF89a-b");
        writeFile(temp.filePath(QStringLiteral("prog/ruvel-player.js")), "player bytes");
        // The dialogs take the program directory in their constructors, so they can be created
        // only once it has been set.
        nn = std::make_unique<TOKBottomDlg>(program, fakes.services());
        ie = std::make_unique<TOKBottomDlg1>(program, fakes.services());
    }

    // Image values get two frames whose files lie outside the workspace, so staging has real
    // copying to do. Text values have no frames and need only the text.
    DocumentValues values(AnimationKind kind) const
    {
        DocumentValues v;
        v.kind = kind;
        v.userDirectory = workspace;
        if (kind == AnimationKind::Image) {
            for (const char *name : {"a.gif", "b.gif"})
                v.frames.push_back({QDir::toNativeSeparators(temp.path() + "/media/" + name),
                                    QString(), QStringLiteral("100"), QStringLiteral("10"),
                                    QStringLiteral("10")});
        } else {
            v.text = QStringLiteral("Hello");
        }
        return v;
    }

    QString webPage(AnimationKind kind) const
    {
        return workspace + (kind == AnimationKind::Image ? QStringLiteral("RImageAnim-web.html")
                                                         : QStringLiteral("RTextAnim-web.html"));
    }

    QString page(AnimationKind kind) const
    {
        return workspace + (kind == AnimationKind::Image ? QStringLiteral("RImageAnim.html")
                                                         : QStringLiteral("RTextAnim.html"));
    }

    // The cast gives the conditional a common type, since the two dialog classes have no implicit
    // conversion to each other. Any value other than Netscape selects the second dialog.
    QDialog *dialog(Browser browser)
    {
        return browser == Browser::Netscape ? static_cast<QDialog *>(nn.get()) : ie.get();
    }

    // The services are a parameter so that a test can exchange one of them, as the real shell test
    // does. Texts reported by the preview are appended in order, which lets tests check both their
    // number and content.
    void preview(Browser browser, const DocumentValues &v, qint32 &staged,
                 const ui::Services &services)
    {
        previewInBrowser(browser, v, staged, program, services, dialog(browser), nullptr,
                         [this](const QString &text) { htmlFileTexts << text; });
    }

    // As the editor runs it: inside the handler guard.
    void guardedPreview(Browser browser, const DocumentValues &v, qint32 &staged)
    {
        ui::guard(fakes.boxes, nullptr, [&] { preview(browser, v, staged, fakes.services()); });
    }
};

// Compares the four recorded fields. It is used inside QVERIFY, so a mismatch reports only the
// failed condition, not which field differed.
bool sameCall(const ShellCall &a, const ShellCall &b)
{
    return a.file == b.file && a.parameters == b.parameters && a.directory == b.directory &&
           a.showCommand == b.showCommand;
}

} // namespace

// QtTest runs the private slots as tests and finds a table by adding "_data" to the test's name,
// so a test and its table must be renamed together.
class PreviewTest : public QObject
{
    Q_OBJECT

private slots:
    void withLocation_startsBrowserOnFreshPage_data();
    void withLocation_startsBrowserOnFreshPage();
    void withoutLocation_tellsAndShowsDialog_data();
    void withoutLocation_tellsAndShowsDialog();
    void failingStaging_showsOnlyTheError();
    void realShell_getsPagePathAsOneArgument();
    void defaultBrowser_opensWebPageWithoutLocation_data();
    void defaultBrowser_opensWebPageWithoutLocation();
    void defaultBrowser_failures_data();
    void defaultBrowser_failures();
};

// Crosses both browsers with both kinds, because the browser selects the location line and the
// kind selects the page names.
void PreviewTest::withLocation_startsBrowserOnFreshPage_data()
{
    QTest::addColumn<Browser>("browser");
    QTest::addColumn<AnimationKind>("kind");
    QTest::newRow("Netscape, image") << Browser::Netscape << AnimationKind::Image;
    QTest::newRow("Netscape, text") << Browser::Netscape << AnimationKind::Text;
    QTest::newRow("Internet Explorer, image") << Browser::InternetExplorer << AnimationKind::Image;
    QTest::newRow("Internet Explorer, text") << Browser::InternetExplorer << AnimationKind::Text;
}

void PreviewTest::withLocation_startsBrowserOnFreshPage()
{
    QFETCH(Browser, browser);
    QFETCH(AnimationKind, kind);
    World w;
    // The Netscape location is the first line and the Internet Explorer location the second, each
    // ended by CR LF and in the local 8-bit encoding.
    writeFile(w.program + QStringLiteral("browser.txt"),
              (w.nnProgram + QStringLiteral("\r\n") + w.ieProgram + QStringLiteral("\r\n"))
                  .toLocal8Bit());
    const bool image = kind == AnimationKind::Image;
    // Starts at a value no count can have, so the 2 expected for images must have been written by
    // the preview.
    qint32 staged = -1;
    w.guardedPreview(browser, w.values(kind), staged);

    QCOMPARE(w.fakes.boxes.calls.size(), 0);
    const QString location = browser == Browser::Netscape ? w.nnProgram : w.ieProgram;
    QCOMPARE(w.fakes.shell.calls.size(), 1);
    // The browser is the file to run and the page is its parameter. The page path goes in without
    // added quotes although it contains blanks; keeping it whole is left to the shell.
    const ShellCall expected{location, w.page(kind), QString(), 3};
    QVERIFY(sameCall(w.fakes.shell.calls.first(), expected));

    // The page and the staged media are on disk before the browser starts.
    const QByteArray page = readFile(w.page(kind));
    QVERIFY(page.contains(image ? "RImageAnim.class" : "RTextAnim.class"));
    // The reported text is not the path of the page: it has blanks around the name and spells the
    // ending "Html", while the file on disk ends in "html".
    QCOMPARE(w.htmlFileTexts,
             QStringList{w.workspace + (image ? QStringLiteral(" RImageAnim.Html ")
                                              : QStringLiteral(" RTextAnim.Html "))});
    // Staged images are renamed by position: b.gif, the second frame, becomes Image/Image2.gif,
    // and the count ends at 2.
    if (image) {
        QCOMPARE(staged, 2);
        QCOMPARE(readFile(w.workspace + QStringLiteral("Image/Image2.gif")),
                 QByteArray("GIF89a-b"));
    }
    // The web page and the player are written beside it by the same build.
    QVERIFY(readFile(w.webPage(kind)).contains(image ? "RImageAnim.class" : "RTextAnim.class"));
    QCOMPARE(readFile(w.workspace + QStringLiteral("ruvel-player.js")), QByteArray("player bytes"));
    QVERIFY(!w.nn->isVisible());
    QVERIFY(!w.ie->isVisible());
}

void PreviewTest::defaultBrowser_opensWebPageWithoutLocation_data()
{
    QTest::addColumn<AnimationKind>("kind");
    QTest::newRow("image") << AnimationKind::Image;
    QTest::newRow("text") << AnimationKind::Text;
}

void PreviewTest::defaultBrowser_opensWebPageWithoutLocation()
{
    QFETCH(AnimationKind, kind);
    World w; // no browser.txt at all
    qint32 staged = -1;
    // The guard is called directly because World's helper goes through previewInBrowser, which
    // takes a browser and a dialog.
    ui::guard(w.fakes.boxes, nullptr, [&] {
        previewInDefaultBrowser(w.values(kind), staged, w.program, w.fakes.services(),
                                [&](const QString &text) { w.htmlFileTexts << text; });
    });

    // Puts the error texts into the failure output, which a bare size comparison would not show.
    QVERIFY2(w.fakes.boxes.calls.isEmpty(), qPrintable(w.fakes.boxes.errors().join(u'|')));
    QCOMPARE(w.fakes.shell.calls.size(), 1);
    // Here the web page is the file to open and there are no parameters, the reverse of the
    // configured browser case.
    QVERIFY(
        sameCall(w.fakes.shell.calls.first(), ShellCall{w.webPage(kind), QString(), QString(), 3}));
    QVERIFY(readFile(w.webPage(kind)).startsWith("<!DOCTYPE html>\r\n"));
    // The other page is written as well, even though only the web page is opened.
    QVERIFY(QFileInfo::exists(w.page(kind)));
    QCOMPARE(readFile(w.workspace + QStringLiteral("ruvel-player.js")), QByteArray("player bytes"));
    QCOMPARE(w.htmlFileTexts.size(), 1);
    QVERIFY(!w.nn->isVisible());
    QVERIFY(!QFileInfo::exists(w.program + QStringLiteral("browser.txt")));
}

void PreviewTest::defaultBrowser_failures_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("message"); // %1 the workspace, %2 the program directory
    QTest::newRow("no application for the page")
        << "shell"
        << "No application is set up to open %1RImageAnim-web.html.";
    QTest::newRow("player missing from the program directory")
        << "player"
        << "Cannot open file %2ruvel-player.js.";
    // %3 is the full path of the image that does not exist.
    QTest::newRow("missing image") << "image"
                                   << "Cannot open file %3.";
}

void PreviewTest::defaultBrowser_failures()
{
    QFETCH(QString, failure);
    QFETCH(QString, message);
    World w;
    DocumentValues v = w.values(AnimationKind::Image);
    const QString missing =
        QDir::toNativeSeparators(w.temp.path() + QStringLiteral("/media/gone.gif"));
    // Each branch breaks a different stage: opening the finished page, copying the player, or
    // staging the second image.
    if (failure == u"shell")
        w.fakes.shell.result = 31; // the desktop has no application for it
    else if (failure == u"player")
        QFile::remove(w.program + QStringLiteral("ruvel-player.js"));
    else
        v.frames[1].image = missing;
    qint32 staged = -1;
    ui::guard(w.fakes.boxes, nullptr,
              [&] { previewInDefaultBrowser(v, staged, w.program, w.fakes.services(), {}); });
    QCOMPARE(w.fakes.boxes.errors(), QStringList{message.replace(u"%1"_s, w.workspace)
                                                     .replace(u"%2"_s, w.program)
                                                     .replace(u"%3"_s, missing)});
    // Nothing is opened after a failed build.
    QCOMPARE(w.fakes.shell.calls.size(), failure == u"shell" ? 1 : 0);
}

void PreviewTest::withoutLocation_tellsAndShowsDialog_data()
{
    QTest::addColumn<Browser>("browser");
    QTest::addColumn<QByteArray>("file"); // "<none>" for no browser.txt; {nn} and {ie} stand in
    QTest::newRow("no file, Netscape") << Browser::Netscape << QByteArray("<none>");
    QTest::newRow("no file, Internet Explorer")
        << Browser::InternetExplorer << QByteArray("<none>");
    // The empty first line keeps the second line's position, so Netscape has no location while
    // Internet Explorer has one. The next row is the opposite case, with the second line absent
    // altogether.
    QTest::newRow("only Internet Explorer set, Netscape")
        << Browser::Netscape << QByteArray("\r\n{ie}\r\n");
    QTest::newRow("only Netscape set, Internet Explorer")
        << Browser::InternetExplorer << QByteArray("{nn}\r\n");
    QTest::newRow("empty file, Internet Explorer") << Browser::InternetExplorer << QByteArray();
}

void PreviewTest::withoutLocation_tellsAndShowsDialog()
{
    QFETCH(Browser, browser);
    QFETCH(QByteArray, file);
    World w;
    if (file != "<none>") {
        // The paths depend on the temporary directory, so they can be filled in only now, after
        // the table was built.
        file.replace("{nn}", w.nnProgram.toLocal8Bit()).replace("{ie}", w.ieProgram.toLocal8Bit());
        writeFile(w.program + QStringLiteral("browser.txt"), file);
    }
    QDialog *expectedDialog = w.dialog(browser);
    QDialog *otherDialog =
        w.dialog(browser == Browser::Netscape ? Browser::InternetExplorer : Browser::Netscape);
    // Starts as true so that the check below also fails if no message is ever shown.
    bool shownDuringMessage = true;
    w.fakes.boxes.onShow = [&](const ui::testing::BoxCall &) {
        shownDuringMessage = expectedDialog->isVisible();
    };
    qint32 staged = -1;
    w.guardedPreview(browser, w.values(AnimationKind::Text), staged);

    QCOMPARE(w.fakes.boxes.messages(),
             QStringList{QStringLiteral("Unable to configure browser location")});
    QCOMPARE(w.fakes.boxes.errors(), QStringList());
    QVERIFY(!shownDuringMessage); // the dialog comes after the message
    QVERIFY(expectedDialog->isVisible());
    // A modal dialog run with its own event loop would keep the preview from returning; here the
    // call is over while the dialog is still open.
    QVERIFY(!expectedDialog->isModal());
    QVERIFY(!otherDialog->isVisible());
    QCOMPARE(w.fakes.shell.calls.size(), 0);
    // The missing location is noticed before any work: no page is written and no text is reported.
    QVERIFY(!QFileInfo::exists(w.page(AnimationKind::Text)));
    QCOMPARE(w.htmlFileTexts, QStringList());
    expectedDialog->close();
}

void PreviewTest::failingStaging_showsOnlyTheError()
{
    World w;
    // One line is enough, since Netscape reads the first. With a valid location, the staging error
    // is the only thing that can go wrong.
    writeFile(w.program + QStringLiteral("browser.txt"),
              (w.nnProgram + QStringLiteral("\r\n")).toLocal8Bit());
    DocumentValues v = w.values(AnimationKind::Image);
    const QString missing =
        QDir::toNativeSeparators(w.temp.path() + QStringLiteral("/media/gone.gif"));
    v.frames[1].image = missing;
    qint32 staged = -1;
    w.guardedPreview(Browser::Netscape, v, staged);

    QCOMPARE(w.fakes.boxes.errors(),
             QStringList{QStringLiteral("Cannot open file %1.").arg(missing)});
    QCOMPARE(w.fakes.boxes.messages(), QStringList());
    QCOMPARE(w.fakes.shell.calls.size(), 0);
    QVERIFY(!w.nn->isVisible());
    // The count stops at the failure: a.gif was staged, giving 1, and the missing second image did
    // not raise it.
    QCOMPARE(staged, 1);
    // The field already shows the page's name when staging fails.
    QCOMPARE(w.htmlFileTexts, QStringList{w.workspace + QStringLiteral(" RImageAnim.Html ")});
    // Staging comes before the page is written, so a failed image leaves no page behind.
    QVERIFY(!QFileInfo::exists(w.page(AnimationKind::Image)));
}

void PreviewTest::realShell_getsPagePathAsOneArgument()
{
#ifndef Q_OS_UNIX
    QSKIP("the stand-in browser is a shell script");
#else
    World w;
    const QString out = w.temp.filePath(QStringLiteral("arguments.txt"));
    // The stand-in browser writes how many arguments it got and the first one.
    writeFile(w.nnProgram,
              "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"$0.tmp\" && mv \"$0.tmp\" '" +
                  QFile::encodeName(out) + "'\n");
    // Without the execute permission the script could not be started as a program.
    QFile::setPermissions(w.nnProgram,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    writeFile(w.program + QStringLiteral("browser.txt"),
              (w.nnProgram + QStringLiteral("\r\n")).toLocal8Bit());
    ui::QtShell shell;
    ui::Services services = w.fakes.services();
    // Only the shell is replaced; the other services remain the fakes.
    services.shell = &shell;
    qint32 staged = -1;
    w.preview(Browser::Netscape, w.values(AnimationKind::Text), staged, services);
    // The browser runs as a separate process and may finish after the preview has returned, so the
    // test waits for its output.
    QTRY_VERIFY(QFileInfo::exists(out));
    // The path contains "My Animations/first try", so splitting it at blanks would give at least 3
    // arguments and a first one ending in "My". The expected text starts with "1|" and holds the
    // whole path.
    QCOMPARE(QString::fromLocal8Bit(readFile(out)),
             QStringLiteral("1|") + w.page(AnimationKind::Text));
#endif
}

// Supplies the main function and the application object that the dialogs need. The moc output is
// included after it because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(PreviewTest)
#include "tst_preview.moc"
