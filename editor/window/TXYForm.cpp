#include "editor/window/TXYForm.h"

#include "common/Error.h"

#include "ui_TXYForm.h"

#include <QPainter>

namespace ruvel {

namespace {

const QColor kMarkColor(255, 0, 0); // colour value 255

} // namespace

TXYForm::TXYForm(ui::MessageBoxes &boxes, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), ui(std::make_unique<::Ui::TXYForm>())
{
    ui->setupUi(this);
    // A closed picker is never reused; the next View opens a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    // Room for the largest applet size, so the row does not jump while the pointer moves.
    for (QLabel *figure : {ui->CWidth, ui->CHeight, ui->XPos, ui->YPos})
        figure->setMinimumWidth(figure->fontMetrics().horizontalAdvance(QStringLiteral("0000")));
    // Buttons as wide as their captions need, so the row fits the picker's width.
    const int buttonWidth =
        ui->RefreshBtn->fontMetrics().horizontalAdvance(QStringLiteral("Refresh")) + 20;
    ui->RefreshBtn->setFixedWidth(buttonWidth);
    ui->CloseBtn->setFixedWidth(buttonWidth);
    // The silver shows around a surface smaller than the box.
    ui->ScrollBox1->setBackgroundRole(QPalette::Window);

    connect(ui->Image1, &XYImage::mouseMoved, this,
            ui::guarded(boxes, this, &TXYForm::Image1MouseMove));
    connect(ui->Image1, &XYImage::mousePressed, this,
            ui::guarded(boxes, this, &TXYForm::Image1MouseDown));
    connect(ui->Image1, &XYImage::mouseReleased, this,
            ui::guarded(boxes, this, &TXYForm::Image1MouseUp));
    connect(ui->RefreshBtn, &QPushButton::clicked, this,
            ui::guarded(boxes, this, &TXYForm::RefreshBtnClick));
    connect(ui->CloseBtn, &QPushButton::clicked, this,
            ui::guarded(boxes, this, &TXYForm::CloseBtnClick));
}

TXYForm::~TXYForm() = default;

TXYForm *TXYForm::XYBtnClick(QWidget *parent, ui::MessageBoxes &boxes, const QString &appletWidth,
                             const QString &appletHeight, const QString &xPos, const QString &yPos)
{
    auto *form = new TXYForm(boxes, parent);
    form->show();
    form->ui->CWidth->setText(appletWidth);
    form->ui->CHeight->setText(appletHeight);
    const int width = toInt(appletWidth);
    const int height = toInt(appletHeight);
    form->ui->Image1->setPictureSize(width, height);
    form->repaint();
    form->RefreshBtnClick();
    const int y = toInt(yPos);
    const int x = toInt(xPos);
    form->AnchorPoint = QPoint(x, y);
    form->drawLineTo(x, y);
    return form;
}

void TXYForm::Image1MouseMove()
{
    const QPoint at = ui->Image1->pointer();
    ui->XPos->setText(QString::number(at.x()));
    ui->YPos->setText(QString::number(at.y()));
}

void TXYForm::Image1MouseDown()
{
    AnchorPoint = ui->Image1->pointer();
}

void TXYForm::Image1MouseUp()
{
    const QPoint at = ui->Image1->pointer();
    drawLineTo(at.x(), at.y());
}

void TXYForm::RefreshBtnClick()
{
    ui->Image1->picture().fill(Qt::white);
    ui->Image1->update();
}

void TXYForm::CloseBtnClick()
{
    close();
}

void TXYForm::drawLineTo(int X, int Y)
{
    QImage &picture = ui->Image1->picture();
    if (picture.isNull())
        return;
    QPainter painter(&picture);
    // A round-ended 2 pixel pen: a click leaves a spot about two pixels across, a drag a line
    // from the press point to one pixel past the release point.
    painter.setPen(QPen(kMarkColor, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(AnchorPoint, QPoint(X + 1, Y));
    painter.end();
    ui->Image1->update();
}

} // namespace ruvel
