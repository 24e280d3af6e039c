/*
 * Shows a picture at its own size and stores the pointer position before each mouse signal goes
 * out, so a directly connected slot reads that same event's position from pointer().
 */
#include "editor/window/XYImage.h"

#include <QMouseEvent>
#include <QPainter>

namespace ruvel {

XYImage::XYImage(QWidget *parent) : QWidget(parent)
{
    // Pointer moves without a pressed button reach the surface only with tracking on.
    setMouseTracking(true);
    // Qt then skips clearing the background, which works because the picture is opaque and
    // setPictureSize() keeps the widget exactly as large.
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
    pointer_ = event->position().toPoint();
    emit mouseMoved();
}

void XYImage::mousePressEvent(QMouseEvent *event)
{
    pointer_ = event->position().toPoint();
    emit mousePressed();
}

void XYImage::mouseReleaseEvent(QMouseEvent *event)
{
    pointer_ = event->position().toPoint();
    emit mouseReleased();
}

} // namespace ruvel
