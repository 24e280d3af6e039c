#include "installer/TDialogForm1.h"

#include "common/ui/DirectoryListBox.h"
#include "common/ui/DriveComboBox.h"
#include "common/Error.h"
#include "common/ui/FileListBox.h"
#include "installer/TProgressBarForm.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSignalBlocker>

namespace ruvel::installer {

namespace {

constexpr int kClientWidth = 428;
constexpr int kClientHeight = 83;
constexpr int kBrowseOuterHeight = 288;

// The pictures on the buttons, drawn here so the installer ships nothing it did not make.
enum class Picture { Folder, NewFolder, Check, Cross };

QIcon picture(Picture kind)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    switch (kind) {
    case Picture::Folder:
    case Picture::NewFolder:
        p.setPen(QColor(128, 96, 0));
        p.setBrush(QColor(230, 190, 60));
        p.drawRect(QRectF(1.5, 3.5, 5, 2));
        p.drawRect(QRectF(1.5, 4.5, 12, 9));
        p.setBrush(QColor(255, 224, 112));
        p.drawPolygon(QPolygonF({{3.5, 7.5}, {15.5, 7.5}, {13.5, 13.5}, {1.5, 13.5}}));
        if (kind == Picture::NewFolder) {
            // A small spark in the corner: a folder that is about to be.
            p.setPen(QPen(QColor(200, 0, 0), 1.5));
            p.drawLine(QPointF(12, 0.5), QPointF(12, 5.5));
            p.drawLine(QPointF(9.5, 3), QPointF(14.5, 3));
        }
        break;
    case Picture::Check:
        p.setPen(QPen(QColor(0, 128, 0), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({{2.5, 8.5}, {6.5, 12.5}, {13.5, 3.5}}));
        break;
    case Picture::Cross:
        p.setPen(QPen(QColor(192, 0, 0), 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
        p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
        break;
    }
    return QIcon(pixmap);
}

QPushButton *button(const QString &caption, Picture kind, const QRect &place, QWidget *parent,
                    const char *name)
{
    auto *result = new QPushButton(picture(kind), caption, parent);
    result->setObjectName(QLatin1String(name));
    result->setGeometry(place);
    result->setCursor(Qt::PointingHandCursor);
    return result;
}

QLineEdit *pathEdit(QWidget *parent, const char *name)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(29, 20, 270, 17);
    return edit;
}

} // namespace

TDialogForm1::TDialogForm1(ui::Services services, InstallerOptions options, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      services_(services), options_(std::move(options))
{
    if (!options_.endProgram)
        options_.endProgram = [](int code) { QCoreApplication::exit(code); };
    setObjectName(QStringLiteral("TDialogForm1"));
    setWindowTitle(QStringLiteral("Select Directory"));
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    setFixedSize(kClientWidth, kClientHeight);
    move(102, 65);
    createControls();
    connectHandlers();
    FormCreate();
}

TDialogForm1::~TDialogForm1() = default;

void TDialogForm1::createControls()
{
    Label2 = new QLabel(QStringLiteral("Install Ruvel in following directory:"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->move(29, 4);
    Label2->adjustSize();
    DirectFolderPath = pathEdit(this, "DirectFolderPath");
    FolderPath = pathEdit(this, "FolderPath");
    FolderPath->hide();

    BrowseBtn =
        button(QStringLiteral("&Browse..."), Picture::Folder, {304, 16, 97, 25}, this, "BrowseBtn");
    CancelBtn =
        button(QStringLiteral("&Cancel"), Picture::Cross, {29, 48, 89, 25}, this, "CancelBtn");
    DirectOkBtn =
        button(QStringLiteral("O&K"), Picture::Check, {304, 48, 97, 25}, this, "DirectOkBtn");
    OKBtn = button(QStringLiteral("O&K"), Picture::Check, {304, 48, 97, 25}, this, "OKBtn");
    OKBtn->hide();
    CreateDirBtn = button(QStringLiteral("&Create Dir"), Picture::NewFolder, {304, 48, 97, 25},
                          this, "CreateDirBtn");
    CreateDirBtn->hide();

    // The lists lie below the client area until browse mode makes the window taller.
    DriveComboBox1 = new ui::DriveComboBox(this);
    DriveComboBox1->setObjectName(QStringLiteral("DriveComboBox1"));
    DriveComboBox1->setGeometry(28, 91, 173, 19);
    if (options_.roots)
        DriveComboBox1->setRoots(*options_.roots);
    DirectoryListBox1 = new ui::DirectoryListBox(this);
    DirectoryListBox1->setObjectName(QStringLiteral("DirectoryListBox1"));
    DirectoryListBox1->setGeometry(28, 119, 173, 122);
    FileListBox1 = new ui::FileListBox(this);
    FileListBox1->setObjectName(QStringLiteral("FileListBox1"));
    FileListBox1->setGeometry(240, 90, 153, 151);
    FileListBox1->setDirectory(DirectoryListBox1->directory());
}

void TDialogForm1::handle(void (TDialogForm1::*handler)())
{
    ui::guard(*services_.boxes, this, [this, handler] { (this->*handler)(); });
}

void TDialogForm1::connectHandlers()
{
    auto on = [this](auto *sender, auto signal, void (TDialogForm1::*handler)()) {
        connect(sender, signal, this, [this, handler] { handle(handler); });
    };
    on(BrowseBtn, &QPushButton::clicked, &TDialogForm1::BrowseBtnClick);
    on(CancelBtn, &QPushButton::clicked, &TDialogForm1::CancelBtnClick);
    on(DirectOkBtn, &QPushButton::clicked, &TDialogForm1::DirectOkBtnClick);
    on(OKBtn, &QPushButton::clicked, &TDialogForm1::OKBtnClick);
    on(CreateDirBtn, &QPushButton::clicked, &TDialogForm1::CreateDirBtnClick);
    on(DriveComboBox1, &ui::DriveComboBox::driveChanged, &TDialogForm1::DriveComboBox1Change);
    on(DirectoryListBox1, &ui::DirectoryListBox::directoryChanged,
       &TDialogForm1::DirectoryListBox1Change);
    on(FolderPath, &QLineEdit::textChanged, &TDialogForm1::FolderPathChange);
    on(DirectFolderPath, &QLineEdit::textChanged, &TDialogForm1::FolderPathChange);
    DirectFolderPath->installEventFilter(this);
}

bool TDialogForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == DirectFolderPath && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool character =
            !key->text().isEmpty() && key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab;
        if (character) {
            handle(&TDialogForm1::DirectFolderPathKeyPress);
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
    FolderPath->hide();
    CreateDirBtn->hide();
    DirectFolderPath->show();
    DirectFolderPath->setText(options_.defaultDirectory);
    DirectFolderPath->setReadOnly(true);
    SourceDirectory = DirectoryListBox1->directory();
}

void TDialogForm1::DirectFolderPathKeyPress()
{
    BrowseBtn->setFocus();
}

void TDialogForm1::DirectOkBtnClick()
{
    InstallDirectory = DirectFolderPath->text();
    // One level; a failure (also an existing directory) shows up later as a failed copy.
    QDir().mkdir(InstallDirectory);
    handOver();
}

QString TDialogForm1::startDrive() const
{
    if (platform::hasDriveLetters())
        return QStringLiteral("C:\\");
    return DriveComboBox1->roots().value(0, QStringLiteral("/"));
}

void TDialogForm1::BrowseBtnClick()
{
    DirectOkBtn->hide();
    DirectFolderPath->hide();
    FolderPath->show();
    const int frame = frameGeometry().height() - geometry().height();
    setFixedSize(kClientWidth, kBrowseOuterHeight - frame);
    BrowseBtn->setEnabled(false);

    const QString before = DriveComboBox1->drive();
    {
        const QSignalBlocker quiet(DriveComboBox1);
        DriveComboBox1->setDrive(startDrive());
    }
    if (DriveComboBox1->drive() != before)
        DriveComboBox1Change();
}

void TDialogForm1::DriveComboBox1Change()
{
    const QString root = DriveComboBox1->drive();
    const bool ready = platform::rootReady(root);
    if (ready)
        DirectoryListBox1->setDrive(root);
    FileListBox1->setDirectory(DirectoryListBox1->directory());
    if (!ready) {
        // Blank, drive letter, colon, "[]", blank; a root without a letter stands for both.
        const QString drive = platform::hasDriveLetters() ? DriveComboBox1->driveLetter() + ':'
                                                          : DriveComboBox1->driveLetter();
        throw Error(QStringLiteral("Drive %1 Not Ready").arg(' ' + drive + QStringLiteral("[] ")));
    }
}

void TDialogForm1::DirectoryListBox1Change()
{
    FileListBox1->setDirectory(DirectoryListBox1->directory());
    FolderPath->setText(DirectoryListBox1->directory());
    FolderPath->setFocus();
}

void TDialogForm1::FolderPathChange()
{
    const QString path = FolderPath->text();
    if (path == DirectoryListBox1->directory()) {
        OKBtn->show();
        CreateDirBtn->hide();
    } else {
        OKBtn->hide();
        CreateDirBtn->setVisible(!path.isEmpty());
    }
}

void TDialogForm1::CreateDirBtnClick()
{
    const QString path = FolderPath->text();
    if (!QFileInfo(path).isDir()) {
        if (!QDir().mkdir(path))
            throw Error(QStringLiteral(" Can not create %1 ").arg(path));
    }
    DirectoryListBox1->setDirectory(path);
    DirectoryListBox1->rereadTree();
    CreateDirBtn->hide();
    OKBtn->show();
}

void TDialogForm1::OKBtnClick()
{
    InstallDirectory = FolderPath->text();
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
    progress_ = std::make_unique<TProgressBarForm>(services_, SourceDirectory, InstallDirectory,
                                                   options_.endProgram);
}

} // namespace ruvel::installer
