#pragma once

#include "common/ui/Services.h"
#include "editor/workspace/BrowserLocations.h"

#include <QDialog>
#include <QPointer>
#include <QString>
#include <memory>

namespace Ui {
class BrowserLocationDialog;
}

namespace ruvel {

// What the two browser location dialogs share: the user types or browses for one browser's
// program, and OK stores it as that browser's line of "browser.txt", keeping the other line.
// One of each is made at start-up and kept, so what was typed stays between showings. Shown
// modally from the Setting menu, or without waiting after a preview found no location. The
// layout is BrowserLocationDialog.ui.
class BrowserLocationDialog : public QDialog
{
    Q_OBJECT
public:
    ~BrowserLocationDialog() override;

protected:
    BrowserLocationDialog(Browser browser, const QString &labelText, const QString &browseTitle,
                          const QString &programDirectory, const ui::Services &services,
                          QWidget *parent);

    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void connectHandlers();
    bool ownsWindow(const QWidget *window) const;

    void FormActivate();
    void SpeedButton1Click();
    void Edit1Change();
    void OKBtnClick();
    void CancelBtnClick();

    Browser browser_;
    QString browseTitle_;
    QString programDirectory_;
    BrowserLocations locations_;
    ui::Services services_;
    // The browse dialog's settings; its file name is cleared after each pick.
    ui::FileDialogRequest OpenDialog1;
    QPointer<QWidget> leftFor_; // the window that took the activation from this one
    bool typing_ = false;       // the current change of Edit1 comes from the keyboard
    std::unique_ptr<::Ui::BrowserLocationDialog> ui;
};

// The filter of the browse dialog. Outside Windows programs carry no ".exe", so every file is
// offered first there.
QString browserProgramFilter();

} // namespace ruvel
