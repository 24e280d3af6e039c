#include "editor/window/TXYForm.h"

#include "common/Error.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace ruvel {

namespace {

const QColor kMarkColor(255, 0, 0); // colour value 255
const QColor kSilver(192, 192, 192);

QLabel *addLabel(QHBoxLayout *row, const QString &text, const char *name = nullptr)
{
    auto *label = new QLabel(text);
    if (name) {
        label->setObjectName(QLatin1String(name));
        // Room for the largest applet size, so the row does not jump while the pointer moves.
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("0000")));
    }
    row->addWidget(label);
    return label;
}

void addSeparator(QHBoxLayout *row, const char *name)
{
    auto *line = new QFrame;
    line->setObjectName(QLatin1String(name));
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    row->addWidget(line);
}

} // namespace

XYImage::XYImage(TXYForm &form, QWidget *parent) : QWidget(parent), form_(form)
{
    setObjectName(QStringLiteral("Image1"));
    // Pointer moves without a pressed button reach the surface only with tracking on.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setPictureSize(0, 0);
}

void XYImage::setPictureSize(int width, int height)
{
    if (width > 0 && height > 0) {
        picture_ = QImage(width, height, QImage::Format_RGB32);
        picture_.fill(Qt::white);
    } else {
        picture_ = QImage();
    }
    setFixedSize(picture_.size());
    update();
}

void XYImage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
}

void XYImage::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    form_.Image1MouseMove(at.x(), at.y());
}

void XYImage::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    form_.Image1MouseDown(at.x(), at.y());
}

void XYImage::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    form_.Image1MouseUp(at.x(), at.y());
}

TXYForm::TXYForm(QWidget *parent) : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("TXYForm"));
    setWindowTitle(QStringLiteral("XY Coordinates"));
    // A closed picker is never reused; the next View opens a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    // 464 x 300 outside, with a sizeable frame and caption around the client area.
    resize(456, 273);

    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameShape(QFrame::StyledPanel);
    auto *row = new QHBoxLayout(panel);
    row->setContentsMargins(6, 3, 6, 3);
    row->setSpacing(4);
    addLabel(row, QStringLiteral("Width:"));
    CWidth = addLabel(row, QStringLiteral("000"), "CWidth");
    addLabel(row, QStringLiteral("Height:"));
    CHeight = addLabel(row, QStringLiteral("000"), "CHeight");
    addSeparator(row, "Bevel1");
    addLabel(row, QStringLiteral("X ="));
    XPos = addLabel(row, QStringLiteral("000"), "XPos");
    addLabel(row, QStringLiteral("Y ="));
    YPos = addLabel(row, QStringLiteral("000"), "YPos");
    addSeparator(row, "Bevel2");
    RefreshBtn = new QPushButton(QStringLiteral("&Refresh"));
    RefreshBtn->setObjectName(QStringLiteral("RefreshBtn"));
    row->addWidget(RefreshBtn);
    CloseBtn = new QPushButton(QStringLiteral("&Close"));
    CloseBtn->setObjectName(QStringLiteral("CloseBtn"));
    row->addWidget(CloseBtn);
    // Buttons as wide as their captions need, so the row fits the picker's width.
    const int buttonWidth =
        RefreshBtn->fontMetrics().horizontalAdvance(QStringLiteral("Refresh")) + 20;
    RefreshBtn->setFixedWidth(buttonWidth);
    CloseBtn->setFixedWidth(buttonWidth);
    row->addStretch();

    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ScrollBox1->setWidgetResizable(false);
    QPalette silver = ScrollBox1->palette();
    silver.setColor(QPalette::Window, kSilver);
    ScrollBox1->setPalette(silver);
    ScrollBox1->setBackgroundRole(QPalette::Window);
    Image1 = new XYImage(*this);
    ScrollBox1->setWidget(Image1);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(panel);
    column->addWidget(ScrollBox1, 1);

    connect(RefreshBtn, &QPushButton::clicked, this, &TXYForm::RefreshBtnClick);
    connect(CloseBtn, &QPushButton::clicked, this, &TXYForm::CloseBtnClick);
}

TXYForm *TXYForm::XYBtnClick(QWidget *parent, const QString &appletWidth,
                             const QString &appletHeight, const QString &xPos, const QString &yPos)
{
    auto *form = new TXYForm(parent);
    form->show();
    form->CWidth->setText(appletWidth);
    form->CHeight->setText(appletHeight);
    const int width = toInt(appletWidth);
    const int height = toInt(appletHeight);
    form->Image1->setPictureSize(width, height);
    form->repaint();
    form->RefreshBtnClick();
    const int y = toInt(yPos);
    const int x = toInt(xPos);
    form->AnchorPoint = QPoint(x, y);
    form->drawLineTo(x, y);
    return form;
}

void TXYForm::Image1MouseMove(int X, int Y)
{
    XPos->setText(QString::number(X));
    YPos->setText(QString::number(Y));
}

void TXYForm::Image1MouseDown(int X, int Y)
{
    AnchorPoint = QPoint(X, Y);
}

void TXYForm::Image1MouseUp(int X, int Y)
{
    drawLineTo(X, Y);
}

void TXYForm::RefreshBtnClick()
{
    Image1->picture().fill(Qt::white);
    Image1->update();
}

void TXYForm::CloseBtnClick()
{
    close();
}

void TXYForm::drawLineTo(int X, int Y)
{
    QImage &picture = Image1->picture();
    if (picture.isNull())
        return;
    QPainter painter(&picture);
    // A round-ended 2 pixel pen: a click leaves a spot about two pixels across, a drag a line
    // from the press point to one pixel past the release point.
    painter.setPen(QPen(kMarkColor, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(AnchorPoint, QPoint(X + 1, Y));
    painter.end();
    Image1->update();
}

} // namespace ruvel
