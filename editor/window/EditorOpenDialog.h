#pragma once

#include "common/ui/Services.h"

#include <QString>

class QWidget;

namespace ruvel {

// The editor window's one open-file dialog (OpenDialog1): every user sets its title and filter
// before showing it, and the file name it holds carries over from one use to the next unless
// the user clears it.
class EditorOpenDialog
{
public:
    EditorOpenDialog(ui::FileDialogs &files, QWidget *parent) : files_(files), parent_(parent) {}

    // Shows the dialog; on OK the chosen file becomes `fileName` and true is returned. A
    // cancelled dialog leaves everything as it was.
    bool execute();

    QString title;
    QString filter;
    QString fileName;

private:
    ui::FileDialogs &files_;
    QWidget *parent_;
};

} // namespace ruvel
