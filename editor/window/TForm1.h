#pragma once

#include "editor/document/Document.h"
#include "editor/document/FrameNavigation.h"
#include "editor/project/ProjectCommands.h"
#include "editor/project/ProjectTarget.h"
#include "editor/window/EditorContext.h"
#include "editor/window/EditorOpenDialog.h"
#include "editor/workspace/BrowserLocations.h"
#include "editor/workspace/EditorHost.h"

#include <QColor>
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>

class QLineEdit;

namespace Ui {
class TForm1;
}

namespace ruvel {

namespace ui {
class StatusBarHints;
}

// The editor window "Current Animation": it holds one animation document in its controls and
// the program-wide record, and offers every command of the program. The layout is TForm1.ui;
// every control carries its name as objectName.
class TForm1 : public QMainWindow, public EditorHost, public ProjectTarget
{
    Q_OBJECT

public:
    explicit TForm1(const EditorContext &context, QWidget *parent = nullptr);
    ~TForm1() override;

    // Every document value as the controls and the record hold it now.
    DocumentValues documentValues() const;
    // The two colour texts the page writer uses; empty until a colour is chosen or loaded.
    const QString &PageColorText() const { return PageColorText_; }
    const QString &AppletColorText() const { return AppletColorText_; }
    DocumentRecord &record() { return *record_; }

    // The group operations: the only way the window's modes change.
    void DisableFileCommands() override;
    void EnableImageGroup(bool enabled, ColorValue captionColor) override;
    void EnableTextGroup(bool enabled, ColorValue captionColor) override;
    void EnableOutputCommands(bool enabled);

    // Event handlers, named after control and event.
    void ShowHint(const QString &hint);
    void NewImageMenuClick();
    void NewTextMenuClick();
    void OpenBtnClick();
    // What Open does once a name was chosen: reads that project file into this window. A file
    // that cannot be read shows the error box and closes the window, as Close Current Animation
    // does, so the loading window gives a fresh one.
    // Given from outside the dialog, the extension may be matched in any letter case.
    void OpenFile(const QString &fileName, ExtensionCase extensionCase = ExtensionCase::Exact);
    // Add Images: one frame for each file chosen in a multi-selection image dialog.
    void AddImagesMenuClick();
    // Appends one frame per file, in the given order, through Next's rule with the Delay, X and
    // Y texts of the blank new frame; the window steps to that frame first. Stops at the first
    // file that is missing or no readable image, with the missing-file message, and adds no
    // more than the table's 50 frames, saying how many were left out. Also for files dropped
    // on the window.
    void AddImages(const QStringList &files);
    void SaveBtnClick();
    void NNBtnClick();
    void MIEBtnClick();
    void WebMenuClick();
    void HelpBtnClick();
    void Contents1Click();
    void About1Click();
    void ExitBtnClick();
    void NNSettingMenuClick();
    void MIESettingMenuClick();
    void OpenImageBtn2Click();
    void OpenImageBtn1Click();
    void OpenSoundBtnClick();
    void OpenColorBtn1Click();
    void SpeedButton1Click();
    void FontBtnClick();
    void ImageBtnClick();
    void SoundBtnClick();
    void SoundBtn2Click();
    void XYBtnClick();
    void Applet_TextChange();
    void NextBtnClick();
    void PreviousBtnClick();
    void ImageFileChange();
    void SoundFileChange();
    void TextSoundFileChange();
    void CheckImageFileExist();
    void CheckSoundFileExist();
    void CheckTextSoundFileExist();
    void CheckBackImageFileExist();

    // True when the document may go: nothing changed since it was started, opened or saved, or
    // the user answered the question "Save changes to the current animation?" with No, or with
    // Yes and the save went through. False for Cancel and for a save that did not happen.
    bool mayDiscardDocument();

    // EditorHost: what the output directory dialog uses.
    QWidget *editorWidget() override { return this; }
    QString userDirectory() const override;
    void setUserDirectory(const QString &text) override;
    bool newImageDown() const override;
    bool newTextDown() const override;
    void releaseNewImage() override;
    void releaseNewText() override;
    void setEditorEnabled(bool enabled) override;
    bool editorEnabled() const override { return editorEnabled_; }
    void enableCloseCurAnim() override;

    // ProjectTarget: what the project reader fills.
    void disableNewAndOpen() override;
    void setAppletWidth(const QString &text) override;
    void setAppletHeight(const QString &text) override;
    void setHSpacing(const QString &text) override;
    void setVSpacing(const QString &text) override;
    void setAlignmentIndex(int index) override;
    void setAppletBackColor(ColorValue value) override;
    void setDuration(DurationChoice choice, const QString &count) override;
    void setUrl(const QString &text) override;
    void setPageBackColor(ColorValue value) override;
    void setPageBackImage(const QString &text) override;
    void enableImageGroup() override;
    void commitFrame(int position, const FrameTexts &frame) override;
    void enableTextGroup() override;
    void setText(const QString &text) override;
    void setTextSoundFile(const QString &text) override;
    void setFontName(const QString &name) override;
    void setFontSize(int points) override;
    void setFontColor(ColorValue value) override;
    void setFontStyleText(const QString &text) override;
    void setMultiColor(const QString &text) override;
    void setCharWidth(const QString &text) override;
    void setTextDelay(const QString &text) override;
    void setETH(bool checked) override;
    void setETV(bool checked) override;
    void enableOutputCommands() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void setupControls();
    void connectHandlers();
    void FormCreate();
    void FormClose();

    void pressNewButton(bool image, const QString &caption);
    void pickColor(QLineEdit *edit, QString &colorText, QString (*toText)(ColorValue));
    void applyEditColor(QLineEdit *edit, ColorValue value);
    void setTextFontColor(const QColor &color);
    std::optional<QString> pickFile(const QString &title, const QString &filter);
    FrameTexts frameOnScreen() const;
    void showFrame(const FrameTexts &frame);
    bool enabledInWindow(const QWidget *widget) const;
    // The exit check of a file field; true when it warned about a missing file.
    bool exitCheck(QLineEdit *field, const QString &ending);
    bool checkField(QLineEdit *field);
    // Runs the exit check a field left just before is still waiting for; true when it warned.
    bool runPendingCheck();
    // Next's step on the frame shown; true when the frame was committed.
    bool commitShownFrame();
    void openMedia(QLineEdit *field);
    void preview(Browser browser, QDialog *locationDialog);
    bool acceptsDroppedFiles(const QEvent *event) const;
    // What a save or a close compares: the file Save would write, and the frame fields.
    QByteArray documentState() const;
    void markUnchanged();
    void focusFirstField();
    // Closes the window with no question; the document is not kept.
    void closeDiscarding();

    EditorContext context_;
    std::unique_ptr<::Ui::TForm1> ui;
    DocumentRecord *record_;
    navigation::BlankFrameStore blankFrame_;
    QString PageColorText_;
    QString AppletColorText_;
    EditorOpenDialog OpenDialog1;
    ui::FileDialogRequest SaveDialog1;     // keeps the name last chosen in it
    QColor ColorDialog1Color_ = Qt::black; // the colour last chosen in the colour dialog
    ui::FontChoice FontDialog1Choice_;     // the font last chosen in the font dialog
    bool textHasOwnFont_ = false;          // the text's font no longer follows the group's colour
    bool editorEnabled_ = true;
    bool checkingExit_ = false;
    QPointer<QLineEdit> pendingCheck_; // the field whose exit check waits for the event loop
    QByteArray unchangedState_;        // documentState() when last started, opened or saved
    bool discarding_ = false;          // closing without the question
    ui::StatusBarHints *hints_ = nullptr;
};

} // namespace ruvel
