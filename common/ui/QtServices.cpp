#include "common/ui/QtServices.h"

#include "common/FmxUtils.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFileDialog>
#include <QFontComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

namespace ruvel::ui {

namespace {

QMessageBox::StandardButton showBox(QWidget *parent, QMessageBox::Icon icon, const QString &text,
                                    QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, applicationTitle(), text, buttons, parent);
    box.setDefaultButton(defaultButton);
    return QMessageBox::StandardButton(box.exec());
}

} // namespace

void QtMessageBoxes::error(QWidget *parent, const QString &message)
{
    showBox(parent, QMessageBox::Critical, errorBoxText(message), QMessageBox::Ok, QMessageBox::Ok);
}

void QtMessageBoxes::message(QWidget *parent, const QString &text)
{
    showBox(parent, QMessageBox::NoIcon, text, QMessageBox::Ok, QMessageBox::Ok);
}

bool QtMessageBoxes::confirm(QWidget *parent, const QString &text)
{
    return showBox(parent, QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No,
                   QMessageBox::Yes) == QMessageBox::Yes;
}

MessageBoxes::Answer QtMessageBoxes::yesNoCancel(QWidget *parent, const QString &text)
{
    switch (showBox(parent, QMessageBox::Question, text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes)) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

void QtMessageBoxes::customMessage(QWidget *parent, const QString &text)
{
    showBox(parent, QMessageBox::NoIcon, text, QMessageBox::Ok, QMessageBox::Ok);
}

bool QtMessageBoxes::customYesNo(QWidget *parent, const QString &text)
{
    return showBox(parent, QMessageBox::NoIcon, text, QMessageBox::Yes | QMessageBox::No,
                   QMessageBox::Yes) == QMessageBox::Yes;
}

bool QtMessageBoxes::customOkCancel(QWidget *parent, const QString &text)
{
    return showBox(parent, QMessageBox::NoIcon, text, QMessageBox::Ok | QMessageBox::Cancel,
                   QMessageBox::Ok) == QMessageBox::Ok;
}

std::optional<QString> QtFileDialogs::open(QWidget *parent, const FileDialogRequest &request)
{
    QFileDialog dialog(parent, request.title, request.directory, qtFilter(request.filter));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

QStringList QtFileDialogs::openFiles(QWidget *parent, const FileDialogRequest &request)
{
    QFileDialog dialog(parent, request.title, request.directory, qtFilter(request.filter));
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    QStringList files;
    for (const QString &file : dialog.selectedFiles())
        files << QDir::toNativeSeparators(file);
    return files;
}

std::optional<QString> QtFileDialogs::save(QWidget *parent, const FileDialogRequest &request)
{
    QFileDialog dialog(parent, request.title, request.directory, qtFilter(request.filter));
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The caller asks about replacing files itself.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

std::optional<QColor> QtColorDialogs::pick(QWidget *parent, const QColor &initial)
{
    const QColor color = QColorDialog::getColor(initial, parent);
    if (!color.isValid())
        return std::nullopt;
    return color;
}

namespace {

// A font dialog that also offers the text colour, as page authors expect from a font choice.
class FontColorDialog : public QDialog
{
public:
    FontColorDialog(QWidget *parent, const FontChoice &initial) : QDialog(parent)
    {
        setWindowTitle(QStringLiteral("Font"));
        family_ = new QFontComboBox(this);
        family_->setCurrentFont(initial.font);
        size_ = new QSpinBox(this);
        size_->setRange(1, 999);
        size_->setValue(initial.font.pointSize() > 0 ? initial.font.pointSize() : 8);
        bold_ = new QCheckBox(QStringLiteral("&Bold"), this);
        bold_->setChecked(initial.font.bold());
        italic_ = new QCheckBox(QStringLiteral("&Italic"), this);
        italic_->setChecked(initial.font.italic());
        color_ = new QComboBox(this);
        for (const auto &[name, rgb] : colors()) {
            QPixmap swatch(16, 16);
            swatch.fill(QColor(rgb));
            color_->addItem(QIcon(swatch), QString::fromLatin1(name), QColor(rgb));
        }
        const int index = color_->findData(initial.color);
        color_->setCurrentIndex(index >= 0 ? index : 0);
        sample_ = new QLabel(QStringLiteral("AaBbYyZz"), this);
        sample_->setMinimumHeight(48);
        sample_->setFrameShape(QFrame::StyledPanel);
        sample_->setAlignment(Qt::AlignCenter);

        auto *form = new QFormLayout;
        form->addRow(QStringLiteral("&Font:"), family_);
        form->addRow(QStringLiteral("&Size:"), size_);
        form->addRow(QString(), bold_);
        form->addRow(QString(), italic_);
        form->addRow(QStringLiteral("&Color:"), color_);
        form->addRow(QStringLiteral("Sample:"), sample_);
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        auto *layout = new QVBoxLayout(this);
        layout->addLayout(form);
        layout->addWidget(buttons);

        connect(family_, &QFontComboBox::currentFontChanged, this, [this] { updateSample(); });
        connect(size_, &QSpinBox::valueChanged, this, [this] { updateSample(); });
        connect(bold_, &QCheckBox::toggled, this, [this] { updateSample(); });
        connect(italic_, &QCheckBox::toggled, this, [this] { updateSample(); });
        connect(color_, &QComboBox::currentIndexChanged, this, [this] { updateSample(); });
        updateSample();
    }

    FontChoice choice() const
    {
        QFont font = family_->currentFont();
        font.setPointSize(size_->value());
        font.setBold(bold_->isChecked());
        font.setItalic(italic_->isChecked());
        return {font, color_->currentData().value<QColor>()};
    }

private:
    static const std::vector<std::pair<const char *, QRgb>> &colors()
    {
        static const std::vector<std::pair<const char *, QRgb>> list = {
            {"Black", 0x000000}, {"Maroon", 0x800000}, {"Green", 0x008000}, {"Olive", 0x808000},
            {"Navy", 0x000080},  {"Purple", 0x800080}, {"Teal", 0x008080},  {"Gray", 0x808080},
            {"Silver", 0xC0C0C0}, {"Red", 0xFF0000},   {"Lime", 0x00FF00},  {"Yellow", 0xFFFF00},
            {"Blue", 0x0000FF},  {"Fuchsia", 0xFF00FF}, {"Aqua", 0x00FFFF}, {"White", 0xFFFFFF}};
        return list;
    }

    void updateSample()
    {
        const FontChoice current = choice();
        sample_->setFont(current.font);
        QPalette palette = sample_->palette();
        palette.setColor(QPalette::WindowText, current.color);
        sample_->setPalette(palette);
    }

    QFontComboBox *family_;
    QSpinBox *size_;
    QCheckBox *bold_;
    QCheckBox *italic_;
    QComboBox *color_;
    QLabel *sample_;
};

} // namespace

std::optional<FontChoice> QtFontDialogs::pick(QWidget *parent, const FontChoice &initial)
{
    FontColorDialog dialog(parent, initial);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.choice();
}

int QtShell::open(const QString &file, const QString &parameters, const QString &directory,
                  int showCommand)
{
    return ShellOpen(file, parameters, directory, showCommand);
}

void QtPause::pause(QWidget *repaint, int milliseconds)
{
    if (repaint)
        repaint->repaint();
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

QtServices::QtServices() = default;

Services QtServices::services()
{
    return {&boxes_, &files_, &colors_, &fonts_, &shell_, &pause_};
}

} // namespace ruvel::ui
