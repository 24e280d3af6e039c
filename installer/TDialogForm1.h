#pragma once

#include "common/ui/Services.h"
#include "installer/InstallerOptions.h"

#include <QWidget>
#include <memory>

namespace ruvel::installer {

namespace Ui {
class TDialogForm1;
}

class TProgressBarForm;

// The installer's main window: asks where to install. Direct mode offers the default
// directory; browse mode (one way) adds the drive, directory and file lists and an editable
// path. Confirming hands over to the progress window, which copies the product. The layout is
// TDialogForm1.ui.
class TDialogForm1 : public QWidget
{
    Q_OBJECT

public:
    explicit TDialogForm1(ui::Services services, InstallerOptions options = {},
                          QWidget *parent = nullptr);
    ~TDialogForm1() override;

    // The directory the product is copied from: the directory list's directory when the
    // dialog was created. Browsing does not change it.
    QString SourceDirectory;
    // The directory the product is copied to, set when the user confirms.
    QString InstallDirectory;

    // The progress window once the dialog has handed over, else null.
    TProgressBarForm *progressForm() const { return progress_.get(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void setPictures();
    void connectHandlers();
    // The drive browse mode starts on: C on systems with drive letters, else the first root.
    QString startDrive() const;
    void handOver();

    void FormCreate();
    void DirectFolderPathKeyPress();
    void DirectOkBtnClick();
    void BrowseBtnClick();
    void DriveComboBox1Change();
    void DirectoryListBox1Change();
    void FolderPathChange();
    void CreateDirBtnClick();
    void OKBtnClick();
    void CancelBtnClick();

    ui::Services services_;
    InstallerOptions options_;
    std::unique_ptr<Ui::TDialogForm1> ui;
    std::unique_ptr<TProgressBarForm> progress_;
};

} // namespace ruvel::installer
