#pragma once

#include "editor/workspace/BrowserLocationDialog.h"

namespace ruvel {

// The Microsoft Internet Explorer location dialog: its program is line 2 of "browser.txt".
class TOKBottomDlg1 : public BrowserLocationDialog
{
    Q_OBJECT
public:
    TOKBottomDlg1(const QString &programDirectory, const ui::Services &services,
                  QWidget *parent = nullptr);
};

} // namespace ruvel
