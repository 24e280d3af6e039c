#include "editor/window/TForm3.h"

#include "common/ui/WindowPlacement.h"

#include "ui_TForm3.h"

namespace ruvel {

namespace {

// A label at its place on the panel. Where the asked-for font is not installed, the face Qt
// substitutes may be wider: the label then grows evenly to both sides, so the text stays
// centred on the place meant for it instead of being cut off; the large name also shrinks
// until it fits inside the panel's bevel.
void fitLabel(QLabel *label, const QSize &panel)
{
    const QString text = label->text();
    QFont fitted = label->font();
    const int room = panel.width() - 8;
    while (QFontMetrics(fitted).horizontalAdvance(text) > room && fitted.pixelSize() > 12)
        fitted.setPixelSize(fitted.pixelSize() - 1);
    label->setFont(fitted);
    const int needed = QFontMetrics(fitted).horizontalAdvance(text) + 4;
    QRect geometry = label->geometry();
    if (needed > geometry.width()) {
        const int grow = needed - geometry.width();
        geometry.adjust(-(grow + 1) / 2, 0, grow / 2, 0);
        geometry = geometry.intersected(QRect(4, 0, room, panel.height()));
    }
    label->setGeometry(geometry);
}

} // namespace

TForm3::TForm3(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint),
      ui(std::make_unique<::Ui::TForm3>())
{
    ui->setupUi(this);
    fitLabels();
    ui::centreOnScreen(this);
    show();
}

TForm3::~TForm3() = default;

void TForm3::fitLabels()
{
    // A Designer font has no pixel size, and only one family: the name's face is set here.
    QFont title = ui->Label1->font();
    title.setFamilies({QStringLiteral("StencilSans"), QStringLiteral("Stencil")});
    title.setPixelSize(43);
    ui->Label1->setFont(title);
    for (QLabel *label : {ui->Label1, ui->Label2, ui->Label3})
        fitLabel(label, ui->Panel1->size());
}

} // namespace ruvel
