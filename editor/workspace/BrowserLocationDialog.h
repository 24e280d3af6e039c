#pragma once

#include "editor/workspace/BrowserLocations.h"
#include "common/ui/Services.h"

#include <QDialog>
#include <QPointer>
#include <QString>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace ruvel {

// What the two browser location dialogs share: the user types or browses for one browser's
// program, and OK stores it as that browser's line of "browser.txt", keeping the other line.
// One of each is made at start-up and kept, so what was typed stays between showings. Shown
// modally from the Setting menu, or without waiting after a preview found no location.
class BrowserLocationDialog : public QDialog
{
    Q_OBJECT
protected:
    BrowserLocationDialog(Browser browser, const QString &labelText, const QString &browseTitle,
                          const QString &programDirectory, const ui::Services &services,
                          QWidget *parent);

    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildControls(const QString &labelText);
    void handle(void (BrowserLocationDialog::*handler)());
    bool ownsWindow(const QWidget *window) const;

    void FormActivate();
    void SpeedButton1Click();
    void Edit1Change();
    void OKBtnClick();
    void CancelBtnClick();

    Browser browser_;
    QString browseTitle_;
    BrowserLocations locations_;
    ui::Services services_;
    // The browse dialog's settings; its file name is cleared after each pick.
    ui::FileDialogRequest OpenDialog1;
    QPointer<QWidget> leftFor_; // the window that took the activation from this one
    bool typing_ = false;       // the current change of Edit1 comes from the keyboard

    QFrame *Bevel1 = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QToolButton *SpeedButton1 = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;
};

// The filter of the browse dialog. Outside Windows programs carry no ".exe", so every file can
// be chosen there as well.
QString browserProgramFilter();

} // namespace ruvel
