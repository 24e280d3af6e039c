#pragma once

#include "editor/workspace/BrowserLocationDialog.h"

namespace ruvel {

// The Netscape Navigator location dialog: its program is line 1 of "browser.txt".
class TOKBottomDlg : public BrowserLocationDialog
{
    Q_OBJECT
public:
    TOKBottomDlg(const QString &programDirectory, const ui::Services &services,
                 QWidget *parent = nullptr);
};

} // namespace ruvel
