/*
 * Lets the user choose a new animation's directory through a drive box, a directory list, a file
 * list and a path edit that follow each other by signals. A change in the directory list flows
 * into the file list and the path edit, and comparing the edit's text with the list's directory
 * decides between OK and Create. The editor is disabled during construction and enabled again in
 * the close event. OK reads from the host which New button is down, so that state has to last
 * until the workspace and the editor's groups are set.
 */
#include "editor/workspace/TDialogForm1.h"

#include "editor/workspace/NewWorkspace.h"
#include "common/Error.h"
#include "common/FmxUtils.h"
#include "common/platform/Platform.h"
#include "common/ui/Pictures.h"
#include "common/ui/WindowPlacement.h"

#include "ui_TDialogForm1.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace ruvel {

// `host` is kept as a reference and is still called while the dialog closes, so it must outlive
// the dialog.
TDialogForm1::TDialogForm1(EditorHost &host, const QString &programDirectory,
                           const ui::Services &services, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint),
      host_(host), programDirectory_(programDirectory), services_(services),
      ui(std::make_unique<::Ui::TDialogForm1>())
{
    ui->setupUi(this);
    // Closing also deletes the dialog, so a pointer to it must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    // A stand-in for the asked font may be wider: grow so the whole caption shows.
    const QSize needed = ui->Label2->sizeHint();
    ui->Label2->resize(std::max(ui->Label2->width(), needed.width()),
                       std::max(ui->Label2->height(), needed.height()));
    setPictures();
    // Connected before FormCreate runs, so that the first path put into the edit already reaches
    // FolderPathChange.
    connectHandlers();
    ui::centreOnScreen(this);
    ui::guarded(*services_.boxes, this, &TDialogForm1::FormCreate)();
}

// Defined here because the header only forward-declares the Ui class, and the unique_ptr needs the
// complete type to delete it.
TDialogForm1::~TDialogForm1() = default;

void TDialogForm1::setPictures()
{
    ui->CancelBtn->setIcon(ui::pictures::crossIcon());
    ui->CreateDirBtn->setIcon(ui::pictures::newFolderIcon());
    ui->OKBtn->setIcon(ui::pictures::tickIcon());
}

void TDialogForm1::connectHandlers()
{
    auto &boxes = *services_.boxes;
    connect(ui->DriveComboBox1, &ui::DriveComboBox::driveChanged, this,
            ui::guarded(boxes, this, &TDialogForm1::DriveComboBox1Change));
    connect(ui->DirectoryListBox1, &ui::DirectoryListBox::directoryChanged, this,
            ui::guarded(boxes, this, &TDialogForm1::DirectoryListBox1Change));
    connect(ui->FolderPath, &QLineEdit::textChanged, this,
            ui::guarded(boxes, this, &TDialogForm1::FolderPathChange));
    connect(ui->CreateDirBtn, &QPushButton::clicked, this,
            ui::guarded(boxes, this, &TDialogForm1::CreateDirBtnClick));
    connect(ui->OKBtn, &QPushButton::clicked, this,
            ui::guarded(boxes, this, &TDialogForm1::OKBtnClick));
    connect(ui->CancelBtn, &QPushButton::clicked, this,
            ui::guarded(boxes, this, &TDialogForm1::CancelBtnClick));
}

// Sets the path edit and applies the enabling rule even when the text stays the same, so the
// buttons always agree with the directory list.
void TDialogForm1::setFolderPath(const QString &text)
{
    // QLineEdit emits textChanged only when the text differs, so equal text needs the direct call;
    // otherwise the signal makes it.
    if (ui->FolderPath->text() == text)
        FolderPathChange();
    else
        ui->FolderPath->setText(text);
}

void TDialogForm1::FormCreate()
{
    host_.setEditorEnabled(false);
    // The drive goes in first, because the file list and the path edit then take their directory
    // from this list.
    ui->DirectoryListBox1->setDrive(ui->DriveComboBox1->drive());
    ui->FileListBox1->setDirectory(ui->DirectoryListBox1->directory());
    setFolderPath(ui->DirectoryListBox1->directory());
}

void TDialogForm1::DriveComboBox1Change()
{
    const QString root = ui->DriveComboBox1->drive();
    // Tested before the directory list is touched: a drive that is not ready leaves the list and
    // the path edit on the old directory.
    if (!platform::rootReady(root)) {
        ui->FileListBox1->setDirectory(ui->DirectoryListBox1->directory());
        throw Error(QStringLiteral("Drive %1 Not Ready").arg(ui->DriveComboBox1->driveLetter()));
    }
    ui->DirectoryListBox1->setDrive(root);
    ui->FileListBox1->setDirectory(ui->DirectoryListBox1->directory());
}

void TDialogForm1::DirectoryListBox1Change()
{
    ui->FileListBox1->setDirectory(ui->DirectoryListBox1->directory());
    setFolderPath(ui->DirectoryListBox1->directory());
}

void TDialogForm1::FolderPathChange()
{
    const QString text = ui->FolderPath->text();
    // This is a plain text comparison. With the list at /home/a, typing /home/a/new turns OK off
    // and Create on, and so does /home/a/ with its trailing separator. An empty edit enables
    // neither button while the list has a directory.
    const bool same = text == ui->DirectoryListBox1->directory();
    ui->OKBtn->setEnabled(same);
    ui->CreateDirBtn->setEnabled(!same && !text.isEmpty());
}

void TDialogForm1::CreateDirBtnClick()
{
    const QString path = ui->FolderPath->text();
    // One level only: the parent must exist already.
    if (!QDir().mkdir(path))
        throw Error(QStringLiteral(" Can not create %1 ").arg(path));
    // Reached only after the directory was made. QDir::mkdir also returns false for a directory
    // that already exists, and then the list stays where it was.
    ui->DirectoryListBox1->setDirectory(path);
    ui->DirectoryListBox1->rereadTree();
    // The edit already holds the new path, so the buttons are put directly into the state for a
    // matching directory.
    ui->CreateDirBtn->setEnabled(false);
    ui->OKBtn->setEnabled(true);
}

void TDialogForm1::OKBtnClick()
{
    const QString d = ui->DirectoryListBox1->directory();
    const QChar sep = platform::separator();
    // The host gets the bare path first and the one with the separator only after the set-up
    // succeeded. If prepareWorkspace throws, the dialog stays open and the New button stays down,
    // so OK can be pressed again.
    host_.setUserDirectory(d);
    prepareWorkspace(d,
                     host_.newImageDown()  ? AnimationKind::Image
                     : host_.newTextDown() ? AnimationKind::Text
                                           : AnimationKind::None,
                     programDirectory_);
    host_.setUserDirectory(d + sep);
    // The chosen kind's group is enabled with a black caption and the other is disabled with a
    // gray one. The button is released last because its state selected this branch.
    if (host_.newImageDown()) {
        host_.DisableFileCommands();
        host_.EnableImageGroup(true, kBlack);
        host_.EnableTextGroup(false, kGray);
        host_.releaseNewImage();
    }
    if (host_.newTextDown()) {
        host_.DisableFileCommands();
        host_.EnableImageGroup(false, kGray);
        host_.EnableTextGroup(true, kBlack);
        host_.releaseNewText();
    }
    host_.enableCloseCurAnim();
    close();
}

void TDialogForm1::CancelBtnClick()
{
    // close() leads to FormClose, which makes the same two calls again, so releasing a button that
    // is already up must do no harm.
    host_.releaseNewText();
    host_.releaseNewImage();
    close();
}

// OK, Cancel, Esc and the close box all arrive here through closeEvent, which makes this the one
// place that enables the editor again.
void TDialogForm1::FormClose()
{
    host_.setEditorEnabled(true);
    host_.releaseNewText();
    host_.releaseNewImage();
}

void TDialogForm1::closeEvent(QCloseEvent *event)
{
    ui::guarded(*services_.boxes, this, &TDialogForm1::FormClose)();
    event->accept();
}

// QDialog's own reject() hides the dialog without a close event, which would skip FormClose and
// leave the editor disabled.
void TDialogForm1::reject()
{
    close();
}

// The caller does not own the result: the dialog deletes itself on closing, or goes with its
// parent `editor`.
TDialogForm1 *openOutputDirectoryDialog(EditorHost &host, QWidget *editor,
                                        const QString &programDirectory,
                                        const ui::Services &services, const QString &caption)
{
    auto *dialog = new TDialogForm1(host, programDirectory, services, editor);
    dialog->setWindowTitle(caption);
    dialog->show();
    return dialog;
}

} // namespace ruvel
