#include "editor/window/TAboutBox.h"

#include "editor/window/AboutTexts.h"
#include "common/platform/Platform.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace ruvel {

namespace {

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, const QRect &geometry)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    return label;
}

} // namespace

TAboutBox::TAboutBox(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("TAboutBox"));
    setWindowTitle(QStringLiteral("About Ruvel"));
    setFixedSize(356, 240);

    ProductName = makeLabel(this, "ProductName", QStringLiteral("Ruvel"), {16, 10, 220, 48});
    QFont display(QStringLiteral("StencilSans"));
    display.setPixelSize(35);
    display.setBold(true);
    ProductName->setFont(display);

    Version = makeLabel(this, "Version", QStringLiteral("Version 2.15"), {20, 62, 316, 18});

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Sunken);
    Bevel1->setGeometry(8, 98, 340, 4);

    OS = makeLabel(this, "OS", QStringLiteral("OS"), {20, 116, 316, 18});
    Label1 = makeLabel(this, "Label1", QStringLiteral("Memory Available to Windows:"),
                       {20, 144, 200, 18});
    PhysMem = makeLabel(this, "PhysMem", QStringLiteral("0"), {220, 144, 116, 18});

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(140, 196, 75, 25);
    // Default and cancel at once: Enter presses it, and Esc closes the dialog as well.
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    FormCreate();
}

void TAboutBox::FormCreate()
{
    OS->setText(osText(platform::osFigures()));
    PhysMem->setText(memoryText(platform::totalPhysicalMemory(), QLocale()));
}

void TAboutBox::About1Click(QWidget *parent)
{
    TAboutBox box(parent);
    box.exec();
}

} // namespace ruvel
