#include "editor/window/TForm3.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace ruvel {

namespace {

constexpr int kClientWidth = 187;
constexpr int kClientHeight = 126;

// A label at its place on the panel. Where the asked-for font is not installed, the face Qt
// substitutes may be wider: the label then grows evenly to both sides, so the text stays
// centred on the place meant for it instead of being cut off; the large name also shrinks
// until it fits inside the panel's bevel.
QLabel *placeLabel(QWidget *panel, const char *name, const QString &text, const QFont &font,
                   const QRect &place)
{
    auto *label = new QLabel(text, panel);
    label->setObjectName(QLatin1String(name));
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    QFont fitted = font;
    const int room = kClientWidth - 8;
    while (QFontMetrics(fitted).horizontalAdvance(text) > room && fitted.pixelSize() > 12)
        fitted.setPixelSize(fitted.pixelSize() - 1);
    label->setFont(fitted);
    const int needed = QFontMetrics(fitted).horizontalAdvance(text) + 4;
    QRect geometry = place;
    if (needed > place.width()) {
        const int grow = needed - place.width();
        geometry.adjust(-(grow + 1) / 2, 0, grow / 2, 0);
        geometry = geometry.intersected(QRect(4, 0, room, kClientHeight));
    }
    label->setGeometry(geometry);
    return label;
}

QFont smallFont()
{
    return QFont(QStringLiteral("MS Sans Serif"), 8);
}

} // namespace

TForm3::TForm3(QWidget *parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("TForm3"));
    setWindowTitle(QStringLiteral("  "));
    setFixedSize(kClientWidth, kClientHeight);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 0, kClientWidth, kClientHeight);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(2);
    QPalette silver = Panel1->palette();
    silver.setColor(QPalette::Window, QColor(192, 192, 192));
    silver.setColor(QPalette::WindowText, Qt::black);
    Panel1->setPalette(silver);
    Panel1->setAutoFillBackground(true);

    QFont title;
    title.setFamilies({QStringLiteral("StencilSans"), QStringLiteral("Stencil")});
    title.setPixelSize(43);
    title.setBold(true);
    Label1 = placeLabel(Panel1, "Label1", QStringLiteral("Ruvel"), title, {43, 8, 108, 49});
    Label2 = placeLabel(Panel1, "Label2", QStringLiteral("Version: 2.15"), smallFont(),
                        {56, 64, 68, 20});
    Label3 = placeLabel(Panel1, "Label3", QStringLiteral("Loading, please wait..."), smallFont(),
                        {20, 94, 153, 15});

    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    show();
}

} // namespace ruvel
