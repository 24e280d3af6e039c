#pragma once

#include "common/ui/Services.h"

#include <QDialog>
#include <memory>

namespace Ui {
class FontColorDialog;
}

namespace ruvel::ui {

// A font dialog that also offers the text colour, as page authors expect from a font choice.
class FontColorDialog : public QDialog
{
    Q_OBJECT

public:
    FontColorDialog(QWidget *parent, const FontChoice &initial);
    ~FontColorDialog() override;

    FontChoice choice() const;

private:
    void updateSample();

    std::unique_ptr<::Ui::FontColorDialog> ui;
};

} // namespace ruvel::ui
