/*
 * Checks the editor's save and open commands against real files in a temporary directory, with
 * FakeServices in place of the dialogs and message boxes. A test queues answers in fakes, calls
 * SaveBtnClick() or OpenBtnClick(), and then looks at the recorded requests, the files on disk and
 * what a FakeProjectTarget received. A file dialog with no answer queued counts as cancelled.
 * Saving makes the workspace the current directory of the whole process, and relative names depend
 * on that directory, so the tests that save or change it create a CurrentDirectory first.
 */
#include "common/Error.h"
#include "common/ui/testing/FakeServices.h"
#include "editor/project/ProjectCommands.h"
#include "editor/project/ProjectReader.h"
#include "editor/project/ProjectWriter.h"
#include "tests/project/FakeProjectTarget.h"
#include "tests/project/ProjectSamples.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace ruvel;
using namespace ruvel::testing;
using ruvel::ui::FileDialogRequest;
using ruvel::ui::testing::BoxCall;
using ruvel::ui::testing::FakeServices;

namespace {

// Differs from what projectBytes() gives for the samples, so a comparison tells a file that was
// left alone from one that was replaced.
const QByteArray oldBytes = "old\r\n";

// Gives the form a workspace has in the samples, with the separator at the end: "/tmp/x" becomes
// "/tmp/x/". Pass a directory without a trailing separator, or it ends up with two.
QString withSeparator(const QString &dir)
{
    return QDir::toNativeSeparators(dir) + QDir::separator();
}

// The document of a kind, its workspace in `dir`.
DocumentValues documentIn(AnimationKind kind, const QString &dir)
{
    // Any kind other than Image gets the text document.
    DocumentValues values = kind == AnimationKind::Image ? imageDocument() : textDocument();
    values.userDirectory = withSeparator(dir);
    return values;
}

// Opens a file and turns a thrown Error into its message, so a test can compare the failure and
// still inspect the target afterwards. An empty result means that no Error was thrown; exceptions
// of other types pass through and fail the test.
QString openError(FakeServices &fakes, FileDialogRequest &dialog, FakeProjectTarget &target)
{
    try {
        OpenBtnClick(nullptr, fakes.services(), dialog, target);
    } catch (const Error &error) {
        return error.message();
    }
    return QString();
}

} // namespace

class ProjectCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs slots by name: saveDialog_data() fills the table first, and saveDialog() then
    // runs once for each row. A _data slot is not run as a test of its own, so renaming one of a
    // pair means renaming the other.
    void saveDialog_data();
    void saveDialog();
    void saveWithMissingWorkspace();
    void saveNames_data();
    void saveNames();
    void saveDialogKeepsChosenName();
    void openCancelled();
    void openByExtension_data();
    void openByExtension();
    void openRelativeName();
    void openUnreadableFile();
    void openRefusesWhatIsNoRegularFile_data();
    void openRefusesWhatIsNoRegularFile();
    void openRefusesOversizedFile();
    void openErrorNamesFileAndLine();
    void roundTripThroughFiles_data();
    void roundTripThroughFiles();
};

void ProjectCommandsTest::saveDialog_data()
{
    QTest::addColumn<AnimationKind>("kind");
    QTest::addColumn<QString>("filter");
    // The filters are compared exactly, and the image filter ends in a bar while the text filter
    // does not.
    QTest::newRow("image") << AnimationKind::Image << "Ruvel Image Animation Files(*.RIA)|*.RIA|";
    QTest::newRow("text") << AnimationKind::Text << "Ruvel Text Animation Files(*.RTA)|*.RTA";
}

void ProjectCommandsTest::saveDialog()
{
    QFETCH(AnimationKind, kind);
    QFETCH(QString, filter);
    CurrentDirectory keep;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    FakeServices fakes;
    FileDialogRequest SaveDialog1;
    // No answer is queued, so the dialog is cancelled; the request recorded before that is what
    // this test is about.
    SaveBtnClick(nullptr, fakes.services(), SaveDialog1, documentIn(kind, dir.path()));

    QCOMPARE(fakes.files.saveRequests.size(), 1);
    const FileDialogRequest &request = fakes.files.saveRequests.constFirst();
    QCOMPARE(request.title, QStringLiteral("Ruvel - Save File"));
    QCOMPARE(request.filter, filter);
    // The dialog opens in the workspace, which stays the current directory.
    QCOMPARE(QDir(request.directory).canonicalPath(), QDir(dir.path()).canonicalPath());
    // Both sides are made canonical because a temporary directory can be reached through a
    // symbolic link, and the current directory may then be reported under its resolved path.
    QCOMPARE(QDir::current().canonicalPath(), QDir(dir.path()).canonicalPath());
    // Cancelled: nothing asked, nothing written.
    QCOMPARE(fakes.boxes.calls.size(), 0);
    QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

void ProjectCommandsTest::saveWithMissingWorkspace()
{
    CurrentDirectory keep;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The workspace "gone" is never created, so saving cannot switch to it. Setting the directory
    // by hand fixes where the relative answer "clip" must land: in dir, as clip.RIA.
    QVERIFY(QDir::setCurrent(dir.path()));
    FakeServices fakes;
    fakes.files.saveAnswers.push_back(QStringLiteral("clip"));
    FileDialogRequest SaveDialog1;
    const DocumentValues values = documentIn(AnimationKind::Image, dir.filePath("gone"));
    SaveBtnClick(nullptr, fakes.services(), SaveDialog1, values);

    QCOMPARE(QDir::current().canonicalPath(), QDir(dir.path()).canonicalPath());
    // The expected bytes come from the unchanged values, so the file still names the missing
    // directory as its workspace.
    QCOMPARE(readFile(dir.filePath(QStringLiteral("clip.RIA"))), projectBytes(values));
    QCOMPARE(fakes.boxes.calls.size(), 0);
}

// The chosen name, the files already there and the answer to the question; names are relative
// to the workspace, where the dialog opens, and "@" stands for its absolute path.
void ProjectCommandsTest::saveNames_data()
{
    // The rows follow one rule. A chosen name that already exists exactly as given is itself the
    // target; otherwise the extension of the document's kind is added and the result is the
    // target. If the target exists, the question is asked once, and No leaves everything as it
    // was.
    QTest::addColumn<AnimationKind>("kind");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("chosen"); // empty: cancelled
    QTest::addColumn<bool>("replace");
    QTest::addColumn<QString>("written"); // empty: nothing
    QTest::addColumn<int>("questions");

    const auto image = AnimationKind::Image;
    const auto text = AnimationKind::Text;
    QTest::newRow("new name, image") << image << QStringList{} << "clip" << true << "clip.RIA" << 0;
    QTest::newRow("new name, text") << text << QStringList{} << "clip" << true << "clip.RTA" << 0;
    // No file called clip.RIA exists yet, so the name counts as new and gets the extension a
    // second time.
    QTest::newRow("new name with the extension")
        << image << QStringList{} << "clip.RIA" << true << "clip.RIA.RIA" << 0;
    // "Clip" and "clip.RTA" differ in case, so the result is a second file and no question. The
    // row needs a file system that keeps the two names apart.
    QTest::newRow("new name in lower case")
        << text << QStringList{"clip.RTA"} << "Clip" << true << "Clip.RTA" << 0;
    QTest::newRow("absolute name") << text << QStringList{} << "@/clip" << true << "clip.RTA" << 0;
    QTest::newRow("base name of an existing file, Yes")
        << image << QStringList{"clip.RIA"} << "clip" << true << "clip.RIA" << 1;
    QTest::newRow("base name of an existing file, No")
        << image << QStringList{"clip.RIA"} << "clip" << false << "" << 1;
    QTest::newRow("existing file chosen, Yes")
        << text << QStringList{"clip.RTA", "clip.RIA"} << "clip.RTA" << true << "clip.RTA" << 1;
    // An existing file is replaced under its own name even if its extension belongs to the other
    // kind: here image data goes into clip.RTA.
    QTest::newRow("existing file of the other kind")
        << image << QStringList{"clip.RTA"} << "clip.RTA" << true << "clip.RTA" << 1;
    // Both "clip" and "clip.RTA" exist. The exact match wins, so "clip" is overwritten without an
    // extension and "clip.RTA" keeps its old bytes.
    QTest::newRow("existing file without extension")
        << text << QStringList{"clip", "clip.RTA"} << "clip" << true << "clip" << 1;
    QTest::newRow("existing file of the other kind, No")
        << image << QStringList{"clip.RTA"} << "clip.RTA" << false << "" << 1;
    QTest::newRow("cancelled") << image << QStringList{"clip.RIA"} << "" << true << "" << 0;
}

void ProjectCommandsTest::saveNames()
{
    QFETCH(AnimationKind, kind);
    QFETCH(QStringList, existing);
    QFETCH(QString, chosen);
    QFETCH(bool, replace);
    QFETCH(QString, written);
    QFETCH(int, questions);

    CurrentDirectory keep;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const QString &name : existing)
        QVERIFY(writeBytes(dir.filePath(name), oldBytes));
    FakeServices fakes;
    // An empty name queues nothing, which is how the "cancelled" row gets its cancelled dialog.
    // The replacement works on a copy, since QString::replace() changes the string it is called
    // on.
    if (!chosen.isEmpty())
        fakes.files.saveAnswers.push_back(QString(chosen).replace('@', dir.path()));
    // Queued for every row, even where no question is expected; the number of recorded calls below
    // shows whether it was used.
    fakes.boxes.answers.push_back(replace);
    FileDialogRequest SaveDialog1;
    const DocumentValues values = documentIn(kind, dir.path());
    const bool saved = SaveBtnClick(nullptr, fakes.services(), SaveDialog1, values);

    // The return value tells whether a file was written: it is false both for a cancelled dialog
    // and for the answer No.
    QCOMPARE(saved, !written.isEmpty());
    QCOMPARE(fakes.boxes.calls.size(), questions);
    for (const BoxCall &call : fakes.boxes.calls) {
        QCOMPARE(call.kind, BoxCall::Confirm);
        QCOMPARE(call.text, QStringLiteral("Replace Existing File?"));
    }
    // A replaced file is already in the list, so only a new name is added; otherwise it would be
    // expected twice.
    QStringList expectedFiles = existing;
    if (!written.isEmpty() && !expectedFiles.contains(written))
        expectedFiles << written;
    expectedFiles.sort();
    // Hidden files are listed too, so a leftover temporary file would fail the test. The order
    // matches sort() above, as both compare with case: "Clip.RTA" comes before "clip.RTA".
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expectedFiles);
    // Only the written file may hold the new document. With an empty written no name matches, and
    // every file must still have its old bytes.
    for (const QString &name : expectedFiles) {
        const QByteArray expected = name == written ? projectBytes(values) : oldBytes;
        QCOMPARE(readFile(dir.filePath(name)), expected);
    }
}

void ProjectCommandsTest::saveDialogKeepsChosenName()
{
    CurrentDirectory keep;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    FakeServices fakes;
    // One answer for two saves: the first writes first.RTA, and the second is cancelled after its
    // request has been recorded.
    fakes.files.saveAnswers.push_back(QStringLiteral("first"));
    FileDialogRequest SaveDialog1;
    const DocumentValues values = documentIn(AnimationKind::Text, dir.path());
    SaveBtnClick(nullptr, fakes.services(), SaveDialog1, values);
    SaveBtnClick(nullptr, fakes.services(), SaveDialog1, values);

    QCOMPARE(fakes.files.saveRequests.size(), 2);
    QCOMPARE(fakes.files.saveRequests.at(0).fileName, QString());
    // The dialog offers the name as it was chosen, not the file name "first.RTA" that came of it.
    // Offering the latter would make the next save treat it as a chosen name.
    QCOMPARE(fakes.files.saveRequests.at(1).fileName, QStringLiteral("first"));
}

void ProjectCommandsTest::openCancelled()
{
    FakeServices fakes;
    FakeProjectTarget target;
    FileDialogRequest OpenDialog1;
    // Stands for a dialog that was used before to pick an image: the title has to be replaced,
    // while the file name has to stay.
    OpenDialog1.title = QStringLiteral("Image");
    OpenDialog1.fileName = QStringLiteral("/media/picked.gif");
    OpenBtnClick(nullptr, fakes.services(), OpenDialog1, target);

    QCOMPARE(fakes.files.openRequests.size(), 1);
    const FileDialogRequest &request = fakes.files.openRequests.constFirst();
    QCOMPARE(request.title, QStringLiteral("Ruvel - Open File"));
    QCOMPARE(request.filter, QStringLiteral("Ruvel Image Animation Files(*.RIA)|*.RIA|Ruvel Text "
                                            "Animation Files(*.RTA)|*.RTA"));
    // The shared dialog's last name is offered again, not cleared.
    QCOMPARE(request.fileName, QStringLiteral("/media/picked.gif"));
    // Nothing may reach the window before a file is chosen, not even disableNewAndOpen(), or
    // cancelling would leave it locked.
    QCOMPARE(target.calls, QStringList());
    QVERIFY(!target.newAndOpenDisabled);
}

void ProjectCommandsTest::openByExtension_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("imageContent");
    QTest::addColumn<AnimationKind>("kind");
    QTest::addColumn<int>("frameCount");
    QTest::addColumn<bool>("outputEnabled");
    QTest::newRow(".RIA") << "clip.RIA" << true << AnimationKind::Image << 3 << true;
    QTest::newRow(".RTA") << "clip.RTA" << false << AnimationKind::Text << 0 << true;
    // The extension is matched with its case, so ".ria" is neither kind. Such a file gives no
    // error: the lines common to both kinds are read, no group is enabled and the output commands
    // stay off.
    QTest::newRow(".ria") << "clip.ria" << true << AnimationKind::None << 0 << false;
    QTest::newRow("no extension") << "clip" << true << AnimationKind::None << 0 << false;
    QTest::newRow("last extension counts")
        << "clip.RIA.bak" << true << AnimationKind::None << 0 << false;
    // Only the file name counts; a search for the last dot in the whole path would wrongly find
    // ".RIA/clip".
    QTest::newRow("dot in the directory only")
        << "dir.RIA/clip" << true << AnimationKind::None << 0 << false;
    // The layout follows the extension, whatever the file holds.
    QTest::newRow("text file named .RIA")
        << "text.RIA" << false << AnimationKind::Image << 0 << false;
}

void ProjectCommandsTest::openByExtension()
{
    QFETCH(QString, name);
    QFETCH(bool, imageContent);
    QFETCH(AnimationKind, kind);
    QFETCH(int, frameCount);
    QFETCH(bool, outputEnabled);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Creates dir.RIA for the row that needs it. For the other rows the directory exists already,
    // which mkpath() accepts.
    QVERIFY(QDir(dir.path()).mkpath(QFileInfo(dir.filePath(name)).path()));
    QVERIFY(writeBytes(dir.filePath(name), crlf(imageContent ? imageLines : textLines)));
    FakeServices fakes;
    const QString path = QDir::toNativeSeparators(dir.filePath(name));
    fakes.files.openAnswers.push_back(path);
    FakeProjectTarget target;
    FileDialogRequest OpenDialog1;
    const QString error = openError(fakes, OpenDialog1, target);

    QVERIFY(!target.calls.isEmpty());
    // Has to be the first call, made before any value is set, so that it also holds for a read
    // that fails later.
    QCOMPARE(target.calls.constFirst(), QStringLiteral("disableNewAndOpen"));
    QVERIFY(target.closeCurAnimEnabled);
    QCOMPARE(target.values.kind, kind);
    QCOMPARE(target.record.FrameCount, frameCount);
    QCOMPARE(target.outputCommandsEnabled, outputEnabled);
    QCOMPARE(OpenDialog1.fileName, path);
    // A text file read as an image animation fails on its text line where the count belongs.
    QCOMPARE(error, name == QLatin1String("text.RIA")
                        ? path + QStringLiteral(", line 13: 'Hello, Ruvel!' is not a valid integer "
                                                "value")
                        : QString());
}

void ProjectCommandsTest::openRelativeName()
{
    CurrentDirectory keep;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(writeBytes(dir.filePath(QStringLiteral("clip.RTA")), crlf(textLines)));
    // OpenBtnClick() gets only "clip.RTA" here, so the file is found through the current
    // directory.
    QVERIFY(QDir::setCurrent(dir.path()));
    FakeServices fakes;
    fakes.files.openAnswers.push_back(QStringLiteral("clip.RTA"));
    FakeProjectTarget target;
    FileDialogRequest OpenDialog1;
    QCOMPARE(openError(fakes, OpenDialog1, target), QString());
    QCOMPARE(target.values.kind, AnimationKind::Text);
    QCOMPARE(target.values.text, QStringLiteral("Hello, Ruvel!"));
}

void ProjectCommandsTest::openUnreadableFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    FakeServices fakes;
    const QString path = QDir::toNativeSeparators(dir.filePath(QStringLiteral("gone.RIA")));
    fakes.files.openAnswers.push_back(path);
    FakeProjectTarget target;
    FileDialogRequest OpenDialog1;
    const QString error = openError(fakes, OpenDialog1, target);
    // The wording after the path may come from the system, so only the path is required.
    QVERIFY2(error.contains(path), qPrintable(error));
    // The window is locked before the file is opened, and a file that cannot be opened leads to no
    // further call.
    QCOMPARE(target.calls, QStringList{QStringLiteral("disableNewAndOpen")});
}

// Anything but a regular file is refused before it is opened: a FIFO would block the window
// until some other program wrote to it, a device such as /dev/zero would never end.
void ProjectCommandsTest::openRefusesWhatIsNoRegularFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("directory") << "directory";
#ifdef Q_OS_UNIX
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("endless device") << "device";
#endif
}

void ProjectCommandsTest::openRefusesWhatIsNoRegularFile()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString path = QDir::toNativeSeparators(dir.filePath(QStringLiteral("clip.RIA")));
    // The directory bears the name of a project file, so the extension cannot be the reason for
    // the refusal.
    if (kind == QLatin1String("directory"))
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("clip.RIA")));
#ifdef Q_OS_UNIX
    // encodeName() gives the bytes that the file system uses for the path, which the C function
    // needs.
    if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    if (kind == QLatin1String("device"))
        path = QStringLiteral("/dev/zero");
#endif
    FakeServices fakes;
    fakes.files.openAnswers.push_back(path);
    FakeProjectTarget target;
    FileDialogRequest OpenDialog1;
    // The full message is compared, so the path must appear in it exactly as the dialog returned
    // it.
    QCOMPARE(openError(fakes, OpenDialog1, target),
             path + QStringLiteral(" is not a regular file"));
    QCOMPARE(target.calls, QStringList{QStringLiteral("disableNewAndOpen")});
}

void ProjectCommandsTest::openRefusesOversizedFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = QDir::toNativeSeparators(dir.filePath(QStringLiteral("huge.RIA")));
    {
        // A sparse file: it takes no room on the disk, but reads as 64 MB and one byte.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file starts with a valid project, so only its size can be the reason for the
        // refusal.
        QVERIFY(file.write(crlf(imageLines)) > 0);
        QVERIFY(file.resize(kMaxProjectFileSize + 1));
    }
    FakeServices fakes;
    fakes.files.openAnswers.push_back(path);
    FakeProjectTarget target;
    FileDialogRequest OpenDialog1;
    // 64 MB is 64 * 1024 * 1024 = 67108864 bytes, and the file is one byte longer.
    QCOMPARE(openError(fakes, OpenDialog1, target),
             QStringLiteral("The project file \"%1\" is 67108865 bytes, more than the 64 MB a "
                            "project file can hold")
                 .arg(path));
    QCOMPARE(target.calls, QStringList{QStringLiteral("disableNewAndOpen")});
}

// A damaged file names itself and its line; what was read before the line stays set.
void ProjectCommandsTest::openErrorNamesFileAndLine()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = QDir::toNativeSeparators(dir.filePath(QStringLiteral("damaged.RIA")));
    QVERIFY(writeBytes(path, crlf(replaced(imageLines, 6, QStringLiteral("abc")))));
    FakeServices fakes;
    fakes.files.openAnswers.push_back(path);
    FakeProjectTarget target;
    FileDialogRequest OpenDialog1;
    const QString error = openError(fakes, OpenDialog1, target);
    QCOMPARE(error, path + QStringLiteral(", line 6: 'abc' is not a valid integer value"));
    // The message itself ends without a full stop; errorBoxText() adds it for display.
    QCOMPARE(ui::errorBoxText(error),
             path + QStringLiteral(", line 6: 'abc' is not a valid integer value."));
    QCOMPARE(target.values.vSpacing, QStringLiteral("6"));
    QVERIFY(!target.closeCurAnimEnabled);
}

// Saved through the dialog, opened into a fresh window, saved again: the same file.
void ProjectCommandsTest::roundTripThroughFiles_data()
{
    QTest::addColumn<AnimationKind>("kind");
    QTest::newRow("image animation") << AnimationKind::Image;
    QTest::newRow("text animation") << AnimationKind::Text;
}

void ProjectCommandsTest::roundTripThroughFiles()
{
    QFETCH(AnimationKind, kind);
    CurrentDirectory keep;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString extension = kind == AnimationKind::Image ? ".RIA" : ".RTA";
    FakeServices fakes;
    // Saves and opens take their answers from separate queues, each in the order queued: "first"
    // goes to the first save and "second" to the save after the open.
    fakes.files.saveAnswers.push_back(QStringLiteral("first"));
    fakes.files.openAnswers.push_back(dir.filePath("first" + extension));
    fakes.files.saveAnswers.push_back(QStringLiteral("second"));

    FileDialogRequest SaveDialog1;
    SaveBtnClick(nullptr, fakes.services(), SaveDialog1, documentIn(kind, dir.path()));
    FakeProjectTarget fresh;
    FileDialogRequest OpenDialog1;
    OpenBtnClick(nullptr, fakes.services(), OpenDialog1, fresh);
    // A new request, so the second save starts without the name left over from the first.
    FileDialogRequest otherSaveDialog;
    SaveBtnClick(nullptr, fakes.services(), otherSaveDialog, fresh.document());

    const QByteArray first = readFile(dir.filePath("first" + extension));
    QCOMPARE(readFile(dir.filePath("second" + extension)), first);
    QCOMPARE(first, crlf(replaced(kind == AnimationKind::Image ? imageLines : textLines, 12,
                                  withSeparator(dir.path()))));
    // Neither target existed before, so there was nothing to ask about.
    QCOMPARE(fakes.boxes.calls.size(), 0);
}

// Runs with a QCoreApplication, so the tests need no display and must not create widgets. The moc
// file is included below because the Q_OBJECT class is defined in this .cpp file.
QTEST_GUILESS_MAIN(ProjectCommandsTest)
#include "tst_projectcommands.moc"
