/*
 * Paints the editor's button pictures with vector drawing, at whatever pixel size is asked for.
 * Both icon builders go through pixmap(), which clears an image, scales a painter to the common
 * grid, lets draw() pick the shapes and then softens the colours unless the highlighted look is
 * wanted. The shape helpers set their own pen and brush and leave them changed on the shared
 * painter, so code that draws after a helper must set what it needs. Within a picture, later
 * shapes cover earlier ones, so the order of the drawing calls matters.
 */
#include "editor/window/ButtonPictures.h"

#include "common/ui/Pictures.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace ruvel::pictures {

namespace {

// Every picture is drawn on a 16 by 16 grid and scaled to the size asked for.
constexpr qreal kGrid = 16.0;

const QColor kOutline(40, 40, 48);
const QColor kPaper(255, 255, 250);
const QColor kSky(96, 160, 230);
const QColor kHill(60, 150, 70);
const QColor kSun(250, 200, 40);
const QColor kBlue(40, 90, 190);
const QColor kGreen(40, 150, 60);
const QColor kRed(210, 50, 40);
const QColor kWood(160, 100, 50);

// The width is in grid units and grows with the picture: 1.0 is one pixel in a 16 pixel picture
// and two in a 32 pixel one.
QPen outline(qreal width = 1.0)
{
    QPen pen(kOutline, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

void page(QPainter &p)
{
    // Corners lie on half units so that a line one unit wide fills whole pixels at size 16: the
    // left edge at 3.5 covers 3 to 4.
    QPainterPath sheet;
    sheet.moveTo(3.5, 1.5);
    sheet.lineTo(10.5, 1.5);
    sheet.lineTo(13.5, 4.5);
    sheet.lineTo(13.5, 14.5);
    sheet.lineTo(3.5, 14.5);
    sheet.closeSubpath();
    p.setPen(outline());
    p.setBrush(kPaper);
    p.drawPath(sheet);
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({{10.5, 1.5}, {10.5, 4.5}, {13.5, 4.5}}));
}

// Every position is a fraction of r, so the same scene fits the small page of NewImage and the
// larger frame of Image.
void landscape(QPainter &p, const QRectF &r)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kSky);
    p.drawRect(r);
    p.setBrush(kSun);
    // Both radii come from the width, which keeps the sun round in a rectangle that is not square.
    // For the rectangle at 5, 6 sized 7 by 6, the centre is 10.04, 7.8 and the radius 0.98.
    p.drawEllipse(QPointF(r.right() - r.width() * 0.28, r.top() + r.height() * 0.3),
                  r.width() * 0.14, r.width() * 0.14);
    QPainterPath hill;
    hill.moveTo(r.left(), r.bottom());
    hill.lineTo(r.left(), r.top() + r.height() * 0.7);
    hill.lineTo(r.left() + r.width() * 0.35, r.top() + r.height() * 0.35);
    hill.lineTo(r.left() + r.width() * 0.65, r.top() + r.height() * 0.7);
    hill.lineTo(r.right(), r.top() + r.height() * 0.5);
    hill.lineTo(r.right(), r.bottom());
    hill.closeSubpath();
    p.setBrush(kHill);
    p.drawPath(hill);
    // The border comes last, without a fill, to cover the rough edges of the sky and hill without
    // hiding them.
    p.setPen(outline(0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

void globe(QPainter &p, const QColor &sea)
{
    p.setPen(outline());
    p.setBrush(sea);
    p.drawEllipse(QPointF(8, 8), 6.5, 6.5);
    // The white is partly transparent, so the meridian and equator take on a tint of the sea
    // colour beneath.
    p.setPen(QPen(QColor(255, 255, 255, 150), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(8, 8), 3.0, 6.5);
    p.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
}

void letterN(QPainter &p)
{
    QPen pen(Qt::white, 1.8);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.drawPolyline(QPolygonF({{5, 11.5}, {5, 4.5}, {11, 11.5}, {11, 4.5}}));
}

void letterE(QPainter &p)
{
    QPen pen(Qt::white, 1.8);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.drawLine(QPointF(5.2, 8), QPointF(10.8, 8));
    // Qt counts arc angles in sixteenths of a degree, counterclockwise from three o'clock. The arc
    // starts at the bar's right end and runs 300 degrees over the top, leaving the 60 degree gap
    // just below the bar.
    p.drawArc(QRectF(5, 4.5, 6, 7), 0, 300 * 16);
}

void arrow(QPainter &p, bool right)
{
    QPolygonF shape({{2, 6}, {8, 6}, {8, 2.5}, {14, 8}, {8, 13.5}, {8, 10}, {2, 10}});
    // The left arrow is the right one mirrored across the grid: the tip at x 14 moves to 2, and
    // the tail at 2 moves to 14.
    if (!right) {
        for (QPointF &point : shape)
            point.setX(kGrid - point.x());
    }
    p.setPen(outline());
    p.setBrush(kGreen);
    p.drawPolygon(shape);
}

void draw(QPainter &p, Picture picture)
{
    // There is no default case, so a compiler that checks switches over enums can report a picture
    // added without a drawing; such a picture would stay fully transparent.
    switch (picture) {
    case Picture::NewImage:
        page(p);
        landscape(p, QRectF(5, 6, 7, 6));
        break;
    case Picture::NewText: {
        page(p);
        p.setPen(Qt::NoPen);
        p.setBrush(kBlue);
        p.drawRect(QRectF(5, 4.5, 6, 1.6));
        p.drawRect(QRectF(7.2, 4.5, 1.6, 6.5));
        p.setPen(QPen(QColor(120, 120, 130), 1.0));
        p.drawLine(QPointF(5, 12.5), QPointF(12, 12.5));
        break;
    }
    case Picture::Open:
        ui::pictures::drawFolder(p);
        break;
    case Picture::Save: {
        p.setPen(outline());
        p.setBrush(kBlue);
        p.drawPolygon(QPolygonF({{1.5, 1.5}, {12.5, 1.5}, {14.5, 3.5}, {14.5, 14.5}, {1.5, 14.5}}));
        p.setBrush(kPaper);
        p.drawRect(QRectF(4, 1.5, 8, 5.5));
        p.setBrush(QColor(190, 190, 200));
        p.drawRect(QRectF(4.5, 10, 7, 4.5));
        p.setPen(Qt::NoPen);
        p.setBrush(kBlue);
        p.drawRect(QRectF(9, 2.5, 1.6, 3.5));
        break;
    }
    case Picture::Netscape:
        globe(p, QColor(20, 110, 120));
        letterN(p);
        break;
    case Picture::Explorer:
        globe(p, QColor(40, 100, 210));
        letterE(p);
        break;
    case Picture::Help: {
        p.setPen(outline());
        p.setBrush(kBlue);
        p.drawEllipse(QPointF(8, 8), 6.5, 6.5);
        QPen pen(Qt::white, 1.9);
        pen.setCapStyle(Qt::RoundCap);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        QPainterPath mark;
        mark.moveTo(5.8, 6.2);
        mark.cubicTo(5.8, 3.6, 10.4, 3.6, 10.4, 6.0);
        mark.cubicTo(10.4, 7.6, 8.0, 7.8, 8.0, 9.6);
        p.drawPath(mark);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        // The stroke above ends at 9.6 plus half its width, about 10.55, and the dot begins at
        // 10.9, so the two stay apart.
        p.drawEllipse(QPointF(8, 12), 1.1, 1.1);
        break;
    }
    case Picture::Close: {
        p.setPen(outline());
        p.setBrush(QColor(70, 60, 60));
        p.drawRect(QRectF(3.5, 1.5, 9, 13));
        p.setBrush(kWood);
        // The door leaf reaches one unit below the frame on its free side, which makes it look
        // swung open.
        p.drawPolygon(QPolygonF({{3.5, 1.5}, {9.5, 3.0}, {9.5, 15.5}, {3.5, 14.5}}));
        p.setPen(Qt::NoPen);
        p.setBrush(kSun);
        p.drawEllipse(QPointF(8.3, 9), 0.8, 0.8);
        break;
    }
    case Picture::Color: {
        p.setPen(outline());
        const QColor swatches[] = {kRed, kSun, kGreen, kBlue};
        for (int i = 0; i < 4; ++i) {
            p.setBrush(swatches[i]);
            // The remainder gives the column and the quotient the row: swatch 3 lands at 8, 8.
            // Steps of 6.5 leave half a unit between squares 6 wide.
            p.drawRect(QRectF(1.5 + (i % 2) * 6.5, 1.5 + (i / 2) * 6.5, 6, 6));
        }
        break;
    }
    case Picture::Image:
        p.setPen(outline());
        p.setBrush(kWood);
        p.drawRect(QRectF(1.5, 2.5, 13, 11));
        landscape(p, QRectF(3.5, 4.5, 9, 7));
        break;
    case Picture::Sound: {
        p.setPen(outline(1.4));
        p.drawLine(QPointF(10.5, 12), QPointF(10.5, 2));
        p.drawLine(QPointF(10.5, 2), QPointF(14, 5));
        p.setPen(outline());
        p.setBrush(kBlue);
        // The note head is drawn after the stem so that it covers the stem's lower end.
        p.drawEllipse(QPointF(8, 12.3), 3, 2.2);
        break;
    }
    case Picture::Font: {
        p.setPen(Qt::NoPen);
        p.setBrush(kOutline);
        QPainterPath letter;
        letter.moveTo(2.5, 12);
        letter.lineTo(6.8, 1.5);
        letter.lineTo(9.2, 1.5);
        letter.lineTo(13.5, 12);
        letter.lineTo(11.2, 12);
        letter.lineTo(10.2, 9.3);
        letter.lineTo(5.8, 9.3);
        letter.lineTo(4.8, 12);
        letter.closeSubpath();
        // This second closed outline lies inside the first, and the path's default odd-even fill
        // leaves it empty as the hole in the letter.
        letter.moveTo(6.5, 7.4);
        letter.lineTo(9.5, 7.4);
        letter.lineTo(8, 3.6);
        letter.closeSubpath();
        p.drawPath(letter);
        p.setBrush(kRed);
        p.drawRect(QRectF(2, 13, 12, 2.2));
        break;
    }
    case Picture::View: {
        p.setPen(outline(2.2));
        p.drawLine(QPointF(10, 10), QPointF(14, 14));
        p.setPen(outline());
        p.setBrush(QColor(200, 230, 250));
        // The lens is painted over the inner end of the handle.
        p.drawEllipse(QPointF(6.5, 6.5), 5, 5);
        p.setPen(QPen(Qt::white, 1.2));
        p.drawArc(QRectF(3.5, 3.5, 6, 6), 100 * 16, 70 * 16);
        break;
    }
    case Picture::Play: {
        p.setPen(outline());
        p.setBrush(QColor(120, 120, 130));
        p.drawPolygon(
            QPolygonF({{1.5, 6}, {4.5, 6}, {8.5, 2.5}, {8.5, 13.5}, {4.5, 10}, {1.5, 10}}));
        p.setPen(QPen(kBlue, 1.3));
        p.setBrush(Qt::NoBrush);
        // Both arcs run from 50 degrees below three o'clock to 50 above, so they open towards the
        // loudspeaker.
        p.drawArc(QRectF(7, 5, 5, 6), -50 * 16, 100 * 16);
        p.drawArc(QRectF(7, 2.5, 8, 11), -50 * 16, 100 * 16);
        break;
    }
    case Picture::Coordinates: {
        p.setPen(outline());
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(8, 8), 5, 5);
        p.drawLine(QPointF(8, 1), QPointF(8, 15));
        p.drawLine(QPointF(1, 8), QPointF(15, 8));
        p.setPen(Qt::NoPen);
        p.setBrush(kRed);
        p.drawEllipse(QPointF(8, 8), 1.8, 1.8);
        break;
    }
    case Picture::Previous:
        arrow(p, false);
        break;
    case Picture::Next:
        arrow(p, true);
        break;
    }
}

// The normal list: the same drawing in soft, mostly grey colours.
QImage softened(QImage image)
{
    for (int y = 0; y < image.height(); ++y) {
        // The cast relies on 32 bits per pixel with colours not premultiplied by alpha, as
        // pixmap() creates the image.
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = line[x];
            const int gray = qGray(c);
            // Each channel keeps 35 percent of itself and takes 65 percent from the pixel's grey.
            // The red 210, 50, 40 has grey 103 and becomes 140, 84, 80; alpha is kept, so smoothed
            // edges stay smooth.
            const auto mix = [gray](int channel) { return (channel * 35 + gray * 65) / 100; };
            line[x] = qRgba(mix(qRed(c)), mix(qGreen(c)), mix(qBlue(c)), qAlpha(c));
        }
    }
    return image;
}

} // namespace

QPixmap pixmap(Picture picture, int size, bool highlighted)
{
    QImage image(size, size, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it must be cleared before anything is drawn.
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is read or converted.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(size / kGrid, size / kGrid);
        draw(p, picture);
    }
    if (!highlighted)
        image = softened(image);
    return QPixmap::fromImage(image);
}

QIcon toolIcon(Picture picture, int size)
{
    QIcon icon;
    // The double-size copy gives QIcon real detail to use when more pixels are wanted than the
    // nominal size has.
    for (const int scale : {1, 2}) {
        icon.addPixmap(pixmap(picture, size * scale, false), QIcon::Normal);
        icon.addPixmap(pixmap(picture, size * scale, true), QIcon::Active);
    }
    return icon;
}

QIcon buttonIcon(Picture picture, int size)
{
    QIcon icon;
    // Only the normal mode is filled; QIcon falls back on it for the active mode, so the picture
    // does not change under the pointer.
    for (const int scale : {1, 2})
        icon.addPixmap(pixmap(picture, size * scale, true), QIcon::Normal);
    return icon;
}

} // namespace ruvel::pictures
