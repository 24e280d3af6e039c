#include "editor/window/TAboutBox.h"

#include "common/platform/Platform.h"
#include "common/ui/WindowPlacement.h"
#include "editor/window/AboutTexts.h"

#include "ui_TAboutBox.h"

namespace ruvel {

TAboutBox::TAboutBox(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      ui(std::make_unique<::Ui::TAboutBox>())
{
    // OK is the default button and Esc closes the dialog as well, as a cancel button would.
    ui->setupUi(this);
    // A Designer font has no pixel size.
    QFont display = ui->ProductName->font();
    display.setPixelSize(35);
    ui->ProductName->setFont(display);
    ui::centreOnScreen(this);
    FormCreate();
}

TAboutBox::~TAboutBox() = default;

void TAboutBox::FormCreate()
{
    ui->OS->setText(osText(platform::osFigures()));
    ui->PhysMem->setText(memoryText(platform::totalPhysicalMemory(), QLocale()));
}

void TAboutBox::About1Click(QWidget *parent)
{
    TAboutBox box(parent);
    box.exec();
}

} // namespace ruvel
