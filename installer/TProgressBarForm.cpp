#include "installer/TProgressBarForm.h"

#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>

namespace ruvel::installer {

namespace {

constexpr int kStep = 5;

QLabel *label(const QString &caption, int left, int top, QWidget *parent, const char *name)
{
    auto *result = new QLabel(caption, parent);
    result->setObjectName(QLatin1String(name));
    result->move(left, top);
    result->adjustSize();
    return result;
}

QLineEdit *fileEdit(const QString &text, QWidget *parent, int top, const char *name)
{
    auto *edit = new QLineEdit(text, parent);
    edit->setObjectName(QLatin1String(name));
    edit->setFrame(false);
    // Only shows the pair; a text cursor blinking in it would suggest typing.
    edit->setFocusPolicy(Qt::NoFocus);
    edit->setGeometry(95, top, 257, 15);
    return edit;
}

} // namespace

TProgressBarForm::TProgressBarForm(ui::Services services, QString sourceDirectory,
                                   QString installDirectory, std::function<void(int)> endProgram,
                                   QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), services_(services),
      sourceDirectory_(std::move(sourceDirectory)), installDirectory_(std::move(installDirectory)),
      endProgram_(std::move(endProgram))
{
    setObjectName(QStringLiteral("TProgressBarForm"));
    setWindowTitle(QStringLiteral("  "));
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    setFixedSize(413, 124);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(6);
    Panel1->setGeometry(rect());

    Label1 = label(QStringLiteral("Copying Files:"), 25, 24, Panel1, "Label1");
    ProgressBar1 = new QProgressBar(Panel1);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(95, 24, 265, 15);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    Label2 = label(QStringLiteral("Source:"), 25, 64, Panel1, "Label2");
    SourceFile = fileEdit(QStringLiteral("SourceFile"), Panel1, 64, "SourceFile");
    Label3 = label(QStringLiteral("Destination:"), 25, 88, Panel1, "Label3");
    DestinationFile = fileEdit(QStringLiteral("DestinationFile"), Panel1, 88, "DestinationFile");

    fitLabels();
    centreOnScreen();
    show();
}

void TProgressBarForm::fitLabels()
{
    // Where the font that stands in for MS Sans Serif runs wider, the labels would run under
    // the bar and the edits that start at 95: the window's font shrinks until they fit.
    constexpr int kRoom = 95 - 25 - 4;
    QFont shown = font();
    auto widest = [&] {
        const QFontMetrics metrics(shown);
        int width = 0;
        for (const QLabel *label : {Label1, Label2, Label3})
            width = qMax(width, metrics.horizontalAdvance(label->text()));
        return width;
    };
    while (widest() > kRoom && shown.pointSizeF() > 5)
        shown.setPointSizeF(shown.pointSizeF() - 0.5);
    setFont(shown);
    for (QLabel *label : {Label1, Label2, Label3})
        label->adjustSize();
}

void TProgressBarForm::centreOnScreen()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

bool TProgressBarForm::event(QEvent *event)
{
    const bool result = QWidget::event(event);
    if (event->type() == QEvent::WindowActivate)
        QTimer::singleShot(0, this, &TProgressBarForm::FormActivate);
    return result;
}

void TProgressBarForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Window activation depends on the window manager and may come late or never (as under the
    // offscreen platform); the installation must start all the same.
    QTimer::singleShot(0, this, &TProgressBarForm::FormActivate);
}

void TProgressBarForm::FormActivate()
{
    if (started_)
        return;
    started_ = true;
    bool succeeded = false;
    ui::guard(*services_.boxes, this, [&] {
        runSequence();
        succeeded = true;
    });
    // After a failed copy the error box has shown the message over the failing pair; the
    // window has no border and no close box, so the installer ends rather than trap the user.
    endProgram_(succeeded ? 0 : 1);
}

void TProgressBarForm::runSequence()
{
    repaint();
    raise();
    activateWindow();
    pause(1000);
    RestoreLongNames(sourceDirectory_);
    runCopies(sourceDirectory_, installDirectory_, *this);
    Step();
    Step();
    pause(2500);
    services_.boxes->customMessage(this, QStringLiteral("Ruvel has been installed successfully."));
}

void TProgressBarForm::RestoreLongNames(const QString &directory)
{
    restoreLongNames(directory);
}

void TProgressBarForm::ShowCopyPair(const QString &source, const QString &destination)
{
    SourceFile->setText(source);
    DestinationFile->setText(destination);
    pause(350);
}

void TProgressBarForm::Step()
{
    ProgressBar1->setValue(qMin(ProgressBar1->value() + kStep, ProgressBar1->maximum()));
    repaint();
}

void TProgressBarForm::showCopyPair(const QString &source, const QString &destination)
{
    ShowCopyPair(source, destination);
}

void TProgressBarForm::step()
{
    Step();
}

void TProgressBarForm::pause(int milliseconds)
{
    services_.pause->pause(this, milliseconds);
}

void TProgressBarForm::fileCopied(const QString &)
{
    repaint();
}

} // namespace ruvel::installer
