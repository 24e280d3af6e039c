/*
 * Draws four small icons in code instead of loading image files. Each public function passes a
 * lambda to drawn(), which prepares the painter and wraps the result in a new icon on every call;
 * both folder icons start from drawFolder().
 */
#include "editor/workspace/DialogPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace ruvel::pictures {

namespace {

constexpr int kSize = 16;

template <typename Draw> QIcon drawn(Draw draw)
{
    // A QPixmap needs the QGuiApplication to exist, so these icons cannot be built in static
    // initialisers.
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    painter.end();
    return QIcon(pixmap); // Qt greys it by itself on a disabled button
}

void drawFolder(QPainter &p, bool open)
{
    p.setPen(QPen(QColor(128, 96, 0), 1));
    p.setBrush(QColor(230, 190, 60));
    // With antialiasing, a 1 pixel line centred on 1.5 covers exactly the span from 1 to 2, so
    // half coordinates keep the outline sharp.
    p.drawRect(QRectF(1.5, 3.5, 5, 2));
    p.drawRect(QRectF(1.5, 4.5, 12, 9));
    if (open) {
        p.setBrush(QColor(255, 224, 112));
        // The flap's lower edge lies on the body's: 4.5 + 9 = 13.5.
        const QPointF flap[] = {{3.5, 7.5}, {15.5, 7.5}, {13.5, 13.5}, {1.5, 13.5}};
        p.drawPolygon(flap, 4);
    }
}

} // namespace

QIcon okPicture()
{
    return drawn([](QPainter &p) {
        QPainterPath tick;
        tick.moveTo(2.5, 8.5);
        tick.lineTo(6.5, 12.5);
        tick.lineTo(13.5, 3.5);
        p.setPen(QPen(QColor(0, 128, 0), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(tick);
    });
}

QIcon cancelPicture()
{
    return drawn([](QPainter &p) {
        p.setPen(QPen(QColor(200, 0, 0), 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
        p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
    });
}

QIcon createDirPicture()
{
    return drawn([](QPainter &p) {
        drawFolder(p, false);
        p.setPen(QPen(QColor(255, 255, 255), 1.5));
        p.drawLine(QPointF(7.5, 6.5), QPointF(7.5, 11.5));
        p.drawLine(QPointF(5, 9), QPointF(10, 9));
        // Without this the white pen of the plus would also outline the spark.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 230, 0));
        const QPointF spark[] = {{13, 0.5}, {14, 3}, {16, 4}, {14, 5},
                                 {13, 7.5}, {12, 5}, {10, 4}, {12, 3}};
        p.drawPolygon(spark, 8);
    });
}

QIcon browsePicture()
{
    return drawn([](QPainter &p) { drawFolder(p, true); });
}

} // namespace ruvel::pictures
