/*
 * Lets the user choose family, size, bold, italic and one of sixteen colours beside a live sample.
 * The constructor loads the initial choice before connecting the controls, so loading triggers no
 * updates, and then refreshes the sample once. From then on a change in a control calls
 * updateSample(), which shows what choice() reads back. The controls themselves hold the state.
 */
#include "common/ui/FontColorDialog.h"

#include "ui_FontColorDialog.h"

#include <QPixmap>
#include <utility>
#include <vector>

namespace ruvel::ui {

namespace {

// The sixteen colours of the classic palette, by name.
const std::vector<std::pair<const char *, QRgb>> &colors()
{
    // The values carry no alpha. QColor(QRgb) ignores that part and makes the colour opaque, so
    // 0x800000 becomes solid maroon.
    static const std::vector<std::pair<const char *, QRgb>> list = {
        {"Black", 0x000000},  {"Maroon", 0x800000},  {"Green", 0x008000}, {"Olive", 0x808000},
        {"Navy", 0x000080},   {"Purple", 0x800080},  {"Teal", 0x008080},  {"Gray", 0x808080},
        {"Silver", 0xC0C0C0}, {"Red", 0xFF0000},     {"Lime", 0x00FF00},  {"Yellow", 0xFFFF00},
        {"Blue", 0x0000FF},   {"Fuchsia", 0xFF00FF}, {"Aqua", 0x00FFFF},  {"White", 0xFFFFFF}};
    return list;
}

} // namespace

FontColorDialog::FontColorDialog(QWidget *parent, const FontChoice &initial)
    : QDialog(parent), ui(std::make_unique<::Ui::FontColorDialog>())
{
    ui->setupUi(this);
    ui->family->setCurrentFont(initial.font);
    // pointSize() is -1 for a font sized in pixels; such a font starts at 8 points.
    ui->size->setValue(initial.font.pointSize() > 0 ? initial.font.pointSize() : 8);
    ui->bold->setChecked(initial.font.bold());
    ui->italic->setChecked(initial.font.italic());
    for (const auto &[name, rgb] : colors()) {
        QPixmap swatch(16, 16);
        swatch.fill(QColor(rgb));
        ui->color->addItem(QIcon(swatch), QString::fromLatin1(name), QColor(rgb));
    }
    // The item data is the QColor that choice() returns. A colour outside the palette is not found
    // and starts at index 0, Black.
    const int index = ui->color->findData(initial.color);
    ui->color->setCurrentIndex(index >= 0 ? index : 0);

    connect(ui->buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ui->family, &QFontComboBox::currentFontChanged, this, [this] { updateSample(); });
    connect(ui->size, &QSpinBox::valueChanged, this, [this] { updateSample(); });
    connect(ui->bold, &QCheckBox::toggled, this, [this] { updateSample(); });
    connect(ui->italic, &QCheckBox::toggled, this, [this] { updateSample(); });
    connect(ui->color, &QComboBox::currentIndexChanged, this, [this] { updateSample(); });
    updateSample();
}

// Defined here because unique_ptr needs the complete ::Ui::FontColorDialog to delete it, and the
// header only forward-declares that class.
FontColorDialog::~FontColorDialog() = default;

FontChoice FontColorDialog::choice() const
{
    QFont font = ui->family->currentFont();
    font.setPointSize(ui->size->value());
    font.setBold(ui->bold->isChecked());
    font.setItalic(ui->italic->isChecked());
    return {font, ui->color->currentData().value<QColor>()};
}

void FontColorDialog::updateSample()
{
    const FontChoice current = choice();
    ui->sample->setFont(current.font);
    QPalette palette = ui->sample->palette();
    palette.setColor(QPalette::WindowText, current.color);
    ui->sample->setPalette(palette);
}

} // namespace ruvel::ui
