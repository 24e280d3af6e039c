#include "common/platform/Platform.h"
#include "common/ui/DirectoryListBox.h"
#include "common/ui/DriveComboBox.h"
#include "common/ui/FileListBox.h"
#include "common/ui/testing/FakeServices.h"
#include "editor/workspace/TDialogForm1.h"
#include "tests/support/Controls.h"
#include "tests/support/TestFiles.h"
#include "tests/workspace/FakeEditorHost.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace ruvel;
using ruvel::ui::testing::FakeServices;

namespace {

// The length is passed because the data holds a zero byte, where a plain C string would end: 12
// characters of text, 2 for the line break and 4 more bytes make 18. The line break, the zero and
// the bytes above 0x7f would expose a copy made in text mode or through a string.
const QByteArray kImageClass("image applet\r\n\x00\x01\xfe\xff", 18);
// 11 characters of text and 2 more bytes make 13. The content differs from the image class, so
// comparing the bytes also shows which of the two was copied.
const QByteArray kTextClass("text applet\x00\x7f", 13);

// The dialog and its lists report paths with the platform's separators, so expected paths are
// converted before they are compared as text.
QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Collects the entries in display order, so a comparison with the result also checks sorting and
// that nothing extra is listed.
QStringList texts(const QListWidget &list)
{
    QStringList result;
    for (int i = 0; i < list.count(); ++i)
        result << list.item(i)->text();
    return result;
}

// Each test's world: a program directory with the two applet classes, a current directory
// the dialog starts in, the fakes and an editor stand-in whose state the dialog changes.
struct World
{
    // Declared first and so destroyed last: the directory tree is removed only after the host, its
    // window and the fakes are gone.
    QTemporaryDir temp;
    QString base;
    QString program; // ends with the separator
    QString work;
    FakeServices fakes;
    FakeEditorHost host;

    // Builds the tree before anything uses it: the class files need "prog" to exist, and
    // setCurrent() needs "work".
    World()
    {
        // The temporary path may run through a symbolic link. The process's current directory can
        // come back with links resolved, so the expected paths are built from the resolved form
        // too; otherwise the text comparisons could fail on the same directory.
        base = QFileInfo(temp.path()).canonicalFilePath();
        QDir(base).mkpath(QStringLiteral("prog"));
        QDir(base).mkpath(QStringLiteral("work/sub"));
        program = native(base + QStringLiteral("/prog/"));
        work = native(base + QStringLiteral("/work"));
        // Plain concatenation works because `program` ends with the separator. The missing-class
        // test relies on the same rule for its expected message.
        writeFile(program + QStringLiteral("RImageAnim.class"), kImageClass);
        writeFile(program + QStringLiteral("RTextAnim.class"), kTextClass);
        writeFile(work + QStringLiteral("/page.html"), "x");
        // Changes the whole process, not just this object; the test class's cleanup() puts the old
        // directory back.
        QDir::setCurrent(work);
        // A marker value: leaving_withoutOk() checks that it is still there, which shows that the
        // dialog did not write a directory to the host.
        host.directory = QStringLiteral("previous");
    }

    // Takes a path with forward slashes, relative to the temporary folder. "work/sub" becomes
    // base, separator, "work", separator, "sub". The target need not exist, which the tests for
    // new and missing directories use.
    QString path(const QString &relative) const
    {
        return native(base + QLatin1Char('/') + relative);
    }

    // What a New command does: hold its button down, then open the dialog.
    QPointer<TDialogForm1> open(AnimationKind kind)
    {
        // The kind is not an argument of the call below; it reaches the dialog only through the
        // host's two button flags. Both are assigned so that exactly one is down, and this has to
        // happen before the dialog opens.
        host.imageDown = kind == AnimationKind::Image;
        host.textDown = kind == AnimationKind::Text;
        host.window.show();
        // The dialog is parented to the host's window. The caller gets a QPointer, which turns
        // null once the dialog is deleted, so a test can look at it after closing without touching
        // freed memory.
        return openOutputDirectoryDialog(host, &host.window, program, fakes.services(),
                                         QStringLiteral("Select Directory - New Image Animation"));
    }
};

// A widget removed with deleteLater() lives on until its deferred delete event is handled, and no
// event loop does that between two statements of a test. Sending those events by hand makes the
// answer definite: true if the dialog has been deleted, false if nothing asked for it.
bool isGone(QPointer<TDialogForm1> &dialog)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return dialog.isNull();
}

} // namespace

// Qt Test runs the private slots as tests in the order declared. A slot ending in _data is not a
// test itself: it fills the table for the test of the same name, which then runs once per row.
class DirectoryDialogTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and each data row, ahead of the World that changes the current
    // directory.
    void init() { savedCurrent_ = QDir::currentPath(); }
    // Runs after a failed check as well. Without it the process would stay in a temporary
    // directory that has been removed, and the next test would save that path as its starting
    // point.
    void cleanup() { QDir::setCurrent(savedCurrent_); }

    void opens_onCurrentDirectoryWithEditorDisabled();
    void controls_data();
    void controls();
    void folderPath_enablingRules_data();
    void folderPath_enablingRules();
    void directoryList_openingEntryUpdatesPathAndFiles();
    void directoryList_reachingTypedPathEnablesOk();
    void createDir_data();
    void createDir();
    void ok_preparesWorkspace_data();
    void ok_preparesWorkspace();
    void ok_missingClassFileKeepsDialogOpen();
    void leaving_withoutOk_data();
    void leaving_withoutOk();
    void drive_notReady();
    void drive_ready_movesLists();

private:
    // Holds a value only between init() and cleanup() of the same test.
    QString savedCurrent_;
};

// Checks the state right after opening, before any input, which the other tests take as their
// starting point.
void DirectoryDialogTest::opens_onCurrentDirectoryWithEditorDisabled()
{
    World w;
    QPointer<TDialogForm1> dialog = w.open(AnimationKind::Image);
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Select Directory - New Image Animation"));
    QVERIFY(dialog->isVisible());
    // The dialog is not modal, so Qt does not block the editor window by itself; the
    // setEditorEnabled(0) call checked below does that job.
    QVERIFY(!dialog->isModal());
    QCOMPARE(dialog->parentWidget(), &w.host.window);
    QVERIFY(dialog->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(dialog->size(), QSize(355, 292));
    // Equal minimum and maximum sizes mean that the user can't resize the dialog, so the fixed
    // control positions stay valid.
    QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
    // Comparing the whole list also shows that opening makes no other recorded call on the host.
    QCOMPARE(w.host.calls, QStringList{QStringLiteral("setEditorEnabled(0)")});

    // Path text, directory list, drive box and file list must all start from the same directory.
    // The file list shows page.html but not the subdirectory "sub".
    QCOMPARE(control<QLineEdit>(dialog, "FolderPath")->text(), w.work);
    QCOMPARE(control<ui::DirectoryListBox>(dialog, "DirectoryListBox1")->directory(), w.work);
    QCOMPARE(control<ui::DriveComboBox>(dialog, "DriveComboBox1")->drive(),
             ui::DriveComboBox::rootOf(w.work));
    QCOMPARE(texts(*control<ui::FileListBox>(dialog, "FileListBox1")),
             QStringList{QStringLiteral("page.html")});
    // The path text equals the list's directory, so it can be accepted and there is nothing to
    // create.
    QVERIFY(control<QPushButton>(dialog, "OKBtn")->isEnabled());
    QVERIFY(!control<QPushButton>(dialog, "CreateDirBtn")->isEnabled());
    dialog->close();
}

// One row per control, so a wrong position is reported under the control's name. The text column
// is compared only for the label and the buttons; the other rows leave it empty.
void DirectoryDialogTest::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("place");
    QTest::newRow("DriveComboBox1") << "DriveComboBox1"
                                    << "" << QRect(28, 11, 157, 19);
    QTest::newRow("DirectoryListBox1") << "DirectoryListBox1"
                                       << "" << QRect(28, 39, 157, 162);
    QTest::newRow("FileListBox1") << "FileListBox1"
                                  << "" << QRect(196, 10, 133, 191);
    QTest::newRow("Label2") << "Label2"
                            << "(Put Ruvel created files in following directory:..) "
                            << QRect(27, 212, 218, 13);
    QTest::newRow("FolderPath") << "FolderPath"
                                << "" << QRect(27, 228, 303, 17);
    QTest::newRow("CancelBtn") << "CancelBtn"
                               << "&Cancel" << QRect(26, 256, 89, 25);
    QTest::newRow("CreateDirBtn") << "CreateDirBtn"
                                  << "Create &Dir" << QRect(129, 256, 97, 25);
    QTest::newRow("OKBtn") << "OKBtn"
                           << "O&K" << QRect(240, 256, 89, 25);
}

// Opens a fresh dialog for each row and compares one control. Rectangles are relative to the
// dialog, as geometry() of a child widget is.
void DirectoryDialogTest::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QRect, place);
    World w;
    QPointer<TDialogForm1> dialog = w.open(AnimationKind::Text);
    auto *widget = dialog->findChild<QWidget *>(name);
    QVERIFY(widget);
    // The label is handled apart and returns early, because its width depends on the font and
    // would fail the exact comparison further down.
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        // The label keeps its place and grows when the stand-in font needs more room.
        QCOMPARE(label->text(), text);
        QCOMPARE(label->pos(), place.topLeft());
        // The label must be at least as wide as designed (218) and as wide as its text needs,
        // whichever is more, and the next check keeps its right edge inside the dialog.
        QVERIFY(label->width() >= std::max(place.width(), label->sizeHint().width()));
        QVERIFY(label->geometry().right() < dialog->width());
        dialog->close();
        return;
    }
    QCOMPARE(widget->geometry(), place);
    if (auto *button = qobject_cast<QPushButton *>(widget)) {
        QCOMPARE(button->text(), text);
        QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(!button->icon().isNull());
    }
    dialog->close();
}

// The buttons follow a comparison of texts, not the file system. OK needs the path to equal the
// list's directory exactly; Create Dir needs a path that is not empty and differs from it. So
// "work/sub" enables Create Dir although the directory exists, and "work/" counts as different
// because of its last character.
void DirectoryDialogTest::folderPath_enablingRules_data()
{
    QTest::addColumn<QString>("typed"); // relative to the temporary folder; "=" is the list's own
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("createDir");
    QTest::newRow("equal") << "=" << true << false;
    QTest::newRow("differs in case") << "WORK" << false << true;
    QTest::newRow("empty") << "" << false << false;
    QTest::newRow("new directory") << "work/new" << false << true;
    QTest::newRow("existing other directory") << "work/sub" << false << true;
    QTest::newRow("trailing separator") << "work/" << false << true;
}

// Types each row's path and checks both buttons against the table, with the directory list left on
// "work" throughout.
void DirectoryDialogTest::folderPath_enablingRules()
{
    QFETCH(QString, typed);
    QFETCH(bool, ok);
    QFETCH(bool, createDir);
    World w;
    QPointer<TDialogForm1> dialog = w.open(AnimationKind::Image);
    auto *folderPath = control<QLineEdit>(dialog, "FolderPath");
    // The field starts with the current directory, and typed keys would be added to that text.
    folderPath->clear();
    // Empty needs its own case: path() would turn it into the temporary folder followed by a
    // separator, which is not an empty field.
    const QString text = typed == QLatin1String("=") ? w.work
                         : typed.isEmpty()           ? QString()
                                                     : w.path(typed);
    // Keys arrive one at a time, so the buttons are worked out again for each partial path. In the
    // "equal" row OK can only come on with the last character.
    QTest::keyClicks(folderPath, text);
    QCOMPARE(folderPath->text(), text);
    QCOMPARE(control<QPushButton>(dialog, "OKBtn")->isEnabled(), ok);
    QCOMPARE(control<QPushButton>(dialog, "CreateDirBtn")->isEnabled(), createDir);
    dialog->close();
}

// Follows one change through the dialog: the list moves, then the path text, file list and buttons
// follow it.
void DirectoryDialogTest::directoryList_openingEntryUpdatesPathAndFiles()
{
    World w;
    // Written before the dialog opens, so the file list has something to show that differs from
    // page.html.
    writeFile(w.path(QStringLiteral("work/sub/inside.gif")), "g");
    QPointer<TDialogForm1> dialog = w.open(AnimationKind::Image);
    auto *list = control<ui::DirectoryListBox>(dialog, "DirectoryListBox1");
    // Subdirectories come after the chain of parent directories, and "sub" is the only one in
    // "work", so it is the last row.
    list->setCurrentRow(list->count() - 1);
    QTest::keyClick(list->viewport(), Qt::Key_Return);
    QCOMPARE(list->directory(), w.path(QStringLiteral("work/sub")));
    QCOMPARE(control<QLineEdit>(dialog, "FolderPath")->text(), w.path(QStringLiteral("work/sub")));
    QCOMPARE(texts(*control<ui::FileListBox>(dialog, "FileListBox1")),
             QStringList{QStringLiteral("inside.gif")});
    QVERIFY(control<QPushButton>(dialog, "OKBtn")->isEnabled());
    dialog->close();
}

void DirectoryDialogTest::directoryList_reachingTypedPathEnablesOk()
{
    // The path is typed first, then the list is opened on that same directory: the path text
    // does not change, yet the buttons must follow the list.
    World w;
    QPointer<TDialogForm1> dialog = w.open(AnimationKind::Image);
    auto *folderPath = control<QLineEdit>(dialog, "FolderPath");
    folderPath->setText(w.path(QStringLiteral("work/sub")));
    // The list is still on "work" here. Seeing OK off first shows that the later check observes a
    // change.
    QVERIFY(!control<QPushButton>(dialog, "OKBtn")->isEnabled());
    control<ui::DirectoryListBox>(dialog, "DirectoryListBox1")
        ->setDirectory(w.path(QStringLiteral("work/sub")));
    QVERIFY(control<QPushButton>(dialog, "OKBtn")->isEnabled());
    QVERIFY(!control<QPushButton>(dialog, "CreateDirBtn")->isEnabled());
    dialog->close();
}

// Only the last part of the path may be missing. A directory that already exists is reported as a
// failure just like one whose parent is missing.
void DirectoryDialogTest::createDir_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("created");
    QTest::newRow("new directory") << "work/fresh" << true;
    QTest::newRow("existing directory") << "work/sub" << false;
    QTest::newRow("parent missing") << "work/none/fresh" << false;
}

// Success and failure both leave the dialog open. Success moves the list into the new directory;
// failure changes neither the list nor the typed path, so the user can correct it.
void DirectoryDialogTest::createDir()
{
    QFETCH(QString, typed);
    QFETCH(bool, created);
    World w;
    QPointer<TDialogForm1> dialog = w.open(AnimationKind::Image);
    auto *folderPath = control<QLineEdit>(dialog, "FolderPath");
    auto *list = control<ui::DirectoryListBox>(dialog, "DirectoryListBox1");
    auto *ok = control<QPushButton>(dialog, "OKBtn");
    auto *createDir = control<QPushButton>(dialog, "CreateDirBtn");
    const QString path = w.path(typed);
    // Must differ from the list's directory, or the Create Dir button would be disabled and the
    // click would do nothing.
    folderPath->setText(path);
    QTest::mouseClick(createDir, Qt::LeftButton);

    QVERIFY(dialog->isVisible());
    if (created) {
        QVERIFY(QFileInfo(path).isDir());
        QCOMPARE(w.fakes.boxes.errors(), QStringList());
        // Once the list has moved to the new directory it matches the path text again, which is
        // why the two buttons swap state below.
        QCOMPARE(list->directory(), path);
        QCOMPARE(folderPath->text(), path);
        QCOMPARE(list->currentItem()->text(), QFileInfo(path).fileName());
        QVERIFY(ok->isEnabled());
        QVERIFY(!createDir->isEnabled());
    } else {
        // The message ends in a blank, so the box adds no full stop.
        QCOMPARE(w.fakes.boxes.errors(),
                 QStringList{QStringLiteral(" Can not create %1 ").arg(path)});
        QCOMPARE(list->directory(), w.work);
        QCOMPARE(folderPath->text(), path);
        QVERIFY(!ok->isEnabled());
        QVERIFY(createDir->isEnabled());
        // For "work/none/fresh" this shows that the missing parent was not created on the way.
        QVERIFY(!QFileInfo::exists(w.path(QStringLiteral("work/none"))));
    }
    dialog->close();
}

// Each row gives the complete host call sequence in order. The button of the chosen kind is
// released once by the OK step and again while closing, so releaseNewImage occurs twice in the
// image rows and releaseNewText twice in the text rows.
void DirectoryDialogTest::ok_preparesWorkspace_data()
{
    QTest::addColumn<AnimationKind>("kind");
    QTest::addColumn<QString>("before"); // what D already holds: "", "workspace", "blocked"
    QTest::addColumn<QStringList>("calls");
    const QStringList closing{QStringLiteral("enableCloseCurAnim"),
                              QStringLiteral("setEditorEnabled(1)"),
                              QStringLiteral("releaseNewText"), QStringLiteral("releaseNewImage")};
    const QStringList image =
        QStringList{QStringLiteral("DisableFileCommands"), QStringLiteral("EnableImageGroup(1,0)"),
                    QStringLiteral("EnableTextGroup(0,8421504)"),
                    QStringLiteral("releaseNewImage")} +
        closing;
    const QStringList text =
        QStringList{QStringLiteral("DisableFileCommands"),
                    QStringLiteral("EnableImageGroup(0,8421504)"),
                    QStringLiteral("EnableTextGroup(1,0)"), QStringLiteral("releaseNewText")} +
        closing;
    QTest::newRow("image, empty directory") << AnimationKind::Image << "" << image;
    QTest::newRow("image, existing workspace") << AnimationKind::Image << "workspace" << image;
    QTest::newRow("image, a file in the way of Sound")
        << AnimationKind::Image << "blocked" << image;
    QTest::newRow("text, empty directory") << AnimationKind::Text << "" << text;
    QTest::newRow("text, existing workspace") << AnimationKind::Text << "workspace" << text;
}

// Accepts a directory in several starting states, then checks the files in it, the host's state
// and that the dialog is gone.
void DirectoryDialogTest::ok_preparesWorkspace()
{
    QFETCH(AnimationKind, kind);
    QFETCH(QString, before);
    QFETCH(QStringList, calls);
    World w;
    const QString d = w.path(QStringLiteral("work/sub"));
    const bool image = kind == AnimationKind::Image;
    const QString className =
        image ? QStringLiteral("RImageAnim.class") : QStringLiteral("RTextAnim.class");
    // The old class has 39 bytes against 18 or 13 in the new one. A copy that did not cut the old
    // file short would leave its tail behind, and the byte comparison would fail.
    if (before == QLatin1String("workspace")) {
        QDir(d).mkpath(QStringLiteral("Image"));
        writeFile(d + QStringLiteral("/Image/Image1.gif"), "kept");
        writeFile(d + QLatin1Char('/') + className, "an older class, longer than the new one");
    } else if (before == QLatin1String("blocked")) {
        writeFile(d + QStringLiteral("/Sound"), "a file, not a directory");
    }
    QPointer<TDialogForm1> dialog = w.open(kind);
    // Moving the list also updates the path text, which keeps OK enabled on the new directory.
    control<ui::DirectoryListBox>(dialog, "DirectoryListBox1")->setDirectory(d);
    // Drops the setEditorEnabled(0) recorded on opening, so the comparison covers only what OK
    // causes.
    w.host.calls.clear();
    QTest::mouseClick(control<QPushButton>(dialog, "OKBtn"), Qt::LeftButton);

    // Holds for the "blocked" row too: a file named Sound stops that directory from being made,
    // but it is not reported and does not stop the rest.
    QCOMPARE(w.fakes.boxes.errors(), QStringList());
    QCOMPARE(readFile(d + QLatin1Char('/') + className), image ? kImageClass : kTextClass);
    QVERIFY(!QFileInfo::exists(
        d + (image ? QStringLiteral("/RTextAnim.class") : QStringLiteral("/RImageAnim.class"))));
    // Only the image kind makes Image and Sound. In the text row with an existing workspace, Image
    // is there because the test made it, and Sound must still be absent.
    QCOMPARE(QFileInfo(d + QStringLiteral("/Image")).isDir(), image || before == "workspace");
    QCOMPARE(QFileInfo(d + QStringLiteral("/Sound")).isDir(), image && before != "blocked");
    if (before == QLatin1String("workspace"))
        QCOMPARE(readFile(d + QStringLiteral("/Image/Image1.gif")), QByteArray("kept"));
    if (before == QLatin1String("blocked"))
        QCOMPARE(readFile(d + QStringLiteral("/Sound")), QByteArray("a file, not a directory"));

    // The host gets the directory twice, first bare and then with the separator added. When the
    // class file can't be opened, only the bare form is left in the host, as the next test shows.
    QCOMPARE(w.host.directoryTexts, QStringList({d, d + platform::separator()}));
    QCOMPARE(w.host.calls, calls);
    QVERIFY(!w.host.imageDown);
    QVERIFY(!w.host.textDown);
    QVERIFY(w.host.enabled);
    QVERIFY(isGone(dialog));
}

// Fixes what a failed copy may leave behind: the bare directory text in the host, but no
// subdirectories, no host calls and no change to the editor's state.
void DirectoryDialogTest::ok_missingClassFileKeepsDialogOpen()
{
    World w;
    QVERIFY(QFile::remove(w.program + QStringLiteral("RImageAnim.class")));
    const QString d = w.path(QStringLiteral("work/sub"));
    QPointer<TDialogForm1> dialog = w.open(AnimationKind::Image);
    control<ui::DirectoryListBox>(dialog, "DirectoryListBox1")->setDirectory(d);
    w.host.calls.clear();
    QTest::mouseClick(control<QPushButton>(dialog, "OKBtn"), Qt::LeftButton);

    // The program directory ends with its separator, so the file name follows it directly in the
    // message.
    QCOMPARE(w.fakes.boxes.errors(),
             QStringList{QStringLiteral("Cannot open file %1RImageAnim.class.").arg(w.program)});
    // Handles pending deletes first, so a dialog that was merely waiting to be deleted would be
    // caught here.
    QVERIFY(!isGone(dialog));
    QVERIFY(dialog->isVisible());
    QCOMPARE(w.host.directory, d);
    QVERIFY(!QFileInfo::exists(d + QStringLiteral("/Image")));
    QVERIFY(!QFileInfo::exists(d + QStringLiteral("/Sound")));
    QCOMPARE(w.host.calls, QStringList());
    // The New button stays down and the editor stays disabled, as the dialog is still in use and
    // OK can be tried again.
    QVERIFY(w.host.imageDown);
    QVERIFY(!w.host.enabled);
    QVERIFY(control<QPushButton>(dialog, "OKBtn")->isEnabled());
    dialog->close();
}

// Closing makes the same three calls however it is started. Cancel releases both buttons itself
// before that, which gives five calls. Unlike the OK sequence, none of the rows contains
// enableCloseCurAnim.
void DirectoryDialogTest::leaving_withoutOk_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QStringList>("calls");
    const QStringList closing{QStringLiteral("setEditorEnabled(1)"),
                              QStringLiteral("releaseNewText"), QStringLiteral("releaseNewImage")};
    QTest::newRow("Cancel") << "cancel"
                            << QStringList{QStringLiteral("releaseNewText"),
                                           QStringLiteral("releaseNewImage")} +
                                   closing;
    QTest::newRow("close box") << "close" << closing;
    QTest::newRow("Esc") << "escape" << closing;
}

// Leaves in one of three ways and checks that the dialog is deleted, the editor is usable again
// and nothing was written to disk or to the host's directory.
void DirectoryDialogTest::leaving_withoutOk()
{
    QFETCH(QString, how);
    QFETCH(QStringList, calls);
    World w;
    QPointer<TDialogForm1> dialog = w.open(AnimationKind::Text);
    w.host.calls.clear();
    if (how == QLatin1String("cancel"))
        QTest::mouseClick(control<QPushButton>(dialog, "CancelBtn"), Qt::LeftButton);
    else if (how == QLatin1String("close"))
        dialog->close();
    else
        QTest::keyClick(dialog, Qt::Key_Escape);

    QVERIFY(isGone(dialog));
    QCOMPARE(w.host.calls, calls);
    QCOMPARE(w.host.directory, QStringLiteral("previous"));
    QVERIFY(w.host.enabled);
    QVERIFY(!w.host.textDown);
    // "work" is the directory the dialog was showing, so a class file copied by mistake would turn
    // up there.
    QVERIFY(!QFileInfo::exists(w.work + QStringLiteral("/RTextAnim.class")));
    QCOMPARE(w.fakes.boxes.errors(), QStringList());
}

// A path that does not exist plays the drive that can't be read. The drive box keeps the new
// choice while the directory list and path stay where they were, so OK remains available for the
// old directory.
void DirectoryDialogTest::drive_notReady()
{
    World w;
    QPointer<TDialogForm1> dialog = w.open(AnimationKind::Image);
    auto *drives = control<ui::DriveComboBox>(dialog, "DriveComboBox1");
    auto *list = control<ui::DirectoryListBox>(dialog, "DirectoryListBox1");
    auto *folderPath = control<QLineEdit>(dialog, "FolderPath");
    const QString missing = w.path(QStringLiteral("X"));
    // The current drive is offered again so that the selection survives the new list of roots.
    drives->setRoots({drives->drive(), missing});
    // Created after the dialog has read the directory. It shows up in the final check only because
    // the file list is read again, even though the directory did not change.
    writeFile(w.work + QStringLiteral("/later.au"), "s");

    drives->setDrive(missing);

    // The box adds the full stop.
    QCOMPARE(w.fakes.boxes.errors(),
             QStringList{QStringLiteral("Drive %1 Not Ready.").arg(missing)});
    QVERIFY(dialog->isVisible());
    QCOMPARE(drives->drive(), missing);
    QCOMPARE(list->directory(), w.work);
    QCOMPARE(folderPath->text(), w.work);
    QVERIFY(control<QPushButton>(dialog, "OKBtn")->isEnabled());
    QCOMPARE(texts(*control<ui::FileListBox>(dialog, "FileListBox1")),
             QStringList({QStringLiteral("later.au"), QStringLiteral("page.html")}));
    dialog->close();
}

// An ordinary directory plays the second drive. The current directory "work" is not below it, so
// the list opens at its top.
void DirectoryDialogTest::drive_ready_movesLists()
{
    World w;
    // "deep" gives the second drive a subdirectory, which must not appear in the file list.
    QDir(w.base).mkpath(QStringLiteral("other/deep"));
    writeFile(w.path(QStringLiteral("other/on-other.gif")), "g");
    QPointer<TDialogForm1> dialog = w.open(AnimationKind::Image);
    auto *drives = control<ui::DriveComboBox>(dialog, "DriveComboBox1");
    auto *list = control<ui::DirectoryListBox>(dialog, "DirectoryListBox1");
    const QString start = drives->drive();
    const QString other = w.path(QStringLiteral("other"));
    drives->setRoots({start, other});

    drives->setDrive(other);
    QCOMPARE(w.fakes.boxes.errors(), QStringList());
    QCOMPARE(list->directory(), other);
    QCOMPARE(control<QLineEdit>(dialog, "FolderPath")->text(), other);
    QCOMPARE(texts(*control<ui::FileListBox>(dialog, "FileListBox1")),
             QStringList{QStringLiteral("on-other.gif")});
    QVERIFY(control<QPushButton>(dialog, "OKBtn")->isEnabled());

    // Back on the first drive, the list returns to where it was there.
    drives->setDrive(start);
    QCOMPARE(list->directory(), w.work);
    dialog->close();
}

// Supplies main() with the application object that widgets need. The moc output is included after
// it because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(DirectoryDialogTest)
#include "tst_directorydialog.moc"
