#pragma once

#include "common/ui/Services.h"

#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

namespace Ui {
class TMainForm;
}

namespace ruvel {

class TForm3;

// The loading window: the program's main window for the whole run. It creates each editor
// window, waits minimized as "Ruvel Ready!" while one is in use, brings a minimized editor back
// (or an open one to the front) when it becomes active again, and after an editor was closed
// creates the next one. Closing it ends the program. The layout is TMainForm.ui.
class TMainForm : public QWidget
{
    Q_OBJECT

public:
    // Creates (and need not show) one editor window; the loading window shows it.
    using EditorFactory = std::function<QWidget *()>;

    // Shows the splash, if one is given, for 2000 ms and destroys it. The window itself is
    // shown by the caller; its first activation then creates the first editor window.
    TMainForm(EditorFactory createEditor, ui::Services services, TForm3 *splash = nullptr,
              QWidget *parent = nullptr);
    ~TMainForm() override;

    // The window became active: creates the first editor, brings back a minimized one, raises
    // an open one, or creates the next one after the current editor was closed.
    void FormActivate();
    // The window lost the activation to another window of the program.
    void FormDeactivate();
    // The editor window's close step: the label tells that the environment is updated, the
    // window comes back from minimized, and its activation creates the next editor window.
    void editorClosed();

    // The editor window created last, or null before the first one (or when it was destroyed).
    QWidget *currentEditor() const { return current_; }
    // Every editor window created so far, oldest first, that still exists.
    QList<QWidget *> editors() const;
    // True while an activation is expected that has not run yet; it runs from the event loop
    // even if the window system never reports the activation.
    bool activationPending() const { return activationPending_; }

    // The program icon, drawn here.
    static QIcon programIcon();

    bool FirstActivationDone = false;

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate(TForm3 *splash);
    // The steps of an activation, by the state of the current editor window.
    void activated();
    void createFirstEditor();
    void bringBackEditor();
    void raiseEditor();
    void createNextEditor();
    void createEditorWindow();
    void expectActivation();
    void systemActivated();
    void systemDeactivated();

    std::unique_ptr<::Ui::TMainForm> ui;
    EditorFactory createEditor_;
    ui::Services services_;
    QList<QPointer<QWidget>> editors_;
    QPointer<QWidget> current_;
    bool busy_ = false;
    bool activationPending_ = false;
};

} // namespace ruvel
