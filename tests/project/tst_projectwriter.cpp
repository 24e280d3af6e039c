/*
 * Checks how document values become a project file, first as text and then on disk. The
 * table-driven tests run once per row of their _data slot: wholeFiles compares every byte of a
 * written file with a sample, lineForms compares a single line. The remaining tests look at the
 * disk: a shorter project must replace a longer one without leftovers, a folder closed to new
 * files must not stop a save, and a failed save must throw an Error naming the path and leave the
 * directory as it was, which two snapshots prove.
 */
#include "common/Error.h"
#include "editor/project/ProjectWriter.h"
#include "tests/project/ProjectSamples.h"
#include "tests/support/OrdinaryUser.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

using namespace ruvel;
using namespace ruvel::testing;

namespace {

// Every file under a directory with its bytes, and every directory, by relative path.
QMap<QString, QByteArray> snapshot(const QString &root)
{
    // Keyed by path, so two snapshots compare equal whatever order the directory iterator happens
    // to deliver the entries in.
    QMap<QString, QByteArray> entries;
    // Hidden entries count too, so a temporary file left behind under a dotted name makes the
    // comparison fail.
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = QDir(root).relativeFilePath(path);
        // A directory has no bytes to read, so it gets a marker value; an empty directory that
        // appears or goes away still changes the map.
        entries.insert(name, it.fileInfo().isDir() ? QByteArray("<dir>") : readFile(path));
    }
    return entries;
}

// The ways failedWriteKeepsOldFile makes a save fail. DiskFull needs FileSizeLimit; the other two
// come from the path that is handed to the writer.
enum class WriteFailure { DiskFull, VanishedDirectory, DirectoryInTheWay };

#ifdef Q_OS_UNIX
// Makes every write past `bytes` fail as on a full disk, for the life of the object.
class FileSizeLimit
{
public:
    // The old limit is read first because the destructor puts it back. SIGXFSZ would by default
    // end the process at the first write past the limit; with the signal ignored, the write
    // returns an error instead.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        // Lowers the soft limit and keeps the hard one, so the destructor may raise it again
        // without special rights.
        limit.rlim_cur = bytes;
        active_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    // The limit goes back before the signal handler, so at no moment is the low limit in force
    // while the signal can end the process. The limit holds for the whole process, therefore the
    // object should live as briefly as possible.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    // False when the system refused the limit. A test must check it, or a save that succeeds would
    // look like a fault of the writer.
    bool active() const { return active_; }

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
    bool active_ = false;
};
#endif

} // namespace

// Lets the enum travel through QTest::addColumn and QFETCH. The macro has to stand outside the
// unnamed namespace and ahead of the first use of the type as a column.
Q_DECLARE_METATYPE(WriteFailure)

class ProjectWriterTest : public QObject
{
    Q_OBJECT

private slots:
    void wholeFiles_data();
    void wholeFiles();
    void lineForms_data();
    void lineForms();
    void replacesLongerFile();
    void failedWriteKeepsOldFile_data();
    void failedWriteKeepsOldFile();
    void closedFolderSavesTheFileInPlace();
};

void ProjectWriterTest::wholeFiles_data()
{
    QTest::addColumn<DocumentValues>("values");
    QTest::addColumn<QByteArray>("golden");
    QTest::newRow("image animation") << imageDocument() << crlf(imageLines);
    QTest::newRow("text animation") << textDocument() << crlf(textLines);

    // Without frames the file keeps its first 12 lines and ends with the frame count: 12 + 1 = 13
    // lines, the same 13 that lineForms expects before it adds 5 per frame.
    DocumentValues noFrames = imageDocument();
    noFrames.frames.clear();
    QTest::newRow("image animation without frames")
        << noFrames << crlf(imageLines.mid(0, 12) << QStringLiteral("0"));
}

void ProjectWriterTest::wholeFiles()
{
    QFETCH(DocumentValues, values);
    QFETCH(QByteArray, golden);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("clip.RIA"));
    writeProjectFile(path, values);
    QCOMPARE(readFile(path), golden);
}

// Each form a value takes in its line; line numbers count from 1.
void ProjectWriterTest::lineForms_data()
{
    QTest::addColumn<DocumentValues>("values");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("expected");

    // Applies one change to a fresh copy of the sample, so a row differs from the sample in the
    // value it names and no row can affect another.
    const auto image = [](auto change) {
        DocumentValues v = imageDocument();
        change(v);
        return v;
    };
    const auto text = [](auto change) {
        DocumentValues v = textDocument();
        change(v);
        return v;
    };

    // The duration line is a digit for the choice, directly followed by the count that belongs to
    // it: 1 continuous, 2 repeat, 3 stop. Repeat with "5" gives "25" and stop with "30" gives
    // "330". The counts of the choices not taken are filled in here to show that they stay out of
    // the line.
    QTest::newRow("continuous, counts typed") << image([](DocumentValues &v) {
        v.duration = DurationChoice::Continuous;
        v.repeatTime = QStringLiteral("7");
        v.stopTime = QStringLiteral("9");
    }) << 8 << "1";
    QTest::newRow("repeat 5") << image([](DocumentValues &v) {
        v.duration = DurationChoice::Repeat;
        v.repeatTime = QStringLiteral("5");
        v.stopTime = QStringLiteral("9");
    }) << 8 << "25";
    QTest::newRow("repeat, empty count") << image([](DocumentValues &v) {
        v.duration = DurationChoice::Repeat;
        v.repeatTime.clear();
    }) << 8 << "2";
    QTest::newRow("stop 30") << image([](DocumentValues &v) {
        v.duration = DurationChoice::Stop;
        v.repeatTime = QStringLiteral("7");
        v.stopTime = QStringLiteral("30");
    }) << 8 << "330";
    QTest::newRow("stop, empty count") << image([](DocumentValues &v) {
        v.duration = DurationChoice::Stop;
        v.stopTime.clear();
    }) << 8 << "3";

    // An entry the box shows saves as that entry, picked or not; any other text as none.
    QTest::newRow("alignment top not picked") << image([](DocumentValues &v) {
        v.alignment = QStringLiteral("top");
        v.alignmentIndex = -1;
    }) << 6 << "0";
    QTest::newRow("alignment entry typed in full") << image([](DocumentValues &v) {
        v.alignment = QStringLiteral("texttop");
        v.alignmentIndex = -1;
    }) << 6 << "7";
    // Entries match by exact case: "top" saves as 0, "TOP" as -1.
    QTest::newRow("alignment entry typed in upper case") << image([](DocumentValues &v) {
        v.alignment = QStringLiteral("TOP");
        v.alignmentIndex = -1;
    }) << 6 << "-1";
    QTest::newRow("alignment typed, no entry") << image([](DocumentValues &v) {
        v.alignment = QStringLiteral("centre");
        v.alignmentIndex = -1;
    }) << 6 << "-1";
    QTest::newRow("alignment empty") << image([](DocumentValues &v) {
        v.alignment.clear();
        v.alignmentIndex = -1;
    }) << 6 << "-1";
    QTest::newRow("alignment first entry")
        << image([](DocumentValues &v) { v.alignmentIndex = 0; }) << 6 << "0";
    QTest::newRow("alignment baseline")
        << image([](DocumentValues &v) { v.alignmentIndex = 8; }) << 6 << "8";

    // 12632256 is 192 * 65536 + 192 * 256 + 192, so silver is written as its plain number even
    // when it stands for a colour nobody chose.
    QTest::newRow("applet colour never chosen")
        << image([](DocumentValues &v) { v.appletBackColor = kSilver; }) << 7 << "12632256";
    QTest::newRow("page colour never chosen")
        << image([](DocumentValues &v) { v.pageBackColor = kSilver; }) << 10 << "12632256";
    QTest::newRow("applet colour black")
        << image([](DocumentValues &v) { v.appletBackColor = kBlack; }) << 7 << "0";
    QTest::newRow("page colour black")
        << image([](DocumentValues &v) { v.pageBackColor = kBlack; }) << 10 << "0";
    QTest::newRow("page colour white")
        << image([](DocumentValues &v) { v.pageBackColor = 16777215; }) << 10 << "16777215";

    QTest::newRow("empty URL") << image([](DocumentValues &v) { v.url.clear(); }) << 9 << "0";
    QTest::newRow("no background image")
        << image([](DocumentValues &v) { v.pageBackImage.clear(); }) << 11 << "none";
    QTest::newRow("frame without sound")
        << image([](DocumentValues &v) { v.frames[0].sound.clear(); }) << 15 << "0";
    QTest::newRow("frame values as typed")
        << image([](DocumentValues &v) { v.frames[2].delay = QStringLiteral(" 12x"); }) << 26
        << " 12x";
    QTest::newRow("width as typed")
        << image([](DocumentValues &v) { v.appletWidth = QStringLiteral("abc"); }) << 2 << "abc";
    QTest::newRow("two frames") << image([](DocumentValues &v) { v.frames.resize(2); }) << 13
                                << "2";

    QTest::newRow("no text sound")
        << text([](DocumentValues &v) { v.textSoundFile.clear(); }) << 14 << "";
    // Bold is 2 and Italic is 3; other texts, including "bold" in lower case and an empty one,
    // fall back to 1.
    QTest::newRow("style Italic") << text([](DocumentValues &v) {
        v.fontStyle = QStringLiteral("Italic");
    }) << 18 << "3";
    QTest::newRow("style Bold") << text([](DocumentValues &v) {
        v.fontStyle = QStringLiteral("Bold");
    }) << 18 << "2";
    QTest::newRow("style bold typed in lower case")
        << text([](DocumentValues &v) { v.fontStyle = QStringLiteral("bold"); }) << 18 << "1";
    QTest::newRow("style Regular")
        << text([](DocumentValues &v) { v.fontStyle = QStringLiteral("Regular"); }) << 18 << "1";
    QTest::newRow("style empty") << text([](DocumentValues &v) { v.fontStyle.clear(); }) << 18
                                 << "1";
    QTest::newRow("font colour black")
        << text([](DocumentValues &v) { v.fontColor = kBlack; }) << 17 << "0";
    // Colours are written as signed 32-bit numbers: 0x80000000 is 2147483648 unsigned, and minus
    // 4294967296 that gives -2147483648.
    QTest::newRow("font colour with the top bit")
        << text([](DocumentValues &v) { v.fontColor = 0x80000000u; }) << 17 << "-2147483648";
    QTest::newRow("multi-colour typed")
        << text([](DocumentValues &v) { v.multiColor = QStringLiteral("Model 9"); }) << 19
        << "Model 9";
    QTest::newRow("ETH unchecked") << text([](DocumentValues &v) { v.eth = false; }) << 22 << "0";
    QTest::newRow("ETV checked") << text([](DocumentValues &v) { v.etv = true; }) << 23 << "1";
}

void ProjectWriterTest::lineForms()
{
    QFETCH(DocumentValues, values);
    QFETCH(int, line);
    QFETCH(QString, expected);
    const QStringList lines = projectLines(values);
    // A text animation has a fixed 23 lines, an image animation 13 plus 5 per frame, so 28 for
    // three frames. Checking the count first also ends the test before lines.at() could reach past
    // the end.
    const int count = values.kind == AnimationKind::Text ? 23 : 13 + 5 * int(values.frames.size());
    QCOMPARE(lines.size(), count);
    QCOMPARE(lines.at(line - 1), expected);
}

// Bytes of the old file would show behind the new text if the file were overwritten without being
// cut, and a helper file left by the save would show in the directory listing.
void ProjectWriterTest::replacesLongerFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("clip.RTA"));
    QVERIFY(writeBytes(path, QByteArray(4000, 'x')));
    writeProjectFile(path, textDocument());
    QCOMPARE(readFile(path), crlf(textLines));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("clip.RTA")});
}

void ProjectWriterTest::closedFolderSavesTheFileInPlace()
{
    // A project in a shared folder the user cannot create files in, the file itself writable.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("shared"));
    QVERIFY(QDir().mkdir(folder));
    const QString path = folder + QStringLiteral("/clip.RTA");
    QVERIFY(writeBytes(path, QByteArray(4000, 'x')));
    // Everybody may list and enter, nobody may write; the write bit is added below just where a
    // step needs it.
    const auto readAndEnter = QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                              QFileDevice::ReadOther | QFileDevice::ExeOwner |
                              QFileDevice::ExeGroup | QFileDevice::ExeOther;
    // A temporary directory is private to its owner. It must be opened for others, because under
    // root the save runs as another user who has to pass through it.
    QVERIFY(QFile::setPermissions(dir.path(), readAndEnter | QFileDevice::WriteOwner));
    QVERIFY(QFile::setPermissions(folder, readAndEnter));
    // The file belongs to the user who runs the test, so the other user needs WriteOther to save
    // into it.
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ReadOther | QFileDevice::WriteOther));
    // As root this runs in a child process, where an exception or a changed variable would not
    // come back. The Error is therefore turned into false inside the lambda, and the result
    // travels as the return value.
    const bool saved = runAsOrdinaryUser([&] {
        try {
            writeProjectFile(path, textDocument());
            return true;
        } catch (const Error &) {
            return false;
        }
    });
    // Given back before the checks, since a failing QVERIFY returns at once and the temporary
    // directory could then not remove its contents.
    QFile::setPermissions(folder, readAndEnter | QFileDevice::WriteOwner);
    QVERIFY(saved);
    QCOMPARE(readFile(path), crlf(textLines));
}

void ProjectWriterTest::failedWriteKeepsOldFile_data()
{
    QTest::addColumn<WriteFailure>("failure");
    QTest::newRow("disk full") << WriteFailure::DiskFull;
    QTest::newRow("directory vanished") << WriteFailure::VanishedDirectory;
    QTest::newRow("directory in the way") << WriteFailure::DirectoryInTheWay;
}

// Every failure ends in the same three checks: an error that names the path, an unchanged
// directory tree and the old project intact.
void ProjectWriterTest::failedWriteKeepsOldFile()
{
    QFETCH(WriteFailure, failure);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString path = dir.filePath(QStringLiteral("clip.RIA"));
    const QByteArray old = "old project\r\n";
    QVERIFY(writeBytes(path, old));
    // The folder "gone" does not exist, so the save has nowhere to put its file.
    if (failure == WriteFailure::VanishedDirectory)
        path = dir.filePath(QStringLiteral("gone/clip.RIA"));
    // The target name belongs to a directory. The file inside keeps it from being removed or
    // replaced as an empty one, and the snapshot notices if it is lost.
    if (failure == WriteFailure::DirectoryInTheWay) {
        path = dir.filePath(QStringLiteral("sub.RIA"));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub.RIA")));
        QVERIFY(writeBytes(path + QStringLiteral("/inside.txt"), old));
    }
    // Taken after the obstacles are in place, so that the later comparison shows the effect of the
    // save alone.
    const QMap<QString, QByteArray> before = snapshot(dir.path());

    QString message;
    {
#ifdef Q_OS_UNIX
        // Lives until the inner block ends, so the limit is gone before the checks read files and
        // write their output.
        std::optional<FileSizeLimit> limit;
        if (failure == WriteFailure::DiskFull) {
            // The old text has 13 bytes, which makes the limit 15: the save can begin writing and
            // then fails partway, the case most likely to leave half a file.
            limit.emplace(rlim_t(old.size() + 2));
            QVERIFY(limit->active());
        }
#else
        if (failure == WriteFailure::DiskFull)
            QSKIP("No way to fill the disk here");
#endif
        try {
            writeProjectFile(path, imageDocument());
        } catch (const Error &error) {
            message = error.message();
        }
    }

    // If nothing was thrown, the message is still empty and this check fails, so a save that
    // silently succeeds or gives up is caught too.
    QVERIFY2(message.contains(QDir::toNativeSeparators(path)), qPrintable(message));
    QCOMPARE(snapshot(dir.path()), before);
    QCOMPARE(readFile(dir.filePath(QStringLiteral("clip.RIA"))), old);
}

QTEST_GUILESS_MAIN(ProjectWriterTest)
#include "tst_projectwriter.moc"
