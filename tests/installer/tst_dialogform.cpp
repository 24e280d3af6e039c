/*
 * Drives the installer's directory dialog through its child widgets and checks what the user would
 * see, what reaches the disk and which end code comes out. Every test starts in a fresh sandbox
 * with the current directory moved into the sandbox's source, and nearly all build their dialog
 * through makeDialog(), which hands over the default directory at that moment. Message boxes go to
 * the fakes, which record the calls and give prepared answers, and ending the program just adds a
 * code to a list. The start-up test goes through runInstaller() and its event loop instead, so it
 * fills in its own options.
 */
#include "common/ui/DirectoryListBox.h"
#include "common/ui/DriveComboBox.h"
#include "common/ui/FileListBox.h"
#include "common/ui/testing/FakeServices.h"
#include "installer/RunInstaller.h"
#include "installer/TDialogForm1.h"
#include "installer/TProgressBarForm.h"
#include "tests/installer/Medium.h"
#include "tests/support/Controls.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace ruvel;
using namespace ruvel::installer;
using medium::join;
using ruvel::ui::testing::BoxCall;
using ruvel::ui::testing::FakeServices;

namespace {

const QString kQuestion =
    QStringLiteral("This will install Ruvel on your system. Do you want to Continue?");
// The runs of blanks are part of the expected text, because the comparison with the box's text is
// exact.
const QString kAborted = QStringLiteral("    Installation   Aborted!     ");

// Searches the application's top-level widgets, because runInstaller() hands out no pointer to its
// dialog. A hidden dialog counts as none and gives null; the caller does not own the result.
TDialogForm1 *visibleDialog()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *dialog = qobject_cast<TDialogForm1 *>(widget); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

} // namespace

class DialogFormTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around every data row, not just around each test
    // function, so a directory made for one row is not seen by the next.
    void init();
    void cleanup();

    void start_asksFirst_data();
    void start_asksFirst();
    void dialog_startsInDirectMode();
    void direct_typingMovesFocusToBrowse();
    void direct_installsIntoTheDefaultDirectory_data();
    void direct_installsIntoTheDefaultDirectory();
    void browse_visibility_data();
    void browse_visibility();
    void browse_driveNotReady_data();
    void browse_driveNotReady();
    void createDir_data();
    void createDir();
    void browse_installsIntoTheChosenDirectoryFromTheStartDirectory();
    void cancel_asksAboutAborting_data();
    void cancel_asksAboutAborting();
    void closeBox_endsWithoutAsking();

private:
    std::unique_ptr<TDialogForm1> makeDialog(const QStringList &roots = {});
    // The root that the source directory lies on. As init() makes the source the current
    // directory, this is also the process's own drive.
    QString currentRoot() const { return ui::DriveComboBox::rootOf(box_->source); }

    // The assignment in init() destroys the previous sandbox, by which time cleanup() has already
    // left its directory.
    std::unique_ptr<medium::Sandbox> box_;
    // The current directory as it was before init() changed it.
    QString startDir_;
    // A test that wants another default must set this before it calls makeDialog(); later changes
    // do not reach the options.
    QString default_;
    FakeServices fakes_;
    // Codes passed to endProgram, in order. Tests compare the whole list, so ending twice fails as
    // well as a wrong code.
    QList<int> endCodes_;
};

void DialogFormTest::init()
{
    box_ = std::make_unique<medium::Sandbox>();
    QVERIFY(box_->prepare(false));
    // Set again for each row, since direct_installsIntoTheDefaultDirectory() overwrites it.
    default_ = box_->install;
    // The installer copies from the directory it was started in.
    startDir_ = QDir::currentPath();
    // The old directory has to be read before this call, or cleanup() would have nowhere to go
    // back to.
    QVERIFY(QDir::setCurrent(box_->source));
    // A hook left from the previous test refers to that test's locals, so it must be gone before
    // another box is shown.
    fakes_ = {};
    endCodes_.clear();
}

// Runs after a failed test too, so the next init() does not take a sandbox directory for the
// starting one.
void DialogFormTest::cleanup()
{
    QDir::setCurrent(startDir_);
}

// Returns the dialog already shown. The caller owns it and should keep it until its checks are
// done, as the widgets they look at belong to it.
std::unique_ptr<TDialogForm1> DialogFormTest::makeDialog(const QStringList &roots)
{
    InstallerOptions options;
    options.defaultDirectory = default_;
    // Order counts: the tests put the root they expect Browse to select first.
    options.roots = roots.isEmpty() ? QStringList{currentRoot()} : roots;
    // Only records the code, so the test goes on to its checks where the real program would end.
    options.endProgram = [this](int code) { endCodes_ << code; };
    auto dialog = std::make_unique<TDialogForm1>(fakes_.services(), options);
    dialog->show();
    return dialog;
}

void DialogFormTest::start_asksFirst_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("No ends at once") << false;
    QTest::newRow("Yes shows the dialog") << true;
}

// Runs the whole start with one prepared answer. Under Yes the dialog has to appear after the
// question and is then closed by the timer; under No runInstaller() has to return without showing
// it.
void DialogFormTest::start_asksFirst()
{
    QFETCH(bool, yes);
    fakes_.boxes.answers = {yes};
    bool dialogShown = false;
    bool dialogBeforeQuestion = false;
    // Runs while the question is up, and so catches a dialog that was shown too early.
    fakes_.boxes.onShow = [&](const BoxCall &) { dialogBeforeQuestion = visibleDialog(); };
    // Once the loop runs: look for the dialog, then leave through its close box.
    QTimer::singleShot(0, [&] {
        if (TDialogForm1 *dialog = visibleDialog()) {
            dialogShown = control<QPushButton>(dialog, "DirectOkBtn")->isVisible();
            dialog->close();
        }
    });
    // Keeps a loop that nothing ends from hanging the test: after 5000 ms it leaves with 99, and
    // the comparison with 0 below fails.
    QTimer guardTimer;
    guardTimer.setSingleShot(true);
    connect(&guardTimer, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guardTimer.start(5000);

    // No endProgram is given here, unlike in makeDialog(); the code to check is the return value
    // of runInstaller().
    InstallerOptions options;
    options.defaultDirectory = default_;
    options.roots = QStringList{currentRoot()};
    const int code = runInstaller(fakes_.services(), options);

    // Both rows expect 0: neither declining nor leaving through the close box counts as a failure.
    QCOMPARE(code, 0);
    QCOMPARE(fakes_.boxes.calls.size(), 1);
    QCOMPARE(fakes_.boxes.calls.first().kind, BoxCall::CustomYesNo);
    QCOMPARE(fakes_.boxes.calls.first().text, kQuestion);
    QVERIFY(!dialogBeforeQuestion);
    QCOMPARE(dialogShown, yes);
    QVERIFY(!visibleDialog());
    // The timer's lambda holds references to this function's locals, so it must not still be
    // queued when the function returns.
    QCoreApplication::processEvents(); // let the pending look run, finding nothing, after No
}

// Checks the dialog before any input: direct mode shows the read-only default path with its own OK
// button, while the widgets of browse mode already exist but stay hidden or out of sight.
void DialogFormTest::dialog_startsInDirectMode()
{
    auto dialog = makeDialog();
    QCOMPARE(dialog->objectName(), QStringLiteral("TDialogForm1"));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Select Directory"));
    QCOMPARE(dialog->size(), QSize(428, 83));
    QCOMPARE(dialog->pos(), QPoint(102, 65));
    QCOMPARE(control<QLabel>(dialog, "Label2")->text(),
             QStringLiteral("Install Ruvel in following directory:"));
    QCOMPARE(control<QLineEdit>(dialog, "DirectFolderPath")->text(), default_);
    QVERIFY(control<QLineEdit>(dialog, "DirectFolderPath")->isReadOnly());
    // Both edits share one rectangle, so Browse can swap one for the other without anything
    // moving.
    QCOMPARE(control<QLineEdit>(dialog, "FolderPath")->geometry(),
             control<QLineEdit>(dialog, "DirectFolderPath")->geometry());

    // Pairs a widget with its expected visibility, so that a single loop can check them all and
    // name the one that fails.
    struct Expect
    {
        QWidget *widget;
        bool visible;
    };
    for (const Expect &e : {Expect{control<QLineEdit>(dialog, "DirectFolderPath"), true},
                            {control<QLineEdit>(dialog, "FolderPath"), false},
                            {control<QPushButton>(dialog, "BrowseBtn"), true},
                            {control<QPushButton>(dialog, "CancelBtn"), true},
                            {control<QPushButton>(dialog, "DirectOkBtn"), true},
                            {control<QPushButton>(dialog, "OKBtn"), false},
                            {control<QPushButton>(dialog, "CreateDirBtn"), false}})
        QVERIFY2(e.widget->isVisible() == e.visible, qPrintable(e.widget->objectName()));

    // The ampersand marks the shortcut letter, which is K in "O&K". Both OK buttons carry the same
    // caption, each serving its own mode.
    const QList<std::pair<QPushButton *, QString>> captions{
        {control<QPushButton>(dialog, "BrowseBtn"), "&Browse..."},
        {control<QPushButton>(dialog, "CancelBtn"), "&Cancel"},
        {control<QPushButton>(dialog, "DirectOkBtn"), "O&K"},
        {control<QPushButton>(dialog, "OKBtn"), "O&K"},
        {control<QPushButton>(dialog, "CreateDirBtn"), "&Create Dir"}};
    for (const auto &[button, caption] : captions) {
        QCOMPARE(button->text(), caption);
        QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(!button->icon().isNull());
    }
    // The lists wait below the client area.
    for (QWidget *list :
         {static_cast<QWidget *>(control<ui::DriveComboBox>(dialog, "DriveComboBox1")),
          static_cast<QWidget *>(control<ui::DirectoryListBox>(dialog, "DirectoryListBox1")),
          static_cast<QWidget *>(control<ui::FileListBox>(dialog, "FileListBox1"))})
        QVERIFY(list->geometry().top() >= dialog->height());
    // Before any browsing, the lists and the copy source all stand at the current directory, which
    // init() has set to the source.
    QCOMPARE(control<ui::DirectoryListBox>(dialog, "DirectoryListBox1")->directory(), box_->source);
    QCOMPARE(control<ui::FileListBox>(dialog, "FileListBox1")->directory(), box_->source);
    QCOMPARE(dialog->SourceDirectory, box_->source);
}

// A key typed into the read-only edit leaves its text alone and sends the focus on to Browse.
void DialogFormTest::direct_typingMovesFocusToBrowse()
{
    auto dialog = makeDialog();
    // A widget gets the keyboard focus only in the active window, so the dialog is activated
    // before setFocus().
    QApplication::setActiveWindow(dialog.get());
    control<QLineEdit>(dialog, "DirectFolderPath")->setFocus();
    QTest::keyClicks(control<QLineEdit>(dialog, "DirectFolderPath"), QStringLiteral("x"));
    QCOMPARE(dialog->focusWidget(), control<QPushButton>(dialog, "BrowseBtn"));
    QCOMPARE(control<QLineEdit>(dialog, "DirectFolderPath")->text(), default_);
}

void DialogFormTest::direct_installsIntoTheDefaultDirectory_data()
{
    QTest::addColumn<QString>("defaultDir"); // relative to the temporary directory
    QTest::addColumn<bool>("existsBefore");
    QTest::addColumn<bool>("installs");

    QTest::newRow("new directory") << "Ruvel" << false << true;
    QTest::newRow("over an existing installation") << "Ruvel" << true << true;
    // Parent directories are not expected to be created, so this run fails and ends with code 1.
    QTest::newRow("parent missing") << "missing/Ruvel" << false << false;
}

// Clicks the OK button of direct mode and follows the installation to its end, comparing the
// installed files with the medium or, where the directory cannot be made, checking the one error
// shown.
void DialogFormTest::direct_installsIntoTheDefaultDirectory()
{
    QFETCH(QString, defaultDir);
    QFETCH(bool, existsBefore);
    QFETCH(bool, installs);

    // Must come before makeDialog(), which passes the value on to the dialog.
    default_ = join(box_->path(), defaultDir);
    if (existsBefore) {
        // The directory also gets a file, so this row covers copying into one that is not empty.
        QVERIFY(QDir().mkdir(default_));
        QVERIFY(writeBytes(join(default_, QStringLiteral("ReadMe.txt")), "old"));
    }
    auto dialog = makeDialog();
    QTest::mouseClick(control<QPushButton>(dialog, "DirectOkBtn"), Qt::LeftButton);

    QVERIFY(dialog->isHidden());
    // The progress form exists as soon as the click returns, but the copying may still need the
    // event loop. QTRY_COMPARE below therefore processes events while it waits for the end code.
    QVERIFY(dialog->progressForm());
    QCOMPARE(dialog->InstallDirectory, default_);
    QCOMPARE(dialog->progressForm()->installDirectory(), default_);
    QCOMPARE(dialog->progressForm()->sourceDirectory(), box_->source);
    QTRY_COMPARE(endCodes_, QList<int>{installs ? 0 : 1});

    if (installs) {
        QCOMPARE(fakes_.boxes.texts(BoxCall::CustomMessage),
                 QStringList{QStringLiteral("Ruvel has been installed successfully.")});
        // mediumName() turns the installed path into the name contentOf() takes, so each file is
        // compared with the content belonging to its own name on the medium.
        for (const QString &relative : medium::installedLayout())
            QCOMPARE(readFile(join(default_, relative)),
                     medium::contentOf(medium::mediumName(relative)));
    } else {
        // Creating the directory failed quietly; the first copy says so.
        QCOMPARE(fakes_.boxes.errors(),
                 QStringList{QStringLiteral("Cannot create file ") +
                             join(default_, QStringLiteral("RImageAnim.class")) + '.'});
    }
}

void DialogFormTest::browse_visibility_data()
{
    QTest::addColumn<bool>("driveCCurrent"); // the process's drive is the one browse selects
    QTest::addColumn<QString>("action");     // what the user does after Browse
    QTest::addColumn<QString>("path");       // FolderPath afterwards; "<C>" is drive C's root,
                                             // "<list>" the directory list's directory
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("createDir");

    // Browse has no drive to change here, so nothing fills FolderPath, and an empty path offers
    // neither OK nor Create Dir.
    QTest::newRow("C current: nothing yet") << true << ""
                                            << "" << false << false;
    QTest::newRow("C current: opens a directory") << true << "open sub"
                                                  << "<list>" << true << false;
    QTest::newRow("C current: types the list's path") << true << "type list"
                                                      << "<list>" << true << false;
    QTest::newRow("C current: types another path") << true << "type other"
                                                   << "" << false << true;
    // Upper and lower case are told apart: the list's own path in capitals counts as another path
    // and brings up Create Dir.
    QTest::newRow("C current: case differs") << true << "type list upper"
                                             << "" << false << true;
    QTest::newRow("C current: types, then clears") << true << "type empty"
                                                   << "" << false << false;
    // Browse itself changes the drive here. That fills FolderPath with drive C's root, which is
    // also where the list now stands, so OK appears at once.
    QTest::newRow("other current: lists move to C") << false << ""
                                                    << "<C>" << true << false;
    QTest::newRow("other current: types another path") << false << "type other"
                                                       << "" << false << true;
}

// Enters browse mode, carries out one action and checks which button is offered. The rows follow
// one rule: a path equal to the directory list's gives OK, any other text gives Create Dir, and an
// empty path gives neither.
void DialogFormTest::browse_visibility()
{
    QFETCH(bool, driveCCurrent);
    QFETCH(QString, action);
    QFETCH(QString, path);
    QFETCH(bool, ok);
    QFETCH(bool, createDir);

    // A plain directory can serve as a drive root, so the rows with another current drive need
    // only a directory named C in the sandbox.
    const QString driveC = driveCCurrent ? currentRoot() : join(box_->path(), QStringLiteral("C"));
    if (!driveCCurrent)
        QVERIFY(QDir().mkdir(driveC));
    // This directory exists in every row, and yet typing its path has to bring up Create Dir. What
    // counts is that the text differs from the list's directory, not what is on the disk.
    const QString sub = join(box_->source, QStringLiteral("sub"));
    QVERIFY(QDir().mkdir(sub));
    auto dialog = makeDialog({driveC, currentRoot()});
    // Taken before the click, to tell whether Browse changed the drive or found drive C already
    // selected.
    const QString before = control<ui::DriveComboBox>(dialog, "DriveComboBox1")->drive();

    QTest::mouseClick(control<QPushButton>(dialog, "BrowseBtn"), Qt::LeftButton);
    QVERIFY(fakes_.boxes.calls.isEmpty());
    QVERIFY(control<QPushButton>(dialog, "DirectOkBtn")->isHidden());
    QVERIFY(control<QLineEdit>(dialog, "DirectFolderPath")->isHidden());
    QVERIFY(!control<QLineEdit>(dialog, "FolderPath")->isHidden());
    QVERIFY(!control<QPushButton>(dialog, "BrowseBtn")->isEnabled());
    // This is the outer height with the window frame, whereas the 83 checked in direct mode is the
    // height without it.
    QCOMPARE(dialog->frameGeometry().height(), 288);
    QCOMPARE(control<ui::DriveComboBox>(dialog, "DriveComboBox1")->drive(),
             ui::DriveComboBox::normalizedRoot(driveC));
    QCOMPARE(control<ui::DriveComboBox>(dialog, "DriveComboBox1")->drive() == before,
             driveCCurrent);

    // setText() stands in for typing, as both make the edit emit textChanged. Opening a directory
    // goes through the list box instead, and FolderPath has to follow it.
    if (action == QLatin1String("open sub"))
        QVERIFY(control<ui::DirectoryListBox>(dialog, "DirectoryListBox1")->setDirectory(sub));
    else if (action == QLatin1String("type list"))
        control<QLineEdit>(dialog, "FolderPath")
            ->setText(control<ui::DirectoryListBox>(dialog, "DirectoryListBox1")->directory());
    else if (action == QLatin1String("type list upper"))
        control<QLineEdit>(dialog, "FolderPath")
            ->setText(
                control<ui::DirectoryListBox>(dialog, "DirectoryListBox1")->directory().toUpper());
    else if (action == QLatin1String("type other"))
        control<QLineEdit>(dialog, "FolderPath")->setText(sub);
    else if (action == QLatin1String("type empty")) {
        // A text has to be set first, because clearing an edit that is already empty emits no
        // change.
        control<QLineEdit>(dialog, "FolderPath")->setText(sub);
        control<QLineEdit>(dialog, "FolderPath")->clear();
    }

    // Read only after the action, since opening sub moves the list.
    const QString list = control<ui::DirectoryListBox>(dialog, "DirectoryListBox1")->directory();
    if (path == QLatin1String("<list>"))
        path = list;
    else if (path == QLatin1String("<C>"))
        path = driveC;
    // In the "type" rows the test wrote the text itself, so their path column is not compared.
    if (!action.startsWith(QLatin1String("type")))
        QCOMPARE(control<QLineEdit>(dialog, "FolderPath")->text(), path);
    if (action == QLatin1String("open sub")) {
        QCOMPARE(list, sub);
        QCOMPARE(control<ui::FileListBox>(dialog, "FileListBox1")->directory(), sub);
        QCOMPARE(dialog->focusWidget(), control<QLineEdit>(dialog, "FolderPath"));
    }
    if (!driveCCurrent)
        QCOMPARE(control<ui::FileListBox>(dialog, "FileListBox1")->directory(), driveC);
    QCOMPARE(!control<QPushButton>(dialog, "OKBtn")->isHidden(), ok);
    QCOMPARE(!control<QPushButton>(dialog, "CreateDirBtn")->isHidden(), createDir);
    QVERIFY(control<QPushButton>(dialog, "DirectOkBtn")->isHidden());
    QCOMPARE(dialog->SourceDirectory, box_->source);
}

void DialogFormTest::browse_driveNotReady_data()
{
    QTest::addColumn<bool>("driveC"); // the missing root is the one Browse selects
    QTest::newRow("picked by the user") << false;
    QTest::newRow("drive C itself") << true;
}

// The missing root is a path in the sandbox that is never created. Browse runs into it by itself
// in one row, while in the other the test picks it after a Browse that had to stay quiet. Either
// way there is one error, and the lists and FolderPath stay as they were.
void DialogFormTest::browse_driveNotReady()
{
    QFETCH(bool, driveC);
    const QString missing = join(box_->path(), QStringLiteral("gone"));
    auto dialog = makeDialog(driveC ? QStringList{missing, currentRoot()}
                                    : QStringList{currentRoot(), missing});
    QTest::mouseClick(control<QPushButton>(dialog, "BrowseBtn"), Qt::LeftButton);
    if (!driveC) {
        QVERIFY(fakes_.boxes.calls.isEmpty());
        // Entry 1 is the second root passed to makeDialog(), the missing one.
        control<ui::DriveComboBox>(dialog, "DriveComboBox1")
            ->setCurrentIndex(1); // as the user picks it
    }
    // A blank on each side of the root and its brackets, and the box's full stop.
    QCOMPARE(fakes_.boxes.errors(),
             QStringList{QStringLiteral("Drive  %1[]  Not Ready.").arg(missing)});
    QCOMPARE(control<ui::DirectoryListBox>(dialog, "DirectoryListBox1")->directory(), box_->source);
    QCOMPARE(control<ui::FileListBox>(dialog, "FileListBox1")->directory(), box_->source);
    QVERIFY(control<QLineEdit>(dialog, "FolderPath")->text().isEmpty());
}

void DialogFormTest::createDir_data()
{
    QTest::addColumn<QString>("typed"); // relative to the temporary directory
    QTest::addColumn<bool>("existsBefore");
    QTest::addColumn<bool>("succeeds");

    QTest::newRow("new directory") << "new" << false << true;
    // Creating a directory that is already there counts as success: it is simply opened, and its
    // contents stay.
    QTest::newRow("existing directory") << "there" << true << true;
    QTest::newRow("parent missing") << "no/new" << false << false;
}

// Types a path and clicks Create Dir. On success both lists move to the directory, so text and
// list agree and OK takes the place of Create Dir. On failure the list stays at the source and
// Create Dir remains, so the user can correct the path.
void DialogFormTest::createDir()
{
    QFETCH(QString, typed);
    QFETCH(bool, existsBefore);
    QFETCH(bool, succeeds);

    const QString path = join(box_->path(), typed);
    if (existsBefore) {
        QVERIFY(QDir().mkdir(path));
        QVERIFY(writeBytes(join(path, QStringLiteral("kept.txt")), "kept"));
    }
    auto dialog = makeDialog();
    QTest::mouseClick(control<QPushButton>(dialog, "BrowseBtn"), Qt::LeftButton);
    control<QLineEdit>(dialog, "FolderPath")->setText(path);
    QVERIFY(!control<QPushButton>(dialog, "CreateDirBtn")->isHidden());
    QTest::mouseClick(control<QPushButton>(dialog, "CreateDirBtn"), Qt::LeftButton);

    if (succeeds) {
        QVERIFY(fakes_.boxes.calls.isEmpty());
        QVERIFY(QFileInfo(path).isDir());
        QCOMPARE(control<ui::DirectoryListBox>(dialog, "DirectoryListBox1")->directory(), path);
        QCOMPARE(control<ui::FileListBox>(dialog, "FileListBox1")->directory(), path);
        // The 1 is kept.txt, written before the click, which shows that an existing directory was
        // listed with its contents; a new one has 0 files.
        QCOMPARE(control<ui::FileListBox>(dialog, "FileListBox1")->count(), existsBefore ? 1 : 0);
        QCOMPARE(control<QLineEdit>(dialog, "FolderPath")->text(), path);
        QVERIFY(!control<QPushButton>(dialog, "OKBtn")->isHidden());
        QVERIFY(control<QPushButton>(dialog, "CreateDirBtn")->isHidden());
    } else {
        // The create message ends in a blank, so the box adds no full stop.
        QCOMPARE(fakes_.boxes.errors(),
                 QStringList{QStringLiteral(" Can not create %1 ").arg(path)});
        QVERIFY(!QFileInfo::exists(path));
        QCOMPARE(control<ui::DirectoryListBox>(dialog, "DirectoryListBox1")->directory(),
                 box_->source);
        QVERIFY(control<QPushButton>(dialog, "OKBtn")->isHidden());
        QVERIFY(!control<QPushButton>(dialog, "CreateDirBtn")->isHidden());
    }
}

// Goes the whole way through browse mode, from creating a directory to the finished installation.
void DialogFormTest::browse_installsIntoTheChosenDirectoryFromTheStartDirectory()
{
    const QString chosen = join(box_->path(), QStringLiteral("Chosen"));
    auto dialog = makeDialog();
    QTest::mouseClick(control<QPushButton>(dialog, "BrowseBtn"), Qt::LeftButton);
    // Wander off first: the product still comes from where the installer started.
    QVERIFY(control<ui::DirectoryListBox>(dialog, "DirectoryListBox1")->setDirectory(box_->path()));
    // The directory does not exist yet, so Create Dir has to open it before OKBtn is offered for
    // the next click.
    control<QLineEdit>(dialog, "FolderPath")->setText(chosen);
    QTest::mouseClick(control<QPushButton>(dialog, "CreateDirBtn"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(dialog, "OKBtn"), Qt::LeftButton);

    QVERIFY(dialog->isHidden());
    QCOMPARE(dialog->InstallDirectory, chosen);
    QCOMPARE(dialog->SourceDirectory, box_->source);
    QTRY_COMPARE(endCodes_, QList<int>{0});
    QVERIFY(fakes_.boxes.errors().isEmpty());
    // Compares complete lists, so a surplus file fails the test as well as a missing one.
    QCOMPARE(medium::filesBelow(chosen), medium::installedFiles());
    // Nothing may land in the default directory once another was chosen. The first file to be
    // copied is enough to tell.
    QVERIFY(!QFileInfo::exists(join(default_, QStringLiteral("RImageAnim.class"))));
}

void DialogFormTest::cancel_asksAboutAborting_data()
{
    QTest::addColumn<bool>("browse");
    QTest::addColumn<bool>("answerOk");
    QTest::newRow("direct mode, OK ends") << false << true;
    QTest::newRow("direct mode, Cancel returns") << false << false;
    QTest::newRow("browse mode, OK ends") << true << true;
    QTest::newRow("browse mode, Cancel returns") << true << false;
}

// Cancel hides the dialog before it asks. OK then ends the program with code 0, while Cancel in
// the box brings the dialog back in the mode and size it had.
void DialogFormTest::cancel_asksAboutAborting()
{
    QFETCH(bool, browse);
    QFETCH(bool, answerOk);

    auto dialog = makeDialog();
    if (browse)
        QTest::mouseClick(control<QPushButton>(dialog, "BrowseBtn"), Qt::LeftButton);
    // Taken after the optional Browse, because browse mode makes the dialog taller.
    const QSize size = dialog->size();
    fakes_.boxes.answers = {answerOk};
    // Starts as true, so the check below also fails if no box appears.
    bool visibleDuringQuestion = true;
    fakes_.boxes.onShow = [&](const BoxCall &) { visibleDuringQuestion = dialog->isVisible(); };
    QTest::mouseClick(control<QPushButton>(dialog, "CancelBtn"), Qt::LeftButton);

    QCOMPARE(fakes_.boxes.calls.size(), 1);
    QCOMPARE(fakes_.boxes.calls.first().kind, BoxCall::CustomOkCancel);
    QCOMPARE(fakes_.boxes.calls.first().text, kAborted);
    QVERIFY(!visibleDuringQuestion);
    QVERIFY(!dialog->progressForm());
    if (answerOk) {
        QCOMPARE(endCodes_, QList<int>{0});
        QVERIFY(dialog->isHidden());
    } else {
        QVERIFY(endCodes_.isEmpty());
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->size(), size);
        // The mode must survive the hiding: after Browse, FolderPath is still the edit shown and
        // BrowseBtn is still disabled, and in direct mode it is the other way round.
        QCOMPARE(control<QLineEdit>(dialog, "FolderPath")->isVisible(), browse);
        QCOMPARE(control<QLineEdit>(dialog, "DirectFolderPath")->isVisible(), !browse);
        QCOMPARE(control<QPushButton>(dialog, "DirectOkBtn")->isVisible(), !browse);
        QCOMPARE(control<QPushButton>(dialog, "BrowseBtn")->isEnabled(), !browse);
    }
}

// Closing the window ends with code 0 and no question, unlike the Cancel button. This covers
// browse mode; start_asksFirst() closes the dialog in direct mode.
void DialogFormTest::closeBox_endsWithoutAsking()
{
    auto dialog = makeDialog();
    QTest::mouseClick(control<QPushButton>(dialog, "BrowseBtn"), Qt::LeftButton);
    dialog->close();
    QCOMPARE(endCodes_, QList<int>{0});
    QVERIFY(fakes_.boxes.calls.isEmpty());
}

// Supplies a main() that creates the QApplication the widgets need. The moc output is included
// after it because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(DialogFormTest)
#include "tst_dialogform.moc"
