#include "editor/workspace/TDialogForm1.h"

#include "editor/workspace/DialogPictures.h"
#include "editor/workspace/NewWorkspace.h"
#include "common/ui/DirectoryListBox.h"
#include "common/ui/DriveComboBox.h"
#include "common/Error.h"
#include "common/ui/FileListBox.h"
#include "common/FmxUtils.h"
#include "common/platform/Platform.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

namespace ruvel {

namespace {

QPushButton *pictureButton(QWidget *parent, const char *name, const QString &caption,
                           const QIcon &picture, const QRect &place)
{
    auto *button = new QPushButton(picture, caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(place);
    button->setCursor(Qt::PointingHandCursor);
    button->setAutoDefault(false);
    return button;
}

void centreOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame(QPoint(0, 0), window->size());
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

} // namespace

TDialogForm1::TDialogForm1(EditorHost &host, const QString &programDirectory,
                           const ui::Services &services, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint),
      host_(host), programDirectory_(programDirectory), services_(services)
{
    setObjectName(QStringLiteral("TDialogForm1"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Select Directory"));
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    setFixedSize(355, 292);
    buildControls();
    connectHandlers();
    centreOnScreen(this);
    handle(&TDialogForm1::FormCreate);
}

void TDialogForm1::buildControls()
{
    DriveComboBox1 = new ui::DriveComboBox(this);
    DriveComboBox1->setObjectName(QStringLiteral("DriveComboBox1"));
    DriveComboBox1->setGeometry(28, 11, 157, 19);

    DirectoryListBox1 = new ui::DirectoryListBox(this);
    DirectoryListBox1->setObjectName(QStringLiteral("DirectoryListBox1"));
    DirectoryListBox1->setGeometry(28, 39, 157, 162);

    FileListBox1 = new ui::FileListBox(this);
    FileListBox1->setObjectName(QStringLiteral("FileListBox1"));
    FileListBox1->setGeometry(196, 10, 133, 191);

    Label2 =
        new QLabel(QStringLiteral("(Put Ruvel created files in following directory:..) "), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(27, 212, 218, 13);
    // A stand-in for the asked font may be wider: grow so the whole caption shows.
    const QSize needed = Label2->sizeHint();
    Label2->resize(std::max(Label2->width(), needed.width()),
                   std::max(Label2->height(), needed.height()));

    FolderPath = new QLineEdit(this);
    FolderPath->setObjectName(QStringLiteral("FolderPath"));
    FolderPath->setGeometry(27, 228, 303, 17);

    CancelBtn = pictureButton(this, "CancelBtn", QStringLiteral("&Cancel"),
                              pictures::cancelPicture(), QRect(26, 256, 89, 25));
    CreateDirBtn = pictureButton(this, "CreateDirBtn", QStringLiteral("Create &Dir"),
                                 pictures::createDirPicture(), QRect(129, 256, 97, 25));
    CreateDirBtn->setEnabled(false);
    OKBtn = pictureButton(this, "OKBtn", QStringLiteral("O&K"), pictures::okPicture(),
                          QRect(240, 256, 89, 25));
    OKBtn->setEnabled(false);
}

void TDialogForm1::connectHandlers()
{
    connect(DriveComboBox1, &ui::DriveComboBox::driveChanged, this,
            [this] { handle(&TDialogForm1::DriveComboBox1Change); });
    connect(DirectoryListBox1, &ui::DirectoryListBox::directoryChanged, this,
            [this] { handle(&TDialogForm1::DirectoryListBox1Change); });
    connect(FolderPath, &QLineEdit::textChanged, this,
            [this] { handle(&TDialogForm1::FolderPathChange); });
    connect(CreateDirBtn, &QPushButton::clicked, this,
            [this] { handle(&TDialogForm1::CreateDirBtnClick); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { handle(&TDialogForm1::OKBtnClick); });
    connect(CancelBtn, &QPushButton::clicked, this,
            [this] { handle(&TDialogForm1::CancelBtnClick); });
}

void TDialogForm1::handle(void (TDialogForm1::*handler)())
{
    ui::guard(*services_.boxes, this, [this, handler] { (this->*handler)(); });
}

// Sets the path edit and applies the enabling rule even when the text stays the same, so the
// buttons always agree with the directory list.
void TDialogForm1::setFolderPath(const QString &text)
{
    if (FolderPath->text() == text)
        FolderPathChange();
    else
        FolderPath->setText(text);
}

void TDialogForm1::FormCreate()
{
    host_.setEditorEnabled(false);
    DirectoryListBox1->setDrive(DriveComboBox1->drive());
    FileListBox1->setDirectory(DirectoryListBox1->directory());
    setFolderPath(DirectoryListBox1->directory());
}

void TDialogForm1::DriveComboBox1Change()
{
    const QString root = DriveComboBox1->drive();
    if (!platform::rootReady(root)) {
        FileListBox1->setDirectory(DirectoryListBox1->directory());
        throw Error(QStringLiteral("Drive %1 Not Ready").arg(DriveComboBox1->driveLetter()));
    }
    DirectoryListBox1->setDrive(root);
    FileListBox1->setDirectory(DirectoryListBox1->directory());
}

void TDialogForm1::DirectoryListBox1Change()
{
    FileListBox1->setDirectory(DirectoryListBox1->directory());
    setFolderPath(DirectoryListBox1->directory());
}

void TDialogForm1::FolderPathChange()
{
    const QString text = FolderPath->text();
    const bool same = text == DirectoryListBox1->directory();
    OKBtn->setEnabled(same);
    CreateDirBtn->setEnabled(!same && !text.isEmpty());
}

void TDialogForm1::CreateDirBtnClick()
{
    const QString path = FolderPath->text();
    // One level only: the parent must exist already.
    if (!QDir().mkdir(path))
        throw Error(QStringLiteral(" Can not create %1 ").arg(path));
    DirectoryListBox1->setDirectory(path);
    DirectoryListBox1->rereadTree();
    CreateDirBtn->setEnabled(false);
    OKBtn->setEnabled(true);
}

void TDialogForm1::OKBtnClick()
{
    const QString d = DirectoryListBox1->directory();
    const QChar sep = platform::separator();
    host_.setUserDirectory(d);
    prepareWorkspace(d,
                     host_.newImageDown()  ? AnimationKind::Image
                     : host_.newTextDown() ? AnimationKind::Text
                                           : AnimationKind::None,
                     programDirectory_);
    host_.setUserDirectory(d + sep);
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
    host_.releaseNewText();
    host_.releaseNewImage();
    close();
}

void TDialogForm1::FormClose()
{
    host_.setEditorEnabled(true);
    host_.releaseNewText();
    host_.releaseNewImage();
}

void TDialogForm1::closeEvent(QCloseEvent *event)
{
    handle(&TDialogForm1::FormClose);
    event->accept();
}

void TDialogForm1::reject()
{
    close();
}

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
