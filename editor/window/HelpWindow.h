#pragma once

#include "common/ui/Services.h"

#include <QWidget>
#include <memory>

namespace Ui {
class HelpWindow;
}

namespace ruvel {

// The program's help window: shows the HTML help file "Ruvel.hlp" maximized. Links inside the
// help move within it, Back and Forward retrace them, and Esc closes the window; links to the
// web open in the desktop's browser. The layout is HelpWindow.ui.
class HelpWindow : public QWidget
{
    Q_OBJECT

public:
    explicit HelpWindow(QWidget *parent = nullptr);
    ~HelpWindow() override;

    // Loads the help file; false when it is missing or cannot be read.
    bool load(const QString &helpFile);

    // Help and Ruvel Help: shows `helpFile` in the program's one help window (created on first
    // use, brought to the front afterwards), maximized. A help file that is missing or cannot
    // be read opens no window; the user is told so in a message box instead.
    static HelpWindow *showHelp(const QString &helpFile, ui::MessageBoxes &boxes,
                                QWidget *parent = nullptr);

private:
    std::unique_ptr<::Ui::HelpWindow> ui;
};

} // namespace ruvel
