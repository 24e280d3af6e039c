#pragma once

#include "common/ui/Services.h"
#include "editor/workspace/EditorHost.h"

#include <QDialog>
#include <QString>
#include <memory>

namespace Ui {
class TDialogForm1;
}

namespace ruvel {

// The output directory dialog of a New command: the user picks or creates the directory of
// the new animation; O&K prepares it as the animation's workspace and switches the editor into
// the animation's editing mode. A fresh dialog is made for every New command; it disables the
// editor while it is open and goes away when it is closed. The layout is TDialogForm1.ui.
class TDialogForm1 : public QDialog
{
    Q_OBJECT
public:
    // `programDirectory` ends with the separator and holds the applet classes; `parent` is the
    // editor window.
    TDialogForm1(EditorHost &host, const QString &programDirectory, const ui::Services &services,
                 QWidget *parent = nullptr);
    ~TDialogForm1() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override; // Esc closes the way the close box does

private:
    void setPictures();
    void connectHandlers();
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
    std::unique_ptr<::Ui::TDialogForm1> ui;
};

// Creates the output directory dialog over the editor window, gives it its caption and shows it
// without waiting. The editor's openDirectoryDialog hook.
TDialogForm1 *openOutputDirectoryDialog(EditorHost &host, QWidget *editor,
                                        const QString &programDirectory,
                                        const ui::Services &services, const QString &caption);

} // namespace ruvel
