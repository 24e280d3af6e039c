#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace ruvel {

// The About box: product, version, the system the program runs on and its physical memory.
// It exists only while it is shown.
class TAboutBox : public QDialog
{
    Q_OBJECT

public:
    explicit TAboutBox(QWidget *parent = nullptr);

    // The Help menu's "&About Ruvel": creates the box, shows it modally and destroys it.
    static void About1Click(QWidget *parent);

    QLabel *ProductName = nullptr;
    QLabel *Version = nullptr;
    QFrame *Bevel1 = nullptr;
    QLabel *OS = nullptr;
    QLabel *Label1 = nullptr; // "Memory Available to Windows:"
    QLabel *PhysMem = nullptr;
    QPushButton *OKButton = nullptr;

private:
    // Fills the system and memory texts once, before the box is first shown.
    void FormCreate();
};

} // namespace ruvel
