#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class TAboutBox;
}

namespace ruvel {

// The About box: product, version, the system the program runs on and its physical memory.
// The layout is TAboutBox.ui. It exists only while it is shown.
class TAboutBox : public QDialog
{
    Q_OBJECT

public:
    explicit TAboutBox(QWidget *parent = nullptr);
    ~TAboutBox() override;

    // The Help menu's "&About Ruvel": creates the box, shows it modally and destroys it.
    static void About1Click(QWidget *parent);

private:
    // Fills the system and memory texts once, before the box is first shown.
    void FormCreate();

    std::unique_ptr<::Ui::TAboutBox> ui;
};

} // namespace ruvel
