#include "installer/TProgressBarForm.h"

#include "common/ui/WindowPlacement.h"

#include "ui_TProgressBarForm.h"

#include <QEvent>
#include <QTimer>

namespace ruvel::installer {

namespace {

constexpr int kStep = 5;

} // namespace

TProgressBarForm::TProgressBarForm(ui::Services services, QString sourceDirectory,
                                   QString installDirectory, std::function<void(int)> endProgram,
                                   QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), services_(services),
      sourceDirectory_(std::move(sourceDirectory)), installDirectory_(std::move(installDirectory)),
      endProgram_(std::move(endProgram)), ui(std::make_unique<Ui::TProgressBarForm>())
{
    ui->setupUi(this);
    fitLabels();
    ui::centreOnScreen(this);
    show();
}

TProgressBarForm::~TProgressBarForm() = default;

void TProgressBarForm::fitLabels()
{
    // Where the font that stands in for MS Sans Serif runs wider, the labels would run under
    // the bar and the edits that start at 95: the window's font shrinks until they fit.
    constexpr int kRoom = 95 - 25 - 4;
    QFont shown = font();
    auto widest = [&] {
        const QFontMetrics metrics(shown);
        int width = 0;
        for (const QLabel *label : {ui->Label1, ui->Label2, ui->Label3})
            width = qMax(width, metrics.horizontalAdvance(label->text()));
        return width;
    };
    while (widest() > kRoom && shown.pointSizeF() > 5)
        shown.setPointSizeF(shown.pointSizeF() - 0.5);
    setFont(shown);
    for (QLabel *label : {ui->Label1, ui->Label2, ui->Label3})
        label->adjustSize();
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
    ui->SourceFile->setText(source);
    ui->DestinationFile->setText(destination);
    pause(350);
}

void TProgressBarForm::Step()
{
    ui->ProgressBar1->setValue(
        qMin(ui->ProgressBar1->value() + kStep, ui->ProgressBar1->maximum()));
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
