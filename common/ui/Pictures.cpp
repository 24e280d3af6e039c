/*
 * Paints small button pictures as vector shapes and packs them into icons. Each icon function
 * hands its draw function to drawn(), which runs it once per size on a fresh painter. The draw
 * functions do not restore the pen and brush they set, so a caller using its own painter gets it
 * back changed.
 */
#include "common/ui/Pictures.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace ruvel::ui::pictures {

namespace {

// The dark edge every folder part is drawn with.
QPen outline(qreal width)
{
    QPen pen(QColor(40, 40, 48), width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

QIcon drawn(void (*draw)(QPainter &))
{
    QIcon icon;
    for (const int size : {16, 32}) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // Maps the 16-unit grid onto the image: at 32 pixels the factor is 2, so a 1.0 pen comes
        // out 2 pixels wide.
        painter.scale(size / 16.0, size / 16.0);
        draw(painter);
        painter.end();
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace

void drawFolder(QPainter &p)
{
    p.setPen(outline(1.0));
    p.setBrush(QColor(196, 140, 30));
    p.drawPolygon(
        QPolygonF({{1.5, 3.5}, {6, 3.5}, {7.5, 5}, {13.5, 5}, {13.5, 13.5}, {1.5, 13.5}}));
    // The front comes second so that it covers the lower part of the back.
    p.setBrush(QColor(236, 190, 70));
    p.drawPolygon(QPolygonF({{1.5, 13.5}, {4, 7.5}, {15, 7.5}, {12.5, 13.5}}));
}

void drawNewFolder(QPainter &p)
{
    drawFolder(p);
    p.setPen(outline(0.6));
    p.setBrush(QColor(255, 230, 0));
    // The points alternate between tips 3.3 units from the centre (12.5, 3.5), as in 12.5 + 3.3 =
    // 15.8, and notches 1 unit off it both ways.
    const QPointF spark[] = {{12.5, 0.2}, {13.5, 2.5}, {15.8, 3.5}, {13.5, 4.5},
                             {12.5, 6.8}, {11.5, 4.5}, {9.2, 3.5},  {11.5, 2.5}};
    p.drawPolygon(spark, 8);
}

void drawTick(QPainter &p)
{
    QPainterPath tick;
    tick.moveTo(2.5, 8.5);
    tick.lineTo(6.5, 12.5);
    tick.lineTo(13.5, 3.5);
    p.setPen(QPen(QColor(0, 128, 0), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // A brush would fill the area between the arms, since Qt closes an open path for filling.
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);
}

void drawCross(QPainter &p)
{
    p.setPen(QPen(QColor(200, 0, 0), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
    p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
}

QIcon folderIcon()
{
    return drawn(drawFolder);
}

QIcon newFolderIcon()
{
    return drawn(drawNewFolder);
}

QIcon tickIcon()
{
    return drawn(drawTick);
}

QIcon crossIcon()
{
    return drawn(drawCross);
}

} // namespace ruvel::ui::pictures
