/*
 * Asks for the installation directory and passes it to the progress window. The path starts as a
 * read-only default; the browse button replaces it by lists and an editable path. From then on
 * data flows one way: the drive feeds the directory list, that list feeds the file list and the
 * path, and the path decides whether OKBtn or CreateDirBtn shows. Both confirming handlers must
 * store InstallDirectory before they call handOver(), which passes it on.
 */
#include "installer/TDialogForm1.h"

#include "common/Error.h"
#include "common/platform/Platform.h"
#include "common/ui/Pictures.h"
#include "installer/TProgressBarForm.h"

#include "ui_TDialogForm1.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QSignalBlocker>

namespace ruvel::installer {

namespace {

constexpr int kClientWidth = 428;
constexpr int kBrowseOuterHeight = 288;

} // namespace

TDialogForm1::TDialogForm1(ui::Services services, InstallerOptions options, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      services_(services), options_(std::move(options)), ui(std::make_unique<Ui::TDialogForm1>())
{
    // closeEvent(), CancelBtnClick() and the progress window call endProgram without testing it,
    // and calling an empty std::function throws, so a missing one is filled in here.
    if (!options_.endProgram)
        options_.endProgram = [](int code) { QCoreApplication::exit(code); };
    ui->setupUi(this);
    move(102, 65);
    // The label is as wide as the font that stands in for MS Sans Serif needs.
    ui->Label2->adjustSize();
    setPictures();
    // The lists lie below the client area until browse mode makes the window taller.
    if (options_.roots)
        ui->DriveComboBox1->setRoots(*options_.roots);
    ui->FileListBox1->setDirectory(ui->DirectoryListBox1->directory());
    connectHandlers();
    FormCreate();
}

TDialogForm1::~TDialogForm1() = default;

void TDialogForm1::setPictures()
{
    ui->BrowseBtn->setIcon(ui::pictures::folderIcon());
    ui->CancelBtn->setIcon(ui::pictures::crossIcon());
    ui->DirectOkBtn->setIcon(ui::pictures::tickIcon());
    ui->OKBtn->setIcon(ui::pictures::tickIcon());
    ui->CreateDirBtn->setIcon(ui::pictures::newFolderIcon());
}

void TDialogForm1::connectHandlers()
{
    // DriveComboBox1Change() and CreateDirBtnClick() throw Error, and Qt does not support
    // exceptions that leave a slot, so each handler is connected through ui::guarded.
    auto on = [this](auto *sender, auto signal, void (TDialogForm1::*handler)()) {
        connect(sender, signal, this, ui::guarded(*services_.boxes, this, handler));
    };
    on(ui->BrowseBtn, &QPushButton::clicked, &TDialogForm1::BrowseBtnClick);
    on(ui->CancelBtn, &QPushButton::clicked, &TDialogForm1::CancelBtnClick);
    on(ui->DirectOkBtn, &QPushButton::clicked, &TDialogForm1::DirectOkBtnClick);
    on(ui->OKBtn, &QPushButton::clicked, &TDialogForm1::OKBtnClick);
    on(ui->CreateDirBtn, &QPushButton::clicked, &TDialogForm1::CreateDirBtnClick);
    on(ui->DriveComboBox1, &ui::DriveComboBox::driveChanged, &TDialogForm1::DriveComboBox1Change);
    on(ui->DirectoryListBox1, &ui::DirectoryListBox::directoryChanged,
       &TDialogForm1::DirectoryListBox1Change);
    on(ui->FolderPath, &QLineEdit::textChanged, &TDialogForm1::FolderPathChange);
    on(ui->DirectFolderPath, &QLineEdit::textChanged, &TDialogForm1::FolderPathChange);
    ui->DirectFolderPath->installEventFilter(this);
}

bool TDialogForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->DirectFolderPath && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Enter carries a text and counts as a character; arrow keys have none and pass on. Tab
        // can carry a text too, but is let through so that it still moves the focus.
        const bool character =
            !key->text().isEmpty() && key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab;
        if (character) {
            ui::guarded(*services_.boxes, this, &TDialogForm1::DirectFolderPathKeyPress)();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TDialogForm1::closeEvent(QCloseEvent *event)
{
    // The dialog is the installer's main window: its close box ends the program, unasked.
    event->accept();
    options_.endProgram(0);
}

void TDialogForm1::FormCreate()
{
    ui->FolderPath->hide();
    ui->CreateDirBtn->hide();
    ui->DirectFolderPath->show();
    ui->DirectFolderPath->setText(options_.defaultDirectory);
    ui->DirectFolderPath->setReadOnly(true);
    SourceDirectory = ui->DirectoryListBox1->directory();
}

void TDialogForm1::DirectFolderPathKeyPress()
{
    ui->BrowseBtn->setFocus();
}

void TDialogForm1::DirectOkBtnClick()
{
    InstallDirectory = ui->DirectFolderPath->text();
    // One level; a failure (also an existing directory) shows up later as a failed copy.
    QDir().mkdir(InstallDirectory);
    handOver();
}

QString TDialogForm1::startDrive() const
{
    if (platform::hasDriveLetters())
        return QStringLiteral("C:\\");
    return ui->DriveComboBox1->roots().value(0, QStringLiteral("/"));
}

void TDialogForm1::BrowseBtnClick()
{
    ui->DirectOkBtn->hide();
    ui->DirectFolderPath->hide();
    ui->FolderPath->show();
    // The outer height includes the title bar and borders, while setFixedSize() takes the client
    // area: with a frame of 30 the client height is 288 - 30 = 258.
    const int frame = frameGeometry().height() - geometry().height();
    setFixedSize(kClientWidth, kBrowseOuterHeight - frame);
    ui->BrowseBtn->setEnabled(false);

    const QString before = ui->DriveComboBox1->drive();
    {
        // With the signal blocked, the handler runs at most once, by the direct call below, and
        // its Error reaches the guard around this method.
        const QSignalBlocker quiet(ui->DriveComboBox1);
        ui->DriveComboBox1->setDrive(startDrive());
    }
    if (ui->DriveComboBox1->drive() != before)
        DriveComboBox1Change();
}

void TDialogForm1::DriveComboBox1Change()
{
    const QString root = ui->DriveComboBox1->drive();
    const bool ready = platform::rootReady(root);
    if (ready)
        ui->DirectoryListBox1->setDrive(root);
    // A drive that is not ready leaves the directory list where it was, and the file list is set
    // to match it before the error is thrown.
    ui->FileListBox1->setDirectory(ui->DirectoryListBox1->directory());
    if (!ready) {
        // Blank, drive letter, colon, "[]", blank; a root without a letter stands for both.
        const QString drive = platform::hasDriveLetters() ? ui->DriveComboBox1->driveLetter() + ':'
                                                          : ui->DriveComboBox1->driveLetter();
        throw Error(QStringLiteral("Drive %1 Not Ready").arg(' ' + drive + QStringLiteral("[] ")));
    }
}

void TDialogForm1::DirectoryListBox1Change()
{
    ui->FileListBox1->setDirectory(ui->DirectoryListBox1->directory());
    // When this changes the text, FolderPathChange() runs and finds path and list equal, so OKBtn
    // shows.
    ui->FolderPath->setText(ui->DirectoryListBox1->directory());
    ui->FolderPath->setFocus();
}

void TDialogForm1::FolderPathChange()
{
    const QString path = ui->FolderPath->text();
    if (path == ui->DirectoryListBox1->directory()) {
        ui->OKBtn->show();
        ui->CreateDirBtn->hide();
    } else {
        ui->OKBtn->hide();
        ui->CreateDirBtn->setVisible(!path.isEmpty());
    }
}

void TDialogForm1::CreateDirBtnClick()
{
    const QString path = ui->FolderPath->text();
    if (!QFileInfo(path).isDir()) {
        if (!QDir().mkdir(path))
            throw Error(QStringLiteral(" Can not create %1 ").arg(path));
    }
    ui->DirectoryListBox1->setDirectory(path);
    ui->DirectoryListBox1->rereadTree();
    // The list's new directory may equal the text already typed, and then setText() emits no
    // textChanged, so FolderPathChange() cannot be relied on to swap the buttons.
    ui->CreateDirBtn->hide();
    ui->OKBtn->show();
}

void TDialogForm1::OKBtnClick()
{
    InstallDirectory = ui->FolderPath->text();
    handOver();
}

void TDialogForm1::CancelBtnClick()
{
    hide();
    if (services_.boxes->customOkCancel(this, QStringLiteral("    Installation   Aborted!     ")))
        options_.endProgram(0);
    else
        show();
}

void TDialogForm1::handOver()
{
    hide();
    // The new window shows itself and starts copying from a zero timer, so the work begins after
    // this handler has returned to the event loop. The dialog owns the window, so destroying the
    // hidden dialog would destroy it too.
    progress_ = std::make_unique<TProgressBarForm>(services_, SourceDirectory, InstallDirectory,
                                                   options_.endProgram);
}

} // namespace ruvel::installer
