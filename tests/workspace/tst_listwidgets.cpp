/*
 * Tests the drive box, the directory list and the file list on their own, without the dialog that
 * combines them. Directory tests work on real temporary directories, some of which play the part
 * of drives. A signal spy is attached after the setup steps, so its count covers only the action
 * under test. Expected paths go through native(), since the widgets accept forward slashes but
 * report the platform's separators. The process's current directory influences where the widgets
 * go, so it is saved and restored around each test.
 */
#include "common/ui/DirectoryListBox.h"
#include "common/ui/DriveComboBox.h"
#include "common/ui/FileListBox.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace ruvel::ui;

namespace {

// Turns forward slashes into the platform's separators; where these are the same, the path is
// unchanged.
QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Creates missing parents too, so "w/sub/inner" needs one entry. The function returns void because
// QVERIFY leaves it with a plain return when a check fails.
void makeDirs(const QString &base, const QStringList &relative)
{
    for (const QString &r : relative)
        QVERIFY(QDir(base).mkpath(r));
}

// Leaves an empty file behind; it is closed when the QFile goes out of scope.
void makeFile(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

// Returns the entries in display order, so comparing the result checks the sorting as well.
QStringList texts(const QListWidget &list)
{
    QStringList result;
    for (int i = 0; i < list.count(); ++i)
        result << list.item(i)->text();
    return result;
}

// The part of the directory list below the chain from the root to `dir`.
QStringList entriesBelowChain(const DirectoryListBox &list)
{
    // The flag is tested before it is set, so the directory's own entry is left out. With the rows
    // "/", "tmp", "w", "sub" and the list on "w", the result is "sub" alone. It is empty when
    // there are no subdirectories.
    QStringList result;
    bool below = false;
    for (int i = 0; i < list.count(); ++i) {
        if (below)
            result << list.item(i)->text();
        if (list.item(i)->data(DirectoryListBox::PathRole).toString() == list.directory())
            below = true;
    }
    return result;
}

} // namespace

// Qt Test calls the private slots in order, with init() and cleanup() around each test and each
// data row.
class ListWidgetsTest : public QObject
{
    Q_OBJECT

private slots:
    // The directory is restored even when a check fails; otherwise later tests could start in a
    // temporary directory that is already gone.
    void init() { savedCurrent_ = QDir::currentPath(); }
    void cleanup() { QDir::setCurrent(savedCurrent_); }

    void driveComboBox_setDrive_signalsOnlyChanges_data();
    void driveComboBox_setDrive_signalsOnlyChanges();
    void driveComboBox_setRoots_keepsSelection();
    void driveComboBox_startsOnCurrentDrive();

    void directoryListBox_showsChainThenSubdirectories();
    void directoryListBox_opensEntry();
    void directoryListBox_refusesMissingDirectory();
    void directoryListBox_rootHasItsSeparator();
    void directoryListBox_setDrive_data();
    void directoryListBox_setDrive();
    void directoryListBox_setDrive_returnsAfterLeavingByNavigation();
    void directoryListBox_rereadTree_showsNewDirectory();

    void fileListBox_listsFilesOnly();

private:
    QString savedCurrent_;
};

// The box starts on "/" with two roots. Picking "/" again gives no signal, a trailing separator is
// dropped before comparing and storing, and an unknown root is added to the list, which raises the
// count from 2 to 3. The roots are only names here; no directory is made for them.
void ListWidgetsTest::driveComboBox_setDrive_signalsOnlyChanges_data()
{
    QTest::addColumn<QString>("pick");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<int>("signalCount");
    QTest::addColumn<int>("count");
    QTest::newRow("same root") << "/"
                               << "/" << 0 << 2;
    QTest::newRow("other root") << "/mnt/b"
                                << "/mnt/b" << 1 << 2;
    QTest::newRow("trailing separator") << "/mnt/b/"
                                        << "/mnt/b" << 1 << 2;
    QTest::newRow("root not offered yet") << "/mnt/c"
                                          << "/mnt/c" << 1 << 3;
}

// Applies one pick to a prepared box and checks the selection, the number of signals and the
// number of entries.
void ListWidgetsTest::driveComboBox_setDrive_signalsOnlyChanges()
{
    QFETCH(QString, pick);
    QFETCH(QString, selected);
    QFETCH(int, signalCount);
    QFETCH(int, count);
    DriveComboBox box;
    box.setRoots({QStringLiteral("/"), QStringLiteral("/mnt/b")});
    box.setDrive(QStringLiteral("/"));
    // Attached after the starting drive is chosen, so that setting it is not counted.
    QSignalSpy spy(&box, &DriveComboBox::driveChanged);
    box.setDrive(native(pick));
    QCOMPARE(box.drive(), native(selected));
    // These roots have no drive letter, and the whole root is returned in its place.
    QCOMPARE(box.driveLetter(), native(selected));
    QCOMPARE(spy.count(), signalCount);
    QCOMPARE(box.count(), count);
}

// Replacing the roots keeps the selected drive if it is still offered and then gives no signal. If
// it is gone, the selection changes, and that is signalled.
void ListWidgetsTest::driveComboBox_setRoots_keepsSelection()
{
    DriveComboBox box;
    box.setRoots({QStringLiteral("/"), QStringLiteral("/a")});
    box.setDrive(QStringLiteral("/a"));
    QSignalSpy spy(&box, &DriveComboBox::driveChanged);

    box.setRoots({QStringLiteral("/"), QStringLiteral("/a"), QStringLiteral("/b")});
    QCOMPARE(box.drive(), QStringLiteral("/a"));
    QCOMPARE(spy.count(), 0);

    // "/a" is missing from the new roots, so the box falls back to "/" and signals once.
    box.setRoots({QStringLiteral("/"), QStringLiteral("/b")});
    QCOMPARE(box.drive(), QStringLiteral("/"));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(box.roots(), QStringList({QStringLiteral("/"), QStringLiteral("/b")}));

    // A user's pick signals once, also when it picks the drive already selected.
    box.setCurrentIndex(1);
    // Qt emits activated() only for a user's choice, not for setCurrentIndex(), so the test emits
    // it by hand. The index change and this signal together raise the count by one, from 1 to 2.
    emit box.activated(1);
    QCOMPARE(spy.count(), 2);
    emit box.activated(1);
    QCOMPARE(spy.count(), 3);
}

// The current directory is changed before the box is built, because the box takes its first
// selection from it.
void ListWidgetsTest::driveComboBox_startsOnCurrentDrive()
{
    QTemporaryDir temp;
    QVERIFY(QDir::setCurrent(temp.path()));
    const DriveComboBox box;
    QCOMPARE(box.drive(), DriveComboBox::rootOf(temp.path()));
    // The temporary path uses forward slashes, so the drive is converted back before the prefix
    // check.
    QVERIFY(temp.path().startsWith(QDir::fromNativeSeparators(box.drive())));
}

void ListWidgetsTest::directoryListBox_showsChainThenSubdirectories()
{
    QTemporaryDir temp;
    makeDirs(temp.path(), {QStringLiteral("w/beta"), QStringLiteral("w/Alpha"),
                           QStringLiteral("w/gamma/deeper")});
    makeFile(temp.filePath(QStringLiteral("w/file.txt")));
    DirectoryListBox list;
    QVERIFY(list.setDirectory(temp.filePath(QStringLiteral("w"))));
    QCOMPARE(list.directory(), native(temp.filePath(QStringLiteral("w"))));

    // From the root down: every ancestor, the directory itself, then its subdirectories.
    const QStringList parts =
        QDir::fromNativeSeparators(list.directory()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // The root is added by hand because splitting with SkipEmptyParts drops the empty text before
    // the first separator.
    QStringList expected{QDir::toNativeSeparators(QDir::rootPath())};
    expected += parts;
    expected << QStringLiteral("Alpha") << QStringLiteral("beta") << QStringLiteral("gamma");
    QCOMPARE(texts(list), expected);

    // The chain is indented one level per step; subdirectories one deeper than the directory.
    const int chainLength = int(parts.size()) + 1;
    // For /tmp/t/w there are three parts, so chainLength is 4. Rows 0 to 3 hold "/", "tmp", "t"
    // and "w" at levels 0 to 3, and the subdirectories in rows 4 to 6 all have level 4, which is
    // what the minimum gives.
    for (int i = 0; i < list.count(); ++i)
        QCOMPARE(list.item(i)->data(DirectoryListBox::LevelRole).toInt(), std::min(i, chainLength));
    QCOMPARE(list.currentItem()->text(), QStringLiteral("w"));
    // The visible text is only the last name; the full path is kept in PathRole.
    QCOMPARE(list.item(list.count() - 1)->data(DirectoryListBox::PathRole).toString(),
             native(temp.filePath(QStringLiteral("w/gamma"))));
}

// Goes down by keyboard, back up through the chain, and then opens the current entry. Only real
// moves may raise the signal count.
void ListWidgetsTest::directoryListBox_opensEntry()
{
    QTemporaryDir temp;
    makeDirs(temp.path(), {QStringLiteral("w/sub/inner")});
    DirectoryListBox list;
    QVERIFY(list.setDirectory(temp.filePath(QStringLiteral("w"))));
    QSignalSpy spy(&list, &DirectoryListBox::directoryChanged);

    // Enter on a subdirectory moves down into it.
    list.setCurrentRow(list.count() - 1);
    QTest::keyClick(list.viewport(), Qt::Key_Return);
    QCOMPARE(list.directory(), native(temp.filePath(QStringLiteral("w/sub"))));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(entriesBelowChain(list), QStringList{QStringLiteral("inner")});

    // Opening an entry of the chain moves back up.
    for (int i = 0; i < list.count(); ++i)
        if (list.item(i)->text() == QLatin1String("w"))
            emit list.itemActivated(list.item(i));
    // The list is refilled while the loop runs. "w" keeps its row because the chain above it is
    // the same, so the loop goes on below it and opens nothing more.
    QCOMPARE(list.directory(), native(temp.filePath(QStringLiteral("w"))));
    QCOMPARE(spy.count(), 2);

    // Opening the directory it is in changes nothing.
    emit list.itemActivated(list.currentItem());
    QCOMPARE(spy.count(), 2);
}

// A missing path, a plain file and an empty string are each refused with false, leaving the
// directory unchanged and sending no signal.
void ListWidgetsTest::directoryListBox_refusesMissingDirectory()
{
    QTemporaryDir temp;
    makeFile(temp.filePath(QStringLiteral("plain")));
    DirectoryListBox list;
    QVERIFY(list.setDirectory(temp.path()));
    QSignalSpy spy(&list, &DirectoryListBox::directoryChanged);
    QVERIFY(!list.setDirectory(temp.filePath(QStringLiteral("missing"))));
    QVERIFY(!list.setDirectory(temp.filePath(QStringLiteral("plain"))));
    QVERIFY(!list.setDirectory(QString()));
    QCOMPARE(list.directory(), native(temp.path()));
    QCOMPARE(spy.count(), 0);
}

// The root is the one chain entry whose text includes the separator, as nothing would be left of
// "/" without it. It is at level 0, with no indentation.
void ListWidgetsTest::directoryListBox_rootHasItsSeparator()
{
    DirectoryListBox list;
    QVERIFY(list.setDirectory(QDir::rootPath()));
    QCOMPARE(list.directory(), native(QDir::rootPath()));
    QCOMPARE(list.item(0)->text(), native(QDir::rootPath()));
    QCOMPARE(list.item(0)->data(DirectoryListBox::LevelRole).toInt(), 0);
}

void ListWidgetsTest::directoryListBox_setDrive_data()
{
    // Roots are stood in for by directories of a temporary folder.
    QTest::addColumn<QString>("currentDir");   // the process's current directory
    QTest::addColumn<QString>("visitedOnR1");  // where the list went on r1 before leaving it
    QTest::addColumn<QString>("expectedOnR2"); // where setDrive(r2) goes
    QTest::addColumn<QString>("expectedBack"); // where setDrive(r1) goes afterwards
    // No current directory is set and r2 has not been visited, so the list opens at the top of r2.
    // Going back finds the remembered r1/a.
    QTest::newRow("current dir elsewhere") << ""
                                           << "r1/a"
                                           << "r2"
                                           << "r1/a";
    // r2 has not been visited either, but the current directory lies on it, so the list goes to
    // r2/x instead of the top.
    QTest::newRow("current dir on the root") << "r2/x"
                                             << "r1/a"
                                             << "r2/x"
                                             << "r1/a";
    // The remembered r1/gone no longer exists on the way back. The list then uses the current
    // directory r1/b, which lies on that drive, and not r1 itself.
    QTest::newRow("remembered dir removed") << "r1/b"
                                            << "r1/gone"
                                            << "r2"
                                            << "r1/b";
}

// Visits a directory on r1, changes to r2 and returns, checking where the list lands each time.
void ListWidgetsTest::directoryListBox_setDrive()
{
    QFETCH(QString, currentDir);
    QFETCH(QString, visitedOnR1);
    QFETCH(QString, expectedOnR2);
    QFETCH(QString, expectedBack);
    QTemporaryDir temp;
    makeDirs(temp.path(), {QStringLiteral("r1/a"), QStringLiteral("r1/b"),
                           QStringLiteral("r1/gone"), QStringLiteral("r2/x")});
    if (!currentDir.isEmpty())
        QVERIFY(QDir::setCurrent(temp.filePath(currentDir)));
    const QString r1 = native(temp.filePath(QStringLiteral("r1")));
    const QString r2 = native(temp.filePath(QStringLiteral("r2")));

    DirectoryListBox list;
    // Makes r1 the list's drive first, so that the directory opened next is remembered for r1.
    list.setDrive(r1);
    QVERIFY(list.setDirectory(temp.filePath(visitedOnR1)));
    QSignalSpy spy(&list, &DirectoryListBox::directoryChanged);
    list.setDrive(r2);
    QCOMPARE(list.directory(), native(temp.filePath(expectedOnR2)));
    // The change of drive gives one signal, for the directory where the list ends up.
    QCOMPARE(spy.count(), 1);

    // Removed only after the list has moved to r2, so the list still remembers a directory that
    // has since disappeared.
    if (visitedOnR1 == QLatin1String("r1/gone"))
        QVERIFY(QDir(temp.filePath(visitedOnR1)).removeRecursively());
    list.setDrive(r1);
    QCOMPARE(list.directory(), native(temp.filePath(expectedBack)));
}

void ListWidgetsTest::directoryListBox_setDrive_returnsAfterLeavingByNavigation()
{
    // Where volumes are mounted inside one tree, opening entries can lead off a drive; picking
    // the drive again goes back to where the list was on it.
    QTemporaryDir temp;
    makeDirs(temp.path(), {QStringLiteral("r1/a"), QStringLiteral("elsewhere")});
    DirectoryListBox list;
    list.setDrive(native(temp.filePath(QStringLiteral("r1"))));
    QVERIFY(list.setDirectory(temp.filePath(QStringLiteral("r1/a"))));
    // "elsewhere" is not below r1, so it must not replace r1/a as the place remembered for that
    // drive.
    QVERIFY(list.setDirectory(temp.filePath(QStringLiteral("elsewhere"))));
    // The same drive is set a second time with no other drive in between. The list must still
    // move, because it is no longer on r1.
    list.setDrive(native(temp.filePath(QStringLiteral("r1"))));
    QCOMPARE(list.directory(), native(temp.filePath(QStringLiteral("r1/a"))));
}

// The list does not watch the disk. The check repeated after creating "later" shows that the entry
// is absent until rereadTree() is called.
void ListWidgetsTest::directoryListBox_rereadTree_showsNewDirectory()
{
    QTemporaryDir temp;
    DirectoryListBox list;
    QVERIFY(list.setDirectory(temp.path()));
    QCOMPARE(entriesBelowChain(list), QStringList());
    makeDirs(temp.path(), {QStringLiteral("later")});
    QCOMPARE(entriesBelowChain(list), QStringList());
    list.rereadTree();
    QCOMPARE(entriesBelowChain(list), QStringList{QStringLiteral("later")});
}

// Files are listed by name, in gray and with an icon, and the subdirectory is left out.
void ListWidgetsTest::fileListBox_listsFilesOnly()
{
    QTemporaryDir temp;
    makeDirs(temp.path(), {QStringLiteral("subdir")});
    makeFile(temp.filePath(QStringLiteral("b.gif")));
    makeFile(temp.filePath(QStringLiteral("A.au")));
    FileListBox list;
    list.setDirectory(native(temp.path()));
    QCOMPARE(list.directory(), native(temp.path()));
    QCOMPARE(texts(list), QStringList({QStringLiteral("A.au"), QStringLiteral("b.gif")}));
    QCOMPARE(list.selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(list.item(0)->foreground().color(), QColor(128, 128, 128));
    QVERIFY(!list.item(0)->icon().isNull());

    // Changing to an empty directory must clear the earlier entries, not add to them. The path is
    // passed with forward slashes this time.
    list.setDirectory(temp.filePath(QStringLiteral("subdir")));
    QCOMPARE(list.count(), 0);
}

// Supplies main() with the application object the widgets need; the moc output follows because the
// test class is defined in this .cpp file.
QTEST_MAIN(ListWidgetsTest)
#include "tst_listwidgets.moc"
