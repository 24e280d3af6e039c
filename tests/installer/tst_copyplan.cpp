/*
 * Runs the installer's copying on a real directory tree and checks the files it leaves, the
 * progress it reports and the Error it throws when a copy fails. Each run gets its own Sandbox
 * from init(), with a complete medium and an empty installation directory, which a test may damage
 * before it calls runCopies. A RecordingProgress collects the reports, and the medium helpers
 * supply the expected layout and bytes. restoreLongNames works on the medium and has to come
 * before the copying, which looks for the long names.
 */
#include "common/Error.h"
#include "installer/CopyPlan.h"
#include "tests/installer/Medium.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace ruvel;
using namespace ruvel::installer;
using medium::join;

namespace {

// Records what the copying shows, keeping the bar value as the window would.
class RecordingProgress : public CopyProgress
{
public:
    void showCopyPair(const QString &source, const QString &destination) override
    {
        pairs << QStringList{source, destination};
        // Stores the bar as it stands when a row begins, so entry r + 1 is the value that row r
        // left behind.
        barBeforeRow << bar;
    }
    void step() override { bar += 5; }
    void pause(int milliseconds) override { pauses << milliseconds; }
    void fileCopied(const QString &target) override { copied << target; }

    int bar = 0;
    QList<int> barBeforeRow;
    QList<QStringList> pairs;
    QList<int> pauses;
    QStringList copied;
};

// The name a file has on disk, found without regard to case.
QString nameOnDisk(const QString &directory, const QString &name)
{
    // Listing the directory yields the spelling as stored. Asking whether a file exists would
    // accept another letter case on a file system that ignores case.
    for (const QString &entry : QDir(directory).entryList(QDir::Files))
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    return QString();
}

} // namespace

class CopyPlanTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void copies_giveTheInstalledLayoutWithTheSourcesBytes();
    void copies_showEachPairAndAdvanceTheBarRowByRow();
    void copies_replaceAnExistingInstallation();
    void copies_failedUpgradeLeavesTheInstalledProgram();
    void copies_stopAtTheFirstFailure_data();
    void copies_stopAtTheFirstFailure();
    void copies_missingViewerFileStopsAfterTheEditor();
    void copies_refuseToInstallOntoTheMedium_data();
    void copies_refuseToInstallOntoTheMedium();
    void restoreLongNames_data();
    void restoreLongNames();
    void restoreLongNames_thenCopiesFindTheLongNames();

private:
    // Replacing the box destroys the previous one, whose QTemporaryDir removes its directory from
    // disk.
    std::unique_ptr<medium::Sandbox> box_;
};

// Qt Test calls this before each test function and again before each data row, so files removed or
// overwritten by one run cannot affect the next. The installation directory is made here because
// runCopies fails when it is absent.
void CopyPlanTest::init()
{
    box_ = std::make_unique<medium::Sandbox>();
    QVERIFY(box_->prepare(true));
}

void CopyPlanTest::copies_giveTheInstalledLayoutWithTheSourcesBytes()
{
    RecordingProgress progress;
    runCopies(box_->source, box_->install, progress);

    const QStringList expected = medium::installedFiles();
    // Compares the complete list, so a surplus file fails as well as a missing one. The 32 rows
    // bring 9 companions: 4 with the editor, 2 with the first demo page and 1 with each of the
    // three text pages, 41 files in all.
    QCOMPARE(medium::filesBelow(box_->install), expected);
    for (const QString &relative : expected) {
        const QString name = medium::mediumName(relative);
        // The bytes depend on the medium's file name, so Demo/RImageAnim.Html is expected to hold
        // the content made for RImageAnim.html.
        QCOMPARE(readFile(join(box_->install, relative)), medium::contentOf(name));
    }
    // The names are the plan's, not the medium's lower-case page names.
    QCOMPARE(
        nameOnDisk(join(box_->install, QStringLiteral("Demo")), QStringLiteral("rimageanim.html")),
        QStringLiteral("RImageAnim.Html"));
    // The medium's bytes came without the permission to run; the installed editor has it.
    QVERIFY(!QFileInfo(join(box_->source, medium::installedLayout().at(2))).isExecutable());
    QVERIFY(QFileInfo(join(box_->install, medium::installedLayout().at(2))).isExecutable());
    QVERIFY(!QFileInfo(join(box_->install, QStringLiteral("Ruvel.hlp"))).isExecutable());
    // The viewer's launcher can be chosen as a browser location and started.
    QVERIFY(QFileInfo(join(box_->install, QStringLiteral("RuvelViewer"))).isExecutable());
    QVERIFY(!QFileInfo(join(box_->install, QStringLiteral("RuvelViewer.class"))).isExecutable());
    // Only the rows themselves are reported as copied; companion files are installed without a
    // report.
    QCOMPARE(progress.copied.size(), 32);
    QCOMPARE(progress.copied.last(), join(box_->install, QStringLiteral("Demo/Sound/Sound10.au")));
}

void CopyPlanTest::copies_showEachPairAndAdvanceTheBarRowByRow()
{
    RecordingProgress progress;
    runCopies(box_->source, box_->install, progress);

    const QStringList layout = medium::installedLayout();
    QCOMPARE(progress.pairs.size(), layout.size());
    for (int row = 0; row < layout.size(); ++row) {
        const QString name = layout.at(row).section(QLatin1Char('/'), -1);
        // The source is shown in the row's spelling, so the first demo page appears as
        // RImageAnim.Html although the medium has RImageAnim.html.
        QCOMPARE(progress.pairs.at(row),
                 (QStringList{join(box_->source, name), join(box_->install, layout.at(row))}));
    }

    // The bar after each row is what the next row starts with; the last row leaves 90.
    const QList<int> barAfterRow{5,  15, 35, 40, 45, 50, 50, 55, 55, 55, 55, 65, 65, 65, 70, 70,
                                 70, 75, 75, 75, 75, 75, 80, 80, 85, 85, 90, 90, 90, 90, 90, 90};
    // The first entry, taken before any step, is dropped and the final bar is added, which gives
    // one value for each of the 32 rows. A row may make several steps or none: row 2 goes from 15
    // to 35, which is four steps of 5.
    QList<int> observed = progress.barBeforeRow.mid(1);
    observed << progress.bar;
    QCOMPARE(observed, barAfterRow);
    QCOMPARE(progress.pauses, (QList<int>{1000, 1000, 1000, 500, 500, 500}));
}

void CopyPlanTest::copies_replaceAnExistingInstallation()
{
    RecordingProgress first;
    runCopies(box_->source, box_->install, first);

    // Old files everywhere; the program file is a symbolic link that must not be written through,
    // as the old program is deleted before the new one is copied.
    const QString program = platform::executableName(QStringLiteral("Ruvel"));
    // Overwriting every row's file first means that matching bytes afterwards can only come from
    // the second run.
    for (const QString &relative : medium::installedLayout())
        QVERIFY(writeBytes(join(box_->install, relative), "old"));
    const QString keep = join(box_->path(), QStringLiteral("keep"));
    // The name has to be free before the link is made, since QFile::link does not replace an
    // existing file.
    QVERIFY(QFile::remove(join(box_->install, program)));
    QVERIFY(writeBytes(keep, "old program"));
    QVERIFY(QFile::link(keep, join(box_->install, program)));

    RecordingProgress second;
    runCopies(box_->source, box_->install, second);
    for (const QString &relative : medium::installedLayout())
        QCOMPARE(readFile(join(box_->install, relative)),
                 medium::contentOf(medium::mediumName(relative)));
    // Both checks are needed: the link must have become a plain file, and its former target must
    // still hold the old bytes. Copying through the link would install the right content but
    // destroy `keep`.
    QVERIFY(!QFileInfo(join(box_->install, program)).isSymLink());
    QCOMPARE(readFile(keep), QByteArray("old program"));
}

void CopyPlanTest::copies_failedUpgradeLeavesTheInstalledProgram()
{
    if (!QFileInfo::exists(QStringLiteral("/proc/self/mem")))
        QSKIP("needs a file whose reading fails");
    RecordingProgress first;
    runCopies(box_->source, box_->install, first);
    const QString program = platform::executableName(QStringLiteral("Ruvel"));
    const QByteArray installed = readFile(join(box_->install, program));

    // The new program cannot be read to its end, as when the disk fills or the medium fails.
    QVERIFY(QFile::remove(join(box_->source, program)));
    // This file can be opened, but reading it from the start fails. The error therefore comes
    // after the source has been opened, a later point than a missing file reaches.
    QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), join(box_->source, program)));
    RecordingProgress second;
    QString message;
    try {
        runCopies(box_->source, box_->install, second);
    } catch (const Error &error) {
        message = error.message();
    }
    QVERIFY2(message.startsWith("Cannot read file " + join(box_->source, program) + ": "),
             qPrintable(message));
    // Some reason must follow the colon. Its wording depends on the system, so only its presence
    // is checked.
    QVERIFY(message.size() >
            QString("Cannot read file " + join(box_->source, program) + ": ").size());
    // The installed editor is whole and still startable; no partial copy is left beside it.
    QCOMPARE(readFile(join(box_->install, program)), installed);
    QVERIFY(QFileInfo(join(box_->install, program)).isExecutable());
    // The list must be the same as after the first run, which also rules out a leftover temporary
    // file under another name.
    QCOMPARE(medium::filesBelow(box_->install), medium::installedFiles());
}

void CopyPlanTest::copies_stopAtTheFirstFailure_data()
{
    QTest::addColumn<QString>("missing");   // medium file removed, or empty
    QTest::addColumn<bool>("noInstallDir"); // the installation directory does not exist
    QTest::addColumn<int>("failingRow");    // 0-based
    QTest::addColumn<bool>("openMessage");

    QTest::newRow("first file") << "RImageAnim.class" << false << 0 << true;
    QTest::newRow("help file") << "Ruvel.hlp" << false << 3 << true;
    QTest::newRow("first demo page") << "RImageAnim.html" << false << 6 << true;
    // Twelve rows precede the images, so Image1.gif is row 12 and Image4.gif row 15. The sounds
    // start at row 22, which puts Sound10.au at row 31.
    QTest::newRow("an image") << "Image4.gif" << false << 15 << true;
    QTest::newRow("last sound") << "Sound10.au" << false << 31 << true;
    // The source can be opened here and the target cannot be created, hence the other message.
    QTest::newRow("no installation directory") << "" << true << 0 << false;
}

void CopyPlanTest::copies_stopAtTheFirstFailure()
{
    QFETCH(QString, missing);
    QFETCH(bool, noInstallDir);
    QFETCH(int, failingRow);
    QFETCH(bool, openMessage);

    if (!missing.isEmpty())
        QVERIFY(QFile::remove(join(box_->source, missing)));
    if (noInstallDir)
        QVERIFY(QDir(box_->install).removeRecursively());

    const QStringList layout = medium::installedLayout();
    const QString failing = layout.at(failingRow);
    RecordingProgress progress;
    QString message;
    try {
        runCopies(box_->source, box_->install, progress);
    } catch (const Error &error) {
        message = error.message();
    }
    // An open failure names the source in the flat medium, while a create failure names the full
    // target with its subdirectory.
    const QString expected =
        openMessage ? QStringLiteral("Cannot open file ") +
                          join(box_->source, failing.section(QLatin1Char('/'), -1))
                    : QStringLiteral("Cannot create file ") + join(box_->install, failing);
    QCOMPARE(message, expected);

    // The failing pair is the last one shown; nothing after it was copied.
    QCOMPARE(progress.pairs.size(), failingRow + 1);
    QCOMPARE(progress.pairs.last().at(1), join(box_->install, failing));
    // A pair is shown before its copy starts and reported as copied only after it succeeds. With
    // the help file missing, at row 3, four pairs are shown and three files are copied.
    QCOMPARE(progress.copied.size(), failingRow);
    // The companions of the finished rows count too, so a failure at row 3 still leaves the viewer
    // files and the player. Without an installation directory both lists are empty.
    QCOMPARE(medium::filesBelow(box_->install), medium::installedFiles(failingRow));
}

void CopyPlanTest::copies_missingViewerFileStopsAfterTheEditor()
{
    QVERIFY(QFile::remove(join(box_->source, QStringLiteral("RuvelViewer.class"))));
    RecordingProgress progress;
    QString message;
    try {
        runCopies(box_->source, box_->install, progress);
    } catch (const Error &error) {
        message = error.message();
    }
    QCOMPARE(message,
             "Cannot open file " + join(box_->source, QStringLiteral("RuvelViewer.class")));
    // The editor's pair is the last one shown; the launcher before the missing class is there.
    QCOMPARE(progress.pairs.size(), 3);
    // The launcher is copied ahead of the missing class; the remaining viewer file and the player
    // come later and must be absent.
    QStringList expected = medium::installedLayout().mid(0, 3) << QStringLiteral("RuvelViewer");
    expected.sort();
    QCOMPARE(medium::filesBelow(box_->install), expected);
}

void CopyPlanTest::copies_refuseToInstallOntoTheMedium_data()
{
    QTest::addColumn<bool>("throughLink");
    QTest::newRow("same path") << false;
    QTest::newRow("through a link") << true;
}

void CopyPlanTest::copies_refuseToInstallOntoTheMedium()
{
    QFETCH(bool, throughLink);
    QString install = box_->source;
    if (throughLink) {
        install = join(box_->path(), QStringLiteral("link"));
        // The link gives the same directory a second path, so comparing the two paths as text
        // would not notice that source and target are one file.
        QVERIFY(QFile::link(box_->source, install));
    }
    RecordingProgress progress;
    QString message;
    try {
        runCopies(box_->source, install, progress);
    } catch (const Error &error) {
        message = error.message();
    }
    QCOMPARE(message, QStringLiteral("Cannot copy file %1 onto itself")
                          .arg(join(box_->source, QStringLiteral("RImageAnim.class"))));
    // The medium is untouched.
    for (const QString &relative : medium::installedLayout()) {
        const QString name = medium::mediumName(relative);
        // Opening a file for writing as its own copy target would empty it before it was read, so
        // the refusal has to come before the target is touched.
        QCOMPARE(readFile(join(box_->source, name)), medium::contentOf(name));
    }
    QVERIFY(progress.copied.isEmpty());
}

void CopyPlanTest::restoreLongNames_data()
{
    QTest::addColumn<QStringList>("present"); // files on the medium before
    QTest::addColumn<QStringList>("after");   // files on the medium after, sorted
    // Each file is written with its own name as content, so its bytes still tell where it came
    // from after a rename. Entry i belongs to entry i of `after`.
    QTest::addColumn<QStringList>("origins"); // the name each of them was written under

    const QStringList shortNames{"Rimage~1.cla", "Rtexta~1.cla", "Rimage~1.htm",
                                 "Rtexta~2.htm", "Rtexta~3.htm", "Rtexta~4.htm"};
    // The text pages are shifted by one: Rtexta~2.htm becomes RTextAnim1.html, and Rtexta~4.htm
    // becomes RTextAnim3.html.
    QTest::newRow("all short names")
        << shortNames << QStringList{"RImageAnim.class", "RImageAnim.html", "RTextAnim.class",
                                     "RTextAnim1.html",  "RTextAnim2.html", "RTextAnim3.html"}
        << QStringList{"Rimage~1.cla", "Rimage~1.htm", "Rtexta~1.cla",
                       "Rtexta~2.htm", "Rtexta~3.htm", "Rtexta~4.htm"};
    QTest::newRow("upper-case short name")
        << QStringList{"RIMAGE~1.CLA"} << QStringList{"RImageAnim.class"}
        << QStringList{"RIMAGE~1.CLA"};
    // An existing long name is never overwritten: both files stay, each with its own bytes.
    QTest::newRow("long name already there") << QStringList{"Rtexta~1.cla", "RTextAnim.class"}
                                             << QStringList{"RTextAnim.class", "Rtexta~1.cla"}
                                             << QStringList{"RTextAnim.class", "Rtexta~1.cla"};
    // A long name in another letter case also blocks the rename, so the medium does not end up
    // with two spellings of one page.
    QTest::newRow("long name there in another case")
        << QStringList{"Rtexta~2.htm", "RTextAnim1.Html"}
        << QStringList{"RTextAnim1.Html", "Rtexta~2.htm"}
        << QStringList{"RTextAnim1.Html", "Rtexta~2.htm"};
    // Only the known short names are renamed; Rtexta~5.htm has the same form but no long name to
    // go with it.
    QTest::newRow("other files stay")
        << QStringList{"Rtexta~5.htm", "Image1.gif"} << QStringList{"Image1.gif", "Rtexta~5.htm"}
        << QStringList{"Image1.gif", "Rtexta~5.htm"};
}

void CopyPlanTest::restoreLongNames()
{
    QFETCH(QStringList, present);
    QFETCH(QStringList, after);
    QFETCH(QStringList, origins);

    const QString dir = join(box_->path(), QStringLiteral("short"));
    QVERIFY(QDir().mkdir(dir));
    for (const QString &name : present)
        QVERIFY(writeBytes(join(dir, name), name.toLatin1()));

    // Qualified because the test method of the same name hides the installer's function inside
    // this class.
    installer::restoreLongNames(dir);

    QCOMPARE(medium::filesBelow(dir), after);
    for (int i = 0; i < after.size(); ++i)
        QCOMPARE(readFile(join(dir, after.at(i))), origins.at(i).toLatin1());
}

void CopyPlanTest::restoreLongNames_thenCopiesFindTheLongNames()
{
    const QList<QPair<QString, QString>> renames{
        {"RImageAnim.class", "Rimage~1.cla"}, {"RTextAnim.class", "Rtexta~1.cla"},
        {"RImageAnim.html", "Rimage~1.htm"},  {"RTextAnim1.html", "Rtexta~2.htm"},
        {"RTextAnim2.html", "Rtexta~3.htm"},  {"RTextAnim3.html", "Rtexta~4.htm"}};
    // Turns the complete medium into one with short names. The content stays that of the long
    // names, so the later comparison also proves that each file got its right name back.
    for (const auto &[longName, shortName] : renames)
        QVERIFY(QFile::rename(join(box_->source, longName), join(box_->source, shortName)));

    installer::restoreLongNames(box_->source);
    RecordingProgress progress;
    runCopies(box_->source, box_->install, progress);

    for (const QString &relative : medium::installedLayout())
        QCOMPARE(readFile(join(box_->install, relative)),
                 medium::contentOf(medium::mediumName(relative)));
}

QTEST_GUILESS_MAIN(CopyPlanTest)
#include "tst_copyplan.moc"
