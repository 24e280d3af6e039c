#include "editor/window/TMainForm.h"

#include "common/ui/WindowPlacement.h"
#include "editor/window/TForm1.h"
#include "editor/window/TForm3.h"
#include "ui_TMainForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTimer>
#include <algorithm>

namespace ruvel {

namespace {

const QColor kTeal(0, 128, 128);

// The label's place in TMainForm.ui.
const QRect kLabelPlace(32, 16, 233, 29);

// A face substituted for the one asked for may be wider: the label then grows to the right and
// the window with it, so the text is never cut.
void fitLabel(QLabel *label)
{
    const QFontMetrics metrics(label->font());
    const QString text = label->text();
    QRect place = kLabelPlace;
    place.setWidth(std::max(place.width(), metrics.horizontalAdvance(text) + 4));
    place.setHeight(std::max(place.height(), metrics.height()));
    label->setGeometry(place);
    QWidget *window = label->window();
    const QSize needed(place.right() + 1 + kLabelPlace.left(),
                       place.bottom() + 1 + kLabelPlace.top());
    window->resize(window->size().expandedTo(needed));
}

QPixmap drawIcon(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    painter.setPen(Qt::NoPen);
    painter.setBrush(kTeal);
    painter.drawRoundedRect(QRectF(0.5, 0.5, s - 1, s - 1), s / 6, s / 6);
    // A white film strip edge along the top and bottom: an animation of frames.
    painter.setBrush(Qt::white);
    const qreal hole = s / 10;
    for (int i = 0; i < 4; ++i) {
        const qreal x = s * (0.14 + 0.2 * i);
        painter.drawRect(QRectF(x, s * 0.07, hole, hole));
        painter.drawRect(QRectF(x, s * 0.93 - hole, hole, hole));
    }
    QFont font(QStringLiteral("Sans Serif"));
    font.setBold(true);
    font.setPixelSize(int(s * 0.62));
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(0, 0, s, s), Qt::AlignCenter, QStringLiteral("R"));
    // The red mark the coordinate picker draws.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 0, 0));
    painter.drawEllipse(QRectF(s * 0.68, s * 0.6, s * 0.14, s * 0.14));
    return pixmap;
}

} // namespace

TMainForm::TMainForm(EditorFactory createEditor, ui::Services services, TForm3 *splash,
                     QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      ui(std::make_unique<::Ui::TMainForm>()), createEditor_(std::move(createEditor)),
      services_(services)
{
    // 327 x 92 outside: a thin frame and a small caption around the client area.
    ui->setupUi(this);
    setWindowIcon(programIcon());
    QPalette teal = palette();
    teal.setColor(QPalette::Window, kTeal);
    setPalette(teal);
    QPalette white = ui->Label1->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    ui->Label1->setPalette(white);
    fitLabel(ui->Label1);

    ui::centreOnScreen(this);

    FormCreate(splash);
}

TMainForm::~TMainForm()
{
    // Editor windows are top-level windows of their own (so they are not minimized with this
    // one); they end with the program.
    for (const QPointer<QWidget> &editor : std::as_const(editors_))
        delete editor.data();
}

void TMainForm::FormCreate(TForm3 *splash)
{
    FirstActivationDone = false;
    if (!splash)
        return;
    services_.pause->pause(splash, 2000);
    delete splash;
}

QList<QWidget *> TMainForm::editors() const
{
    QList<QWidget *> alive;
    for (const QPointer<QWidget> &editor : editors_)
        if (editor)
            alive << editor.data();
    return alive;
}

void TMainForm::FormActivate()
{
    // The pauses run a local event loop; an activation reported meanwhile is the same one.
    if (busy_)
        return;
    busy_ = true;
    activationPending_ = false;
    ui::guarded(*services_.boxes, this, &TMainForm::activated)();
    busy_ = false;
}

void TMainForm::activated()
{
    if (!FirstActivationDone)
        createFirstEditor();
    else if (current_ && current_->isVisible() && current_->isMinimized())
        bringBackEditor();
    else if (current_ && current_->isVisible())
        raiseEditor();
    else
        createNextEditor(); // the current editor was closed, which only hides it
}

void TMainForm::createFirstEditor()
{
    setWindowTitle(QStringLiteral("Ruvel -  Wait!"));
    services_.pause->pause(this, 500);
    createEditorWindow();
    FirstActivationDone = true;
    FormDeactivate();
}

void TMainForm::bringBackEditor()
{
    setWindowTitle(QStringLiteral("Ruvel -  Ready!"));
    ui->Label1->hide();
    services_.pause->pause(this, 500);
    ui->Label1->show();
    FormDeactivate();
    services_.pause->pause(this, 300);
    if (current_)
        current_->showMaximized();
}

void TMainForm::raiseEditor()
{
    // The editor in use comes to the front; a second, identical one would only hide it.
    current_->raise();
    current_->activateWindow();
    FormDeactivate();
}

void TMainForm::createNextEditor()
{
    setWindowTitle(QStringLiteral("Ruvel -  Wait!"));
    services_.pause->pause(this, 500);
    createEditorWindow();
    FormDeactivate();
}

void TMainForm::FormDeactivate()
{
    showMinimized();
    setWindowTitle(QStringLiteral("Ruvel Ready!"));
}

void TMainForm::editorClosed()
{
    ui->Label1->setText(QStringLiteral("Updating Enviornment"));
    ui->Label1->setFont(QFont(QStringLiteral("Ms Sans Serif"), 18));
    fitLabel(ui->Label1);
    showNormal();
    raise();
    activateWindow();
    expectActivation();
}

void TMainForm::createEditorWindow()
{
    QWidget *editor = createEditor_();
    editors_ << editor;
    current_ = editor;
    // A new editor window shows itself and takes the activation from this window; the
    // deactivation step that follows runs explicitly, as window managers may never report it.
    editor->show();
    editor->raise();
    editor->activateWindow();
}

void TMainForm::expectActivation()
{
    activationPending_ = true;
    QTimer::singleShot(0, this, [this] {
        if (activationPending_)
            FormActivate();
    });
}

void TMainForm::systemActivated()
{
    // Window systems may report an activation late, after this window was already minimized
    // again or another window took over; only a current one counts.
    if (!busy_ && isActiveWindow() && !isMinimized())
        FormActivate();
}

void TMainForm::systemDeactivated()
{
    const QWidget *active = QApplication::activeWindow();
    if (!busy_ && active && active != this && !isActiveWindow())
        FormDeactivate();
}

bool TMainForm::event(QEvent *event)
{
    // Activation changes are handled once the window system's own handling is over.
    if (event->type() == QEvent::WindowActivate)
        QMetaObject::invokeMethod(this, &TMainForm::systemActivated, Qt::QueuedConnection);
    else if (event->type() == QEvent::WindowDeactivate)
        QMetaObject::invokeMethod(this, &TMainForm::systemDeactivated, Qt::QueuedConnection);
    return QWidget::event(event);
}

void TMainForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The first editor window comes from the first activation; it is not left waiting for a
    // window system that reports activations late or never.
    if (!FirstActivationDone && !busy_ && !activationPending_)
        expectActivation();
}

void TMainForm::closeEvent(QCloseEvent *event)
{
    // Closing the loading window ends the program, as Exit does: an open editor whose
    // animation changed asks first, and Cancel keeps everything running.
    bool mayEnd = true;
    if (auto *editor = qobject_cast<TForm1 *>(current_.data()); editor && editor->isVisible())
        ui::guard(*services_.boxes, editor, [&] { mayEnd = editor->mayDiscardDocument(); });
    if (!mayEnd) {
        event->ignore();
        return;
    }
    event->accept();
    QCoreApplication::quit();
}

QIcon TMainForm::programIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64})
        icon.addPixmap(drawIcon(size));
    return icon;
}

} // namespace ruvel
