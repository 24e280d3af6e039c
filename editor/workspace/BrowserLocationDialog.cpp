#include "editor/workspace/BrowserLocationDialog.h"

#include "common/platform/Platform.h"
#include "common/ui/Pictures.h"
#include "common/ui/WindowPlacement.h"

#include "ui_BrowserLocationDialog.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>

namespace ruvel {

QString browserProgramFilter()
{
    const QString exe = QStringLiteral("EXE Files(*.exe)|*.exe");
    if (platform::hasDriveLetters())
        return exe;
    return QStringLiteral("All Files(*)|*|") + exe;
}

BrowserLocationDialog::BrowserLocationDialog(Browser browser, const QString &labelText,
                                             const QString &browseTitle,
                                             const QString &programDirectory,
                                             const ui::Services &services, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), browser_(browser),
      browseTitle_(browseTitle), programDirectory_(programDirectory), locations_(programDirectory),
      services_(services), ui(std::make_unique<::Ui::BrowserLocationDialog>())
{
    // Esc ends the dialog through reject(), as Cancel does.
    ui->setupUi(this);
    ui->Label1->setText(labelText);
    ui->SpeedButton1->setIcon(ui::pictures::folderIcon());
    ui::centreOnScreen(this);
    connectHandlers();
}

BrowserLocationDialog::~BrowserLocationDialog() = default;

void BrowserLocationDialog::connectHandlers()
{
    auto &boxes = *services_.boxes;
    // Qt reports a typed change as edited just before it reports the change itself.
    connect(ui->Edit1, &QLineEdit::textEdited, this, [this] { typing_ = true; });
    connect(ui->Edit1, &QLineEdit::textChanged, this,
            ui::guarded(boxes, this, &BrowserLocationDialog::Edit1Change));
    connect(ui->SpeedButton1, &QToolButton::clicked, this,
            ui::guarded(boxes, this, &BrowserLocationDialog::SpeedButton1Click));
    connect(ui->OKBtn, &QPushButton::clicked, this,
            ui::guarded(boxes, this, &BrowserLocationDialog::OKBtnClick));
    connect(ui->CancelBtn, &QPushButton::clicked, this,
            ui::guarded(boxes, this, &BrowserLocationDialog::CancelBtnClick));
}

void BrowserLocationDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    ui::guarded(*services_.boxes, this, &BrowserLocationDialog::FormActivate)();
}

void BrowserLocationDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    if (!isActiveWindow()) {
        leftFor_ = QApplication::activeWindow();
        return;
    }
    // The form counts as activated when the user comes to it from another window of the
    // program. Coming back from its own browse dialog or message box keeps the focus where
    // it is, so a picked program leaves the focus on OK.
    const QWidget *from = leftFor_;
    leftFor_ = nullptr;
    if (from && !ownsWindow(from))
        ui::guarded(*services_.boxes, this, &BrowserLocationDialog::FormActivate)();
}

bool BrowserLocationDialog::ownsWindow(const QWidget *window) const
{
    for (const QWidget *w = window; w; w = w->parentWidget())
        if (w == this)
            return true;
    return false;
}

void BrowserLocationDialog::FormActivate()
{
    ui->Edit1->setFocus();
}

void BrowserLocationDialog::SpeedButton1Click()
{
    OpenDialog1.title = browseTitle_;
    OpenDialog1.filter = browserProgramFilter();
    // Outside Windows the viewer that comes with Ruvel is the usual choice: it lies beside the
    // program.
    if (!platform::hasDriveLetters())
        OpenDialog1.directory = programDirectory_;
    const std::optional<QString> picked = services_.files->open(this, OpenDialog1);
    if (!picked)
        return;
    ui->Edit1->setText(*picked);
    OpenDialog1.fileName.clear();
}

void BrowserLocationDialog::Edit1Change()
{
    // Only that a file is there counts, not that it is a program.
    const QString path = ui->Edit1->text();
    const bool present = !path.isEmpty() && QFileInfo(path).isFile();
    ui->OKBtn->setEnabled(present);
    // While the user types, the focus stays in the edit: a path typed on its way through the
    // name of another existing file ("Ruvel" before "RuvelViewer") would otherwise send the
    // rest of the typing to OK.
    if (present && !typing_)
        ui->OKBtn->setFocus();
    typing_ = false;
}

void BrowserLocationDialog::OKBtnClick()
{
    const Browser other =
        browser_ == Browser::Netscape ? Browser::InternetExplorer : Browser::Netscape;
    const QString kept = locations_.location(other);
    QStringList lines;
    if (browser_ == Browser::Netscape) {
        // An empty Internet Explorer line is dropped, so the file may have one line.
        lines << ui->Edit1->text();
        if (!kept.isEmpty())
            lines << kept;
    } else {
        // The Netscape line is always written, empty or not.
        lines << kept << ui->Edit1->text();
    }
    locations_.write(lines);
    accept();
}

void BrowserLocationDialog::CancelBtnClick()
{
    reject();
}

} // namespace ruvel
