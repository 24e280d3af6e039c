#pragma once

#include "editor/workspace/EditorHost.h"
#include "common/ui/Services.h"

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

namespace ruvel::ui {
class DriveComboBox;
class DirectoryListBox;
class FileListBox;
} // namespace ruvel::ui

namespace ruvel {

// The output directory dialog of a New command: the user picks or creates the directory of
// the new animation; O&K prepares it as the animation's workspace and switches the editor into
// the animation's editing mode. A fresh dialog is made for every New command; it disables the
// editor while it is open and goes away when it is closed.
class TDialogForm1 : public QDialog
{
    Q_OBJECT
public:
    // `programDirectory` ends with the separator and holds the applet classes; `parent` is the
    // editor window.
    TDialogForm1(EditorHost &host, const QString &programDirectory, const ui::Services &services,
                 QWidget *parent = nullptr);

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override; // Esc closes the way the close box does

private:
    void buildControls();
    void connectHandlers();
    void handle(void (TDialogForm1::*handler)());
    void setFolderPath(const QString &text);

    void FormCreate();
    void DriveComboBox1Change();
    void DirectoryListBox1Change();
    void FolderPathChange();
    void CreateDirBtnClick();
    void OKBtnClick();
    void CancelBtnClick();
    void FormClose();

    EditorHost &host_;
    QString programDirectory_;
    ui::Services services_;

    ui::DriveComboBox *DriveComboBox1 = nullptr;
    ui::DirectoryListBox *DirectoryListBox1 = nullptr;
    ui::FileListBox *FileListBox1 = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *FolderPath = nullptr;
    QPushButton *CancelBtn = nullptr;
    QPushButton *CreateDirBtn = nullptr;
    QPushButton *OKBtn = nullptr;
};

// Creates the output directory dialog over the editor window, gives it its caption and shows it
// without waiting. The editor's openDirectoryDialog hook.
TDialogForm1 *openOutputDirectoryDialog(EditorHost &host, QWidget *editor,
                                        const QString &programDirectory,
                                        const ui::Services &services, const QString &caption);

} // namespace ruvel
