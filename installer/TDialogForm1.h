#pragma once

#include "installer/InstallerOptions.h"
#include "common/ui/Services.h"

#include <QWidget>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace ruvel::ui {
class DriveComboBox;
class DirectoryListBox;
class FileListBox;
} // namespace ruvel::ui

namespace ruvel::installer {

class TProgressBarForm;

// The installer's main window: asks where to install. Direct mode offers the default
// directory; browse mode (one way) adds the drive, directory and file lists and an editable
// path. Confirming hands over to the progress window, which copies the product.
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

    // Event handlers; each runs inside the handler guard when Qt calls it.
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

    QLabel *Label2;
    QLineEdit *DirectFolderPath;
    QLineEdit *FolderPath;
    QPushButton *BrowseBtn;
    QPushButton *CancelBtn;
    QPushButton *DirectOkBtn;
    QPushButton *OKBtn;
    QPushButton *CreateDirBtn;
    ui::DriveComboBox *DriveComboBox1;
    ui::DirectoryListBox *DirectoryListBox1;
    ui::FileListBox *FileListBox1;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createControls();
    void connectHandlers();
    void handle(void (TDialogForm1::*handler)());
    // The drive browse mode starts on: C on systems with drive letters, else the first root.
    QString startDrive() const;
    void handOver();

    ui::Services services_;
    InstallerOptions options_;
    std::unique_ptr<TProgressBarForm> progress_;
};

} // namespace ruvel::installer
