// Draws Ruvel's icon: a page on a blue tile with a ball bouncing across it, the animation the
// page plays. One list of shapes gives both the scalable SVG and every PNG size, so the two
// never drift apart.
//
// Usage: make_icon <output directory> <name> <size>...
// writes <name>.svg and <size>/<name>.png for every size.

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <vector>

namespace {

constexpr double kGrid = 64; // the drawing's own units

// svgText() and render() each switch on kind, so a new kind needs a case in both. shapes() fills
// the fields by position, which fixes their order.
struct Shape
{
    enum Kind { Tile, Polygon, Circle, Bar } kind;
    // For Tile and Bar the top left corner comes first: width and height are the second point
    // minus the first and would turn negative the other way round.
    std::vector<QPointF> points; // Polygon: corners; Circle: centre; Tile and Bar: corners
    double radius = 0;           // Circle: radius; Tile: corner radius
    // Not painted for a Tile, which takes the gradient instead.
    QColor colour;
    double opacity = 1;
};

// The tile's gradient, top to bottom.
const QColor kTileTop(0x2F, 0x7B, 0xD8);
const QColor kTileBottom(0x17, 0x47, 0x88);

const std::vector<Shape> &shapes()
{
    // Built once, on the first call. Both outputs paint in list order, so a later shape covers an
    // earlier one: tile, page, ground, balls.
    static const std::vector<Shape> drawing = {
        {Shape::Tile, {{4, 4}, {60, 60}}, 12, kTileTop},
        // The page with its folded corner.
        {Shape::Polygon, {{17, 11}, {39, 11}, {48, 20}, {48, 53}, {17, 53}}, 0, Qt::white},
        {Shape::Polygon, {{39, 11}, {39, 20}, {48, 20}}, 0, QColor(0xC4, 0xD5, 0xEE)},
        // The ground the ball bounces on.
        {Shape::Bar, {{21, 45}, {44, 47.5}}, 0, QColor(0x9D, 0xB3, 0xD3)},
        // The ball, fainter where it was.
        {Shape::Circle, {{24.5, 40}}, 2.6, QColor(0xF5, 0xA6, 0x23), 0.35},
        {Shape::Circle, {{30.5, 33}}, 3.3, QColor(0xF5, 0xA6, 0x23), 0.6},
        {Shape::Circle, {{38, 27.5}}, 4.4, QColor(0xF5, 0xA6, 0x23), 1},
    };
    return drawing;
}

QString number(double value)
{
    // Six significant digits at most, no trailing zeros and a decimal point in any locale: 47.5
    // stays 47.5 and 12.0 becomes 12.
    return QString::number(value, 'g', 6);
}

QString svgText()
{
    QStringList lines;
    // The gradient's coordinates are fractions of the filled shape's box, so y from 0 to 1 runs
    // down the tile's height, as the gradient in render() does.
    lines << QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")
          << QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" "
                            "viewBox=\"0 0 64 64\">")
          << QStringLiteral("  <title>Ruvel</title>") << QStringLiteral("  <defs>")
          << QStringLiteral("    <linearGradient id=\"tile\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">")
          << QStringLiteral("      <stop offset=\"0\" stop-color=\"%1\"/>").arg(kTileTop.name())
          << QStringLiteral("      <stop offset=\"1\" stop-color=\"%1\"/>").arg(kTileBottom.name())
          << QStringLiteral("    </linearGradient>") << QStringLiteral("  </defs>");
    for (const Shape &shape : shapes()) {
        // Full opacity is SVG's default and adds no attribute; 0.35 adds a fill-opacity of 0.35.
        const QString opacity =
            shape.opacity < 1 ? QStringLiteral(" fill-opacity=\"%1\"").arg(number(shape.opacity))
                              : QString();
        switch (shape.kind) {
        case Shape::Tile:
        case Shape::Bar: {
            const QPointF a = shape.points[0];
            const QPointF b = shape.points[1];
            const QString fill =
                shape.kind == Shape::Tile ? QStringLiteral("url(#tile)") : shape.colour.name();
            // The tile from 4,4 to 60,60 becomes a rectangle of 56 by 56 with rx 12; the bar from
            // 21,45 to 44,47.5 becomes one of 23 by 2.5, its zero radius leaving the corners
            // square.
            lines << QStringLiteral(
                         "  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\" "
                         "fill=\"%6\"%7/>")
                         .arg(number(a.x()), number(a.y()), number(b.x() - a.x()),
                              number(b.y() - a.y()), number(shape.radius), fill, opacity);
            break;
        }
        case Shape::Polygon: {
            QStringList corners;
            for (const QPointF &p : shape.points)
                corners << number(p.x()) + QLatin1Char(',') + number(p.y());
            lines << QStringLiteral("  <polygon points=\"%1\" fill=\"%2\"%3/>")
                         .arg(corners.join(QLatin1Char(' ')), shape.colour.name(), opacity);
            break;
        }
        case Shape::Circle:
            lines << QStringLiteral("  <circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"%4\"%5/>")
                         .arg(number(shape.points[0].x()), number(shape.points[0].y()),
                              number(shape.radius), shape.colour.name(), opacity);
            break;
        }
    }
    lines << QStringLiteral("</svg>");
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QImage render(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, and the area outside the rounded tile is never painted.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Shapes are painted in grid units. kGrid is a double, so size 16 scales by 0.25 and the 56
    // unit tile is 14 pixels wide; an integer division would give 0.
    painter.scale(size / kGrid, size / kGrid);
    // The default pen would outline each shape, which the SVG does not do.
    painter.setPen(Qt::NoPen);
    for (const Shape &shape : shapes()) {
        QColor colour = shape.colour;
        colour.setAlphaF(float(shape.opacity));
        switch (shape.kind) {
        case Shape::Tile: {
            const QRectF box(shape.points[0], shape.points[1]);
            QLinearGradient gradient(box.topLeft(), box.bottomLeft());
            gradient.setColorAt(0, kTileTop);
            gradient.setColorAt(1, kTileBottom);
            painter.setBrush(gradient);
            painter.drawRoundedRect(box, shape.radius, shape.radius);
            break;
        }
        case Shape::Bar:
            painter.setBrush(colour);
            painter.drawRect(QRectF(shape.points[0], shape.points[1]));
            break;
        case Shape::Polygon:
            painter.setBrush(colour);
            painter.drawPolygon(
                QPolygonF(QList<QPointF>(shape.points.begin(), shape.points.end())));
            break;
        case Shape::Circle:
            painter.setBrush(colour);
            painter.drawEllipse(shape.points[0], shape.radius, shape.radius);
            break;
        }
    }
    // The painter must let go of the image before it is returned.
    painter.end();
    return image;
}

bool writeText(const QString &path, const QString &text)
{
    QFile file(path);
    const QByteArray bytes = text.toUtf8();
    // False if the file cannot be opened or takes fewer bytes than the text has in UTF-8, which
    // can be more than its characters.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char *argv[])
{
    // Program name, directory, name and at least one size make four.
    if (argc < 4) {
        std::fputs("Usage: make_icon <output directory> <name> <size>...\n", stderr);
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);
    if (!QDir().mkpath(out) ||
        !writeText(out + QLatin1Char('/') + name + QStringLiteral(".svg"), svgText())) {
        std::fprintf(stderr, "make_icon: cannot write the SVG icon in %s\n", argv[1]);
        return 1;
    }
    for (int i = 3; i < argc; ++i) {
        // A size that is not a number becomes 0 and is refused by the test below before mkpath()
        // could create a directory for it. The directory is named from the number, so 016 gives
        // 16.
        const int size = QString::fromLatin1(argv[i]).toInt();
        const QString dir = out + QLatin1Char('/') + QString::number(size);
        if (size <= 0 || !QDir().mkpath(dir) ||
            !render(size).save(dir + QLatin1Char('/') + name + QStringLiteral(".png"))) {
            // The first failure stops the run; sizes already written stay.
            std::fprintf(stderr, "make_icon: cannot write the %s pixel icon\n", argv[i]);
            return 1;
        }
    }
    return 0;
}
