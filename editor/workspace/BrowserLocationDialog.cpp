#include "editor/workspace/BrowserLocationDialog.h"

#include "editor/workspace/DialogPictures.h"
#include "common/platform/Platform.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

namespace ruvel {

QString browserProgramFilter()
{
    const QString exe = QStringLiteral("EXE Files(*.exe)|*.exe");
    if (platform::hasDriveLetters())
        return exe;
    return exe + QStringLiteral("|All Files(*)|*");
}

BrowserLocationDialog::BrowserLocationDialog(Browser browser, const QString &labelText,
                                             const QString &browseTitle,
                                             const QString &programDirectory,
                                             const ui::Services &services, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), browser_(browser),
      browseTitle_(browseTitle), locations_(programDirectory), services_(services)
{
    setWindowTitle(QStringLiteral("Browser Location Setting"));
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    setFixedSize(327, 155);
    buildControls(labelText);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(0, 0), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    // Qt reports a typed change as edited just before it reports the change itself.
    connect(Edit1, &QLineEdit::textEdited, this, [this] { typing_ = true; });
    connect(Edit1, &QLineEdit::textChanged, this,
            [this] { handle(&BrowserLocationDialog::Edit1Change); });
    connect(SpeedButton1, &QToolButton::clicked, this,
            [this] { handle(&BrowserLocationDialog::SpeedButton1Click); });
    connect(OKBtn, &QPushButton::clicked, this,
            [this] { handle(&BrowserLocationDialog::OKBtnClick); });
    connect(CancelBtn, &QPushButton::clicked, this,
            [this] { handle(&BrowserLocationDialog::CancelBtnClick); });
}

void BrowserLocationDialog::buildControls(const QString &labelText)
{
    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1->setGeometry(16, 8, 297, 97);

    Label1 = new QLabel(labelText, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont underlined = font();
    underlined.setUnderline(true);
    Label1->setFont(underlined);
    Label1->setGeometry(32, 28, 260, 16);

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(32, 56, 233, 21);

    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setIcon(pictures::browsePicture());
    SpeedButton1->setToolTip(QStringLiteral("Browse"));
    SpeedButton1->setGeometry(272, 54, 25, 25);

    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setGeometry(79, 118, 75, 25);
    OKBtn->setDefault(true);
    OKBtn->setEnabled(false);

    // Esc ends the dialog through reject(), as this button does.
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    CancelBtn->setGeometry(173, 118, 75, 25);
}

void BrowserLocationDialog::handle(void (BrowserLocationDialog::*handler)())
{
    ui::guard(*services_.boxes, this, [this, handler] { (this->*handler)(); });
}

void BrowserLocationDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    handle(&BrowserLocationDialog::FormActivate);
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
        handle(&BrowserLocationDialog::FormActivate);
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
    Edit1->setFocus();
}

void BrowserLocationDialog::SpeedButton1Click()
{
    OpenDialog1.title = browseTitle_;
    OpenDialog1.filter = browserProgramFilter();
    const std::optional<QString> picked = services_.files->open(this, OpenDialog1);
    if (!picked)
        return;
    Edit1->setText(*picked);
    OpenDialog1.fileName.clear();
}

void BrowserLocationDialog::Edit1Change()
{
    // Only that a file is there counts, not that it is a program.
    const QString path = Edit1->text();
    const bool present = !path.isEmpty() && QFileInfo(path).isFile();
    OKBtn->setEnabled(present);
    // While the user types, the focus stays in the edit: a path typed on its way through the
    // name of another existing file ("Ruvel" before "RuvelViewer") would otherwise send the
    // rest of the typing to OK.
    if (present && !typing_)
        OKBtn->setFocus();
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
        lines << Edit1->text();
        if (!kept.isEmpty())
            lines << kept;
    } else {
        // The Netscape line is always written, empty or not.
        lines << kept << Edit1->text();
    }
    locations_.write(lines);
    accept();
}

void BrowserLocationDialog::CancelBtnClick()
{
    reject();
}

} // namespace ruvel
