/*
 * Drives the editor's main window, TForm1, through its controls and compares what it shows,
 * enables and reports. Each test builds its own Editor, a fixture that holds the window, its
 * context and fakes for message boxes, file, colour and font dialogs and the shell. A test queues
 * the answers a fake will give, clicks or types, then reads the recorded requests or calls
 * documentValues(). Values can also be set from the program's side, through ProjectTarget. Tests
 * with _data slots run once per row, and the rows name controls by objectName.
 */
#include "common/Error.h"
#include "tests/window/tst_form1_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

using namespace ruvel;
using ruvel::ui::FontChoice;

namespace {

// A location dialog that records being shown modally instead of blocking.
class RecordingDialog : public QDialog
{
public:
    // Counts the calls, so a test can tell "not shown" from "shown twice".
    int shown = 0;
    // Returns at once, with the result of a cancelled dialog and without an event loop of its own.
    int exec() override
    {
        ++shown;
        return QDialog::Rejected;
    }
};

// The window shows whether a group is in use through the colour of its caption, which is read here
// from the palette.
QColor groupCaptionColor(const Editor &editor, const char *group)
{
    return editor.get<QGroupBox>(group)->palette().color(QPalette::WindowText);
}

// Position relative to the client area, so neither the menu bar's height nor the window frame,
// which vary by platform, enters the expected numbers.
QRect clientRect(const Editor &editor, const char *name)
{
    const QWidget *widget = editor.get(name);
    return QRect(widget->mapTo(editor.get("ClientArea"), QPoint(0, 0)), widget->size());
}

// The default point (0, 0) counts as "not given" and means the centre, so the exact top left
// corner cannot be asked for.
void pointAt(const Editor &editor, const QWidget *widget, QPoint local = {})
{
    if (local.isNull())
        local = widget->rect().center();
    // Through the cursor, as the platform reports it: the window sees the pointer enter too.
    Q_UNUSED(editor);
    QTest::mouseMove(const_cast<QWidget *>(widget), local);
}

// Creates an empty file and returns its path. It cannot report a failure through its result, so it
// ends the program with the file's name.
QString writeFile(const QTemporaryDir &dir, const QString &name)
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(file.fileName()));
    return file.fileName();
}

} // namespace

class Form1Test : public QObject
{
    Q_OBJECT

private slots:
    void newWindowTexts_data();
    void newWindowTexts();
    void newWindowState();
    void creationResetsRecord();
    void layout_data();
    void layout();
    void windowSizeFollowsScreen_data();
    void windowSizeFollowsScreen();
    void modes_data();
    void modes();
    void typingInTextDocumentTogglesOutput();
    void hintsFollowPointer_data();
    void hintsFollowPointer();
    void hintParts();
    void menuItems_data();
    void menuItems();
    void menuHintsReachStatusBar();
    void previewKeysBelongToPreviewItems_data();
    void previewKeysBelongToPreviewItems();
    void menuKeyWinsOverFocusedEdit();
    void settingItemsShowLocationDialogs();
    void settingItemShowsADialogLeftOpenModally();
    void newCommandsPressTheirButton_data();
    void newCommandsPressTheirButton();
    void filePickers_data();
    void filePickers();
    void colorPickers_data();
    void colorPickers();
    void colorDialogStartsFromLastChoice();
    void fontPicker();
    void textColorFollowsGroupUntilFontChosen();
    void viewPlayAndHelpGoThroughShell();
    void viewAndPlaySayWhenNoApplicationOpensTheFile_data();
    void viewAndPlaySayWhenNoApplicationOpensTheFile();
    void workspaceFieldsShowCutTextAsTooltip();
    void newAnimationPutsFocusInItsFirstField_data();
    void newAnimationPutsFocusInItsFirstField();
    void exitEndsProgram();
    void incompleteContext_isRefused();
    void closingHidesAndReports_data();
    void closingHidesAndReports();
    void blockingKeepsWindowUsable();
    void alignmentSelection();
    void upDownSteps_data();
    void upDownSteps();
    void projectTargetSetsControls();
};

// One row per text field: its name, the text it starts with, and how many characters can be typed
// into it.
void Form1Test::newWindowTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("typingLimit"); // 0: typing is not limited
    const int none = 0;
    QTest::newRow("AppletWidth") << "AppletWidth"
                                 << "150" << 3;
    QTest::newRow("AppletHeight") << "AppletHeight"
                                  << "100" << 3;
    QTest::newRow("HSpacing") << "HSpacing"
                              << "0" << 3;
    QTest::newRow("VSpacing") << "VSpacing"
                              << "0" << 3;
    QTest::newRow("RepeatTime") << "RepeatTime"
                                << "" << 4;
    QTest::newRow("StopTime") << "StopTime"
                              << "" << 4;
    QTest::newRow("URL") << "URL"
                         << "" << none;
    QTest::newRow("PageBackImage") << "PageBackImage"
                                   << "" << none;
    QTest::newRow("UserDirectory") << "UserDirectory"
                                   << "" << none;
    QTest::newRow("HTMLFile") << "HTMLFile"
                              << "" << none;
    QTest::newRow("ImageFile") << "ImageFile"
                               << "" << none;
    QTest::newRow("SoundFile") << "SoundFile"
                               << "" << none;
    QTest::newRow("ImageDelay") << "ImageDelay"
                                << "100" << 5;
    QTest::newRow("XPos") << "XPos"
                          << "10" << 3;
    QTest::newRow("YPos") << "YPos"
                          << "10" << 3;
    QTest::newRow("Applet_Text") << "Applet_Text"
                                 << "" << none;
    QTest::newRow("TextSoundFile") << "TextSoundFile"
                                   << "" << none;
    QTest::newRow("CharWidth") << "CharWidth"
                               << "10" << 3;
    QTest::newRow("TextDelay") << "TextDelay"
                               << "100" << 5;
}

// The limit must hold for typing alone. Texts set by the program, for example from an opened
// project, have to come through whole.
void Form1Test::newWindowTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(int, typingLimit);
    Editor editor;
    QLineEdit *edit = editor.edit(qPrintable(name));
    QCOMPARE(edit->text(), text);

    // A text the program sets stays whole, also past QLineEdit's default of 32,767.
    const QString longText(40000, QLatin1Char('7'));
    // QLineEdit's own maximum length would also cut a text set by the program, so a limit built on
    // it would fail here.
    edit->setText(longText);
    QCOMPARE(edit->text(), longText);
    // Typing stops at the limit; the field is made typeable for this, whatever its mode.
    edit->setEnabled(true);
    edit->setReadOnly(false);
    edit->clear();
    // Two keys more than allowed: a limit of 3 gets 5 keys and must keep 3. A field without a
    // limit gets 40 and must keep all of them.
    const int typed = typingLimit > 0 ? typingLimit + 2 : 40;
    QTest::keyClicks(edit, QString(typed, QLatin1Char('1')));
    QCOMPARE(edit->text().size(), typingLimit > 0 ? typingLimit : typed);
}

// What a window shows before anything is done in it, and the same state as documentValues()
// reports it.
void Form1Test::newWindowState()
{
    Editor editor;
    QCOMPARE(editor.form->objectName(), QStringLiteral("TForm1"));
    QCOMPARE(editor.form->windowTitle(), QStringLiteral("Current Animation"));

    const auto *alignment = editor.get<QComboBox>("AlignmentComboBox");
    QVERIFY(alignment->isEditable());
    QCOMPARE(alignment->currentText(), QStringLiteral("top"));
    // The box shows "top" though no entry is picked. The two facts are separate: the text is what
    // the user sees, the index tells whether an entry was chosen.
    QCOMPARE(alignment->currentIndex(), -1);
    {
        // Typing in the alignment box stops at 9 characters; a text the program sets stays
        // whole.
        Editor typing;
        // A second window, so that the typing does not disturb the one whose starting values are
        // read further down.
        auto *box = typing.get<QComboBox>("AlignmentComboBox");
        // Selecting first makes the typing replace "top". Of the ten characters the "+" is the one
        // too many.
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), QStringLiteral("absmiddle+"));
        QCOMPARE(box->currentText(), QStringLiteral("absmiddle"));
        box->setEditText(QStringLiteral("absmiddle, then more"));
        QCOMPARE(box->currentText(), QStringLiteral("absmiddle, then more"));
    }
    // Collected in order, because an entry's position is the number by which alignmentIndex refers
    // to it.
    QStringList entries;
    for (int i = 0; i < alignment->count(); ++i)
        entries << alignment->itemText(i);
    QCOMPARE(entries, defaults::AlignmentEntries);
    const auto *style = editor.get<QComboBox>("FontStyleComboBox");
    QCOMPARE(style->currentText(), QStringLiteral("Regular"));
    QCOMPARE(style->count(), 3);
    const auto *multi = editor.get<QComboBox>("MultiColorComboBox");
    QCOMPARE(multi->currentText(), QStringLiteral("(None)"));
    QCOMPARE(multi->itemText(3), QStringLiteral("Model 3"));

    QVERIFY(editor.get<QRadioButton>("ContinuousRadioButton")->isChecked());
    QVERIFY(!editor.get<QRadioButton>("RepeatRadioButton")->isChecked());
    QVERIFY(editor.get<QCheckBox>("ETHCheckBox")->isChecked());
    QCOMPARE(editor.get<QCheckBox>("ETHCheckBox")->text(),
             QStringLiteral("Bounce Text Vertically"));
    QVERIFY(editor.get<QCheckBox>("ETVCheckBox")->isChecked());
    QCOMPARE(editor.get<QCheckBox>("ETVCheckBox")->text(),
             QStringLiteral("Bounce Text Horizontally"));
    QCOMPARE(editor.get<QTabWidget>("PageControl1")->currentIndex(), 0);
    QCOMPARE(editor.get<QTabWidget>("PageControl1")->tabText(0),
             QStringLiteral("Applet Properties"));
    QCOMPARE(editor.get<QTabWidget>("PageControl1")->tabText(1), QStringLiteral("Applet Duration"));

    for (const char *name : {"ImageBtn", "SoundBtn", "SoundBtn2", "CloseCurAnimBtn"})
        QVERIFY2(!editor.enabled(name), name);
    QCOMPARE(editor.button("CloseCurAnimBtn")->text(),
             QString(15, QLatin1Char(' ')) + QStringLiteral("&Close Current Animaton") +
                 QString(21, QLatin1Char(' ')));
    QCOMPARE(editor.button("ImageBtn")->text(), QStringLiteral("View    "));
    QCOMPARE(editor.button("SoundBtn2")->text(), QStringLiteral("Play  "));
    QCOMPARE(editor.button("XYBtn")->text(), QStringLiteral(" View"));
    QCOMPARE(editor.button("ExitBtn")->text(), QStringLiteral("E&xit Ruvel"));

    // The controls above and these values have to agree, as other code reads the window through
    // documentValues().
    const DocumentValues values = editor.form->documentValues();
    QCOMPARE(values.kind, AnimationKind::None);
    QCOMPARE(values.alignment, QStringLiteral("top"));
    QCOMPARE(values.alignmentIndex, -1);
    QCOMPARE(values.pageBackColor, kSilver);
    QCOMPARE(values.appletBackColor, kSilver);
    // An empty colour text next to a silver colour means that no page colour was chosen. Silver
    // that was set on purpose has a text, as projectTargetSetsControls shows.
    QVERIFY(values.pageColorText.isEmpty());
    QCOMPARE(values.fontName, QStringLiteral("MS Sans Serif"));
    QCOMPARE(values.fontSize, 8);
    QCOMPARE(values.fontColor, kGray);
    QCOMPARE(values.duration, DurationChoice::Continuous);
    QVERIFY(values.frames.empty());
    // kSilver is 12632256, or 192 in each of the three colour parts, so the field is painted in
    // the colour it stands for.
    QCOMPARE(editor.get<QLineEdit>("PageBackColor")->palette().color(QPalette::Base),
             QColor(192, 192, 192));
}

// The record is shared through the context. Making a window must clear what an earlier one left in
// it, except for StagedImageCount.
void Form1Test::creationResetsRecord()
{
    Editor first;
    first.makeImageDocument();
    first.edit("ImageFile")->setText(QStringLiteral("a.gif"));
    // Next stores the frame and Previous goes back to it, which puts the record into the state of
    // editing a stored frame. The check below makes sure of that, or the reset would have nothing
    // to prove.
    first.form->NextBtnClick();
    first.form->PreviousBtnClick();
    first.form->setPageBackColor(255);
    first.record.StagedImageCount = 7;
    QVERIFY(first.record.EditingStoredFrame);

    // The record is the program's one record: the next window starts it afresh.
    EditorContext context = first.context;
    TForm1 second(context);
    QCOMPARE(first.record.FrameCount, 0);
    QCOMPARE(first.record.CurrentFrame, 0);
    QVERIFY(!first.record.EditingStoredFrame);
    QVERIFY(!first.record.PreviousAllowed);
    // Kept on purpose by the window's creation: the 7 set above is still there.
    QCOMPARE(first.record.StagedImageCount, 7);
    QVERIFY(second.PageColorText().isEmpty());
}

void Form1Test::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
    QTest::newRow("tool bar") << "ToolBar1" << QRect(0, 0, 643, 33);
    const char *tools[] = {"NewImageBtn", "NewTextBtn", "OpenBtn", "SaveBtn",
                           "NNBtn",       "MIEBtn",     "HelpBtn"};
    // Seven buttons of 42 pixels side by side, starting at 1: the last begins at 1 + 42 * 6 = 253
    // and ends at 295. The close button follows two pixels later, at 297.
    for (int i = 0; i < 7; ++i)
        QTest::newRow(tools[i]) << tools[i] << QRect(1 + 42 * i, 3, 42, 27);
    QTest::newRow("close") << "CloseCurAnimBtn" << QRect(297, 3, 189, 27);
    QTest::newRow("exit") << "ExitBtn" << QRect(486, 3, 150, 27);
    QTest::newRow("tab pages") << "PageControl1" << QRect(8, 48, 337, 145);
    QTest::newRow("page group") << "PagePropertiesGroupBox" << QRect(352, 48, 283, 81);
    QTest::newRow("file group") << "FileLocationGroupBox" << QRect(352, 144, 283, 49);
    QTest::newRow("images group") << "AppletImagesGroupBox" << QRect(8, 208, 337, 169);
    QTest::newRow("text group") << "AppletTextGroupBox" << QRect(352, 208, 281, 169);
    // 385 + 19 = 404, so the status bar ends exactly at the bottom of the client area.
    QTest::newRow("status bar") << "StatusBar" << QRect(0, 385, 643, 19);
    QTest::newRow("text edit is 35 high") << "Applet_Text" << QRect(402, 228, 196, 35);
}

// Layouts settle when a window is shown, so the positions are read after it has been exposed. The
// size of the client area is checked first, since all the rectangles depend on it.
void Form1Test::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    Editor editor;
    editor.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor.form.get()));
    QCOMPARE(editor.get("ClientArea")->size(), QSize(643, 404));
    QCOMPARE(clientRect(editor, qPrintable(name)), rect);
}

// The window is 643 pixels wide, so a screen of 640 cannot hold it and it starts maximized. On the
// wider screens here it has a fixed size.
void Form1Test::windowSizeFollowsScreen_data()
{
    QTest::addColumn<int>("screenWidth");
    QTest::addColumn<bool>("maximized");
    QTest::newRow("640 wide: maximized") << 640 << true;
    QTest::newRow("800 wide: fixed, no maximize box") << 800 << false;
    QTest::newRow("1024 wide") << 1024 << false;
}

void Form1Test::windowSizeFollowsScreen()
{
    QFETCH(int, screenWidth);
    QFETCH(bool, maximized);
    // The screen width comes in through the context, before the window is made, because the
    // constructor already decides by it.
    Editor editor([screenWidth](EditorContext &context) {
        context.screenWidth = [screenWidth] { return screenWidth; };
    });
    QCOMPARE(bool(editor.form->windowState() & Qt::WindowMaximized), maximized);
    const Qt::WindowFlags flags = editor.form->windowFlags();
    if (!maximized) {
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowSystemMenuHint);
        // Equal minimum and maximum sizes are what keeps the user from resizing the window.
        QCOMPARE(editor.form->minimumSize(), editor.form->maximumSize());
        // 404 is the client area alone; the menu bar's height differs by platform and is added as
        // measured.
        QCOMPARE(editor.form->height(), editor.form->menuBar()->sizeHint().height() + 404);
        QCOMPARE(editor.form->width(), 643);
    }
}

// Each row gives the expected state of five sets of controls. An image document starts with its
// output commands off, while a text document switches them on as soon as it has a text.
void Form1Test::modes_data()
{
    QTest::addColumn<int>("mode"); // 0 none, 1 image, 2 text, 3 text with a text typed
    QTest::addColumn<bool>("newOpen");
    QTest::addColumn<bool>("output");
    QTest::addColumn<bool>("close");
    QTest::addColumn<bool>("imageGroup");
    QTest::addColumn<bool>("textGroup");
    QTest::addColumn<int>("kind");
    QTest::newRow("new window") << 0 << true << false << false << false << false
                                << int(AnimationKind::None);
    QTest::newRow("image document")
        << 1 << false << false << true << true << false << int(AnimationKind::Image);
    QTest::newRow("text document, empty")
        << 2 << false << false << true << false << true << int(AnimationKind::Text);
    QTest::newRow("text document with text")
        << 3 << false << true << true << false << true << int(AnimationKind::Text);
}

void Form1Test::modes()
{
    QFETCH(int, mode);
    QFETCH(bool, newOpen);
    QFETCH(bool, output);
    QFETCH(bool, close);
    QFETCH(bool, imageGroup);
    QFETCH(bool, textGroup);
    QFETCH(int, kind);
    Editor editor;
    if (mode == 1)
        editor.makeImageDocument();
    // Modes 2 and 3 both need a text document; mode 3 then gives it a text as well.
    if (mode >= 2)
        editor.makeTextDocument();
    if (mode == 3)
        editor.form->setText(QStringLiteral("Hello"));

    // Buttons and menu items for the same command are listed together, because one must not stay
    // usable while the other is blocked.
    for (const char *name :
         {"NewImageBtn", "NewTextBtn", "OpenBtn", "NewImageMenu", "NewTextMenu", "OpenMenu"})
        QVERIFY2(editor.enabled(name) == newOpen, name);
    for (const char *name :
         {"SaveBtn", "SaveMenu", "NNBtn", "MIEBtn", "NNMenu", "MIEMenu", "WebMenu"})
        QVERIFY2(editor.enabled(name) == output, name);
    QCOMPARE(editor.enabled("CloseCurAnimBtn"), close);
    for (const char *name : {"ImageFile", "SoundFile", "ImageDelay", "XPos", "YPos", "OpenImageBtn",
                             "OpenSoundBtn", "PreviousBtn", "NextBtn", "XYBtn", "AddImagesMenu"})
        QVERIFY2(editor.enabled(name) == imageGroup, name);
    for (const char *name :
         {"Applet_Text", "TextSoundFile", "MultiColorComboBox", "FontStyleComboBox", "TextDelay",
          "ETHCheckBox", "ETVCheckBox", "FontBtn", "CharWidth", "UpDown1", "OpenSoundBtn1"})
        QVERIFY2(editor.enabled(name) == textGroup, name);
    // Always available.
    for (const char *name :
         {"HelpBtn", "ExitBtn", "Exit1", "NNSettingMenu", "MIESettingMenu", "Contents1", "About1"})
        QVERIFY2(editor.enabled(name), name);

    const QColor black(0, 0, 0);
    const QColor gray(128, 128, 128);
    // The caption colour is a second sign of the group's state and is set apart from the controls,
    // so it is checked as well.
    QCOMPARE(groupCaptionColor(editor, "AppletImagesGroupBox"), imageGroup ? black : gray);
    QCOMPARE(groupCaptionColor(editor, "AppletTextGroupBox"), textGroup ? black : gray);
    QCOMPARE(int(editor.form->documentValues().kind), kind);
}

// The output commands must follow the text at every change, whether it comes from a key, from the
// program or from switching the group.
void Form1Test::typingInTextDocumentTogglesOutput()
{
    Editor editor;
    editor.makeTextDocument();
    QLineEdit *text = editor.edit("Applet_Text");
    QTest::keyClicks(text, QStringLiteral("H"));
    QCOMPARE(text->text(), QStringLiteral("H"));
    for (const char *name :
         {"SaveBtn", "SaveMenu", "NNBtn", "MIEBtn", "NNMenu", "MIEMenu", "WebMenu"})
        QVERIFY2(editor.enabled(name), name);
    QTest::keyClick(text, Qt::Key_Backspace);
    QVERIFY(text->text().isEmpty());
    for (const char *name :
         {"SaveBtn", "SaveMenu", "NNBtn", "MIEBtn", "NNMenu", "MIEMenu", "WebMenu"})
        QVERIFY2(!editor.enabled(name), name);

    // Switching the text group again empties the text, and the commands follow.
    text->setText(QStringLiteral("again"));
    QVERIFY(editor.enabled("SaveBtn"));
    // The group is already enabled, but the call still empties the text. Code that fills in a text
    // therefore has to do so after enabling the group.
    editor.form->EnableTextGroup(true, kBlack);
    QVERIFY(text->text().isEmpty());
    QVERIFY(!editor.enabled("SaveBtn"));
}

// Hints are shown for disabled controls too, and a label shows the hint of the field beside it.
// The doubled blanks in some texts belong to the hints and are compared as they are.
void Form1Test::hintsFollowPointer_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("status");
    QTest::newRow("tool button") << "NewImageBtn"
                                 << "New  image  animation.";
    QTest::newRow("disabled tool button") << "SaveBtn"
                                          << "Save  current  Ruvel  file.";
    QTest::newRow("edit") << "AppletWidth"
                          << "Enter the width of applet in pixels.";
    QTest::newRow("label beside an edit") << "WidthLabel"
                                          << "Enter the width of applet in pixels.";
    QTest::newRow("label of a disabled edit")
        << "ImageLabel"
        << "Insert image file path. An applet must have at least 2 images for "
           "animation.";
    QTest::newRow("group background") << "PagePropertiesGroupBox"
                                      << "Ready";
    QTest::newRow("window background") << "ClientArea"
                                       << "Ready";
    QTest::newRow("picture button") << "SpeedButton2"
                                    << "Get background color.";
    // The arrows have the hint of the character width, the field they change.
    QTest::newRow("up-down arrows") << "UpDown1"
                                    << "Width of each character in pixels.";
    QTest::newRow("close button") << "CloseCurAnimBtn"
                                  << "Close Current Animation";
}

// Moves the pointer from one control to the next and reads the status bar after each step.
void Form1Test::hintsFollowPointer()
{
    QFETCH(QString, name);
    QFETCH(QString, status);
    Editor editor;
    // Needs a shown and active window, since the hints are driven by real pointer movement.
    QVERIFY(editor.showActive());
    QWidget *target = editor.get(qPrintable(name));
    // Start from somewhere else, so the target's own hint must replace it.
    pointAt(editor, editor.get("ExitBtn"));
    QCOMPARE(editor.status(), QStringLiteral("Exit Ruvel"));
    // Group boxes and the client area: a spot of their own background.
    const QPoint spot =
        (name == QLatin1String("PagePropertiesGroupBox") || name == QLatin1String("ClientArea"))
            ? QPoint(target->width() - 3, target->height() - 3)
            : QPoint();
    pointAt(editor, target, spot);
    QCOMPARE(editor.status(), status);

    // Back onto the background: the window's own hint.
    pointAt(editor, editor.get("ClientArea"), QPoint(4, 40));
    QCOMPARE(editor.status(), QStringLiteral("Ready"));
}

// Reads the two parts of a hint straight from the controls, so no window has to be shown.
void Form1Test::hintParts()
{
    Editor editor;
    // Short parts are tooltips, long parts status texts.
    QCOMPARE(editor.button("NewTextBtn")->toolTip(), QStringLiteral("New"));
    QCOMPARE(editor.button("NewTextBtn")->statusTip(), QStringLiteral("New text  animation."));
    QCOMPARE(editor.button("SaveBtn")->toolTip(), QStringLiteral("Save As.."));
    QCOMPARE(editor.button("ImageBtn")->toolTip(), QStringLiteral("View/Edit Image"));
    QCOMPARE(editor.button("OpenSoundBtn1")->toolTip(), QStringLiteral("Sound"));
    QCOMPARE(editor.button("OpenSoundBtn1")->statusTip(), QStringLiteral("Get Sound File"));
    // No short part: no tooltip.
    QVERIFY(editor.button("PreviousBtn")->toolTip().isEmpty());
    QVERIFY(editor.button("NextBtn")->toolTip().isEmpty());
    QVERIFY(editor.edit("ImageFile")->toolTip().isEmpty());
    QCOMPARE(editor.action("SaveMenu")->statusTip(),
             QStringLiteral("Save  current  Ruvel  file as name provided."));
    QCOMPARE(editor.action("Exit1")->statusTip(), QStringLiteral("Exit Ruvel."));
}

// The entries are listed in the order of the menu, so a moved item or separator fails as well as a
// changed caption.
void Form1Test::menuItems_data()
{
    // Each entry: its caption, then " = " and its key when it has one; "-" is a separator.
    QTest::addColumn<QString>("menu"); // empty: the menu bar
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("menu bar") << "" << QStringList{"&File", "&Setting", "&Help"};
    // menuItems() joins caption and key with " = ". The two blanks after "&Open" thus mean that
    // the caption itself ends in one.
    QTest::newRow("File") << "File1"
                          << QStringList{"&New",
                                         "&Open  = Ctrl+O",
                                         "Add &Images... = Ctrl+Shift+I",
                                         "&Save As.. = Ctrl+S",
                                         "-",
                                         "&Preview in Browser",
                                         "-",
                                         "E&xit = Ctrl+X"};
    QTest::newRow("New") << "New"
                         << QStringList{"&Image Animation = Ctrl+I", "&Text Animation = Ctrl+T"};
    QTest::newRow("Preview in Browser")
        << "PreviewinBrowser1"
        << QStringList{"Netscape &Navigator = Ctrl+N", "Microsoft Internet &Explorer = Ctrl+M",
                       "Default &Web Browser = Ctrl+B"};
    // The Setting items show the preview keys in their captions without owning them.
    QTest::newRow("Setting") << "Setting1"
                             << QStringList{"Netscape &Navigator\tCtrl+N",
                                            "Microsoft Internet &Explorer\tCtrl+M"};
    QTest::newRow("Help") << "Help1" << QStringList{"Ruvel &Help", "-", "&About Ruvel"};
}

void Form1Test::menuItems()
{
    QFETCH(QString, menu);
    QFETCH(QStringList, entries);
    Editor editor;
    // The menu bar lists the top menus as actions just as a menu lists its items, so one loop can
    // read both.
    const QWidget *owner = menu.isEmpty() ? static_cast<QWidget *>(editor.form->menuBar())
                                          : editor.get<QMenu>(qPrintable(menu));
    QStringList shown;
    for (const QAction *item : owner->actions()) {
        if (item->isSeparator()) {
            shown << QStringLiteral("-");
            continue;
        }
        QString entry = item->text();
        // Items without a shortcut add nothing here. This tells a key that works from one merely
        // written into the caption after a tab.
        if (!item->shortcut().isEmpty())
            entry += QStringLiteral(" = ") + item->shortcut().toString();
        shown << entry;
    }
    QCOMPARE(shown, entries);
}

// Sends the tip events by hand to the places where Qt would send them, so no menu has to be
// opened.
void Form1Test::menuHintsReachStatusBar()
{
    Editor editor;
    // Menus send their items' hints through the menu bar.
    QStatusTipEvent tip(QStringLiteral("Set the location of Netscape Navigator."));
    QCoreApplication::sendEvent(editor.form->menuBar(), &tip);
    QCOMPARE(editor.status(), QStringLiteral("Set the location of Netscape Navigator."));
    // An empty tip is sent when no item is pointed at any more, and it has to clear the status
    // bar.
    QStatusTipEvent none{QString()};
    QCoreApplication::sendEvent(editor.form->menuBar(), &none);
    QVERIFY(editor.status().isEmpty());
    // A widget's own tip event does not override what the pointer shows.
    editor.form->ShowHint(QStringLiteral("Ready"));
    // Status tips travel up through a widget's parents to the window. If this empty one were taken
    // there, the bar would go blank instead of keeping "Ready".
    QStatusTipEvent stray{QString()};
    QCoreApplication::sendEvent(editor.edit("ImageFile"), &stray);
    QCOMPARE(editor.status(), QStringLiteral("Ready"));
}

void Form1Test::previewKeysBelongToPreviewItems_data()
{
    QTest::addColumn<bool>("previewsEnabled");
    QTest::addColumn<int>("key");
    QTest::newRow("Ctrl+N, previews disabled") << false << int(Qt::Key_N);
    QTest::newRow("Ctrl+M, previews disabled") << false << int(Qt::Key_M);
    QTest::newRow("Ctrl+N, previews enabled") << true << int(Qt::Key_N);
    QTest::newRow("Ctrl+M, previews enabled") << true << int(Qt::Key_M);
}

// Ctrl+N and Ctrl+M appear at two menu items each, under Preview and under Setting. Qt triggers
// neither of two actions that claim the same key, so a single owner is what makes the key work at
// all.
void Form1Test::previewKeysBelongToPreviewItems()
{
    QFETCH(bool, previewsEnabled);
    QFETCH(int, key);
    // Declared before the editor so that they are destroyed after it, because the window's context
    // keeps pointers to them.
    RecordingDialog nn;
    RecordingDialog mie;
    Editor editor([&](EditorContext &context) {
        context.nnLocationDialog = &nn;
        context.mieLocationDialog = &mie;
    });
    QVERIFY(editor.showActive());
    // Previews are switched directly, which saves building a document for each row.
    editor.form->EnableOutputCommands(previewsEnabled);
    // The spies count how often the preview items are triggered, whichever way the key reaches
    // them.
    QSignalSpy nnPreview(editor.action("NNMenu"), &QAction::triggered);
    QSignalSpy miePreview(editor.action("MIEMenu"), &QAction::triggered);

    // The Setting items show the keys without owning them.
    QVERIFY(editor.action("NNSettingMenu")->shortcut().isEmpty());
    QVERIFY(editor.action("NNSettingMenu")->text().endsWith(QStringLiteral("\tCtrl+N")));
    QVERIFY(editor.action("MIESettingMenu")->text().endsWith(QStringLiteral("\tCtrl+M")));

    QTest::keyClick(editor.form.get(), Qt::Key(key), Qt::ControlModifier);
    // The pressed key must trigger its own item once when previews are on and not at all when they
    // are off; the other item must stay quiet either way.
    const int expected = previewsEnabled ? 1 : 0;
    QCOMPARE(nnPreview.count(), key == Qt::Key_N ? expected : 0);
    QCOMPARE(miePreview.count(), key == Qt::Key_M ? expected : 0);
    // With previews disabled the key must not fall through to the Setting item that shows it.
    QCOMPARE(nn.shown, 0);
    QCOMPARE(mie.shown, 0);
}

// A focused line edit normally claims Ctrl+X for Cut before any menu sees it. Here the menu's Exit
// has to win, while keys without a menu item stay with the edit.
void Form1Test::menuKeyWinsOverFocusedEdit()
{
    Editor editor;
    editor.makeImageDocument();
    QVERIFY(editor.showActive());
    QLineEdit *edit = editor.edit("ImageFile");
    edit->setFocus();
    // Focus can arrive with a later event, so the check is repeated until it holds or times out.
    QTRY_VERIFY(edit->hasFocus());
    QTest::keyClicks(edit, QStringLiteral("a.gif"));
    // Without a selection Ctrl+X would have nothing to cut, and the unchanged text below would
    // prove nothing.
    edit->selectAll();

    // What was typed is a change: Exit asks about it first, and No lets it end the program.
    editor.fakes.boxes.threeWayAnswers = {ui::MessageBoxes::Answer::No};
    QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(editor.exits, 1);
    QCOMPARE(editor.fakes.boxes.texts(ui::testing::BoxCall::YesNoCancel),
             QStringList{QStringLiteral("Save changes to the current animation?")});
    // The edit did not cut its text.
    QCOMPARE(edit->text(), QStringLiteral("a.gif"));

    // Keys no menu item owns still reach the edit.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(edit->selectedText(), QStringLiteral("a.gif"));
}

// Each Setting item must open its own dialog. Checking both counters after the first one would
// show the two being swapped.
void Form1Test::settingItemsShowLocationDialogs()
{
    RecordingDialog nn;
    RecordingDialog mie;
    Editor editor([&](EditorContext &context) {
        context.nnLocationDialog = &nn;
        context.mieLocationDialog = &mie;
    });
    editor.action("NNSettingMenu")->trigger();
    QCOMPARE(nn.shown, 1);
    QCOMPARE(mie.shown, 0);
    editor.action("MIESettingMenu")->trigger();
    QCOMPARE(mie.shown, 1);
}

void Form1Test::settingItemShowsADialogLeftOpenModally()
{
    // A failed preview leaves the location dialog open without blocking the editor, where
    // it can end up behind the editor. The Setting item must still bring it up modally.
    QDialog nn;
    Editor editor([&](EditorContext &context) { context.nnLocationDialog = &nn; });
    QVERIFY(editor.showActive());
    // Brings the dialog into the state described above: visible, but not modal.
    nn.show();
    QVERIFY(QTest::qWaitForWindowExposed(&nn));

    QWidget *modalWhileShown = nullptr;
    bool visibleWhileShown = false;
    // Runs inside the dialog's modal loop. It records what is seen there and closes the dialog,
    // without which trigger() below would not return.
    QTimer::singleShot(0, &nn, [&] {
        modalWhileShown = QApplication::activeModalWidget();
        visibleWhileShown = nn.isVisible();
        nn.reject();
    });
    editor.action("NNSettingMenu")->trigger();
    QCOMPARE(modalWhileShown, &nn);
    QVERIFY(visibleWhileShown);
    // The dialog had been open before; after its modal showing it must be closed like any other.
    QVERIFY(!nn.isVisible());
    QVERIFY(editor.fakes.boxes.calls.isEmpty());
}

// The button and the menu item of a command must lead to the same dialog title and hold down the
// same button.
void Form1Test::newCommandsPressTheirButton_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("image");
    QTest::addColumn<QString>("caption");
    const QString image = QStringLiteral("Select Directory - New Image Animation");
    const QString text = QStringLiteral("Select Directory - New Text Animation");
    QTest::newRow("image button") << "NewImageBtn" << true << image;
    QTest::newRow("image menu item") << "NewImageMenu" << true << image;
    QTest::newRow("text button") << "NewTextBtn" << false << text;
    QTest::newRow("text menu item") << "NewTextMenu" << false << text;
}

// The button stays pressed for as long as the directory dialog is open, which is told by
// newImageDown() and newTextDown().
void Form1Test::newCommandsPressTheirButton()
{
    QFETCH(QString, command);
    QFETCH(bool, image);
    QFETCH(QString, caption);
    QList<std::pair<bool, bool>> downWhileOpen;
    QStringList captions;
    Editor editor([&](EditorContext &context) {
        // Stands in for the real dialog. The state of both buttons is recorded at the moment of
        // the call, since later it could have changed.
        context.openDirectoryDialog = [&](TForm1 &form, const QString &title) {
            captions << title;
            downWhileOpen << std::pair(form.newImageDown(), form.newTextDown());
        };
    });
    // The row's name may belong to a menu item or a button; if no action has it, it is taken for a
    // button.
    const auto run = [&](Editor &target) {
        if (auto *item = target.form->findChild<QAction *>(command))
            item->trigger();
        else
            target.button(qPrintable(command))->click();
    };
    run(editor);
    QCOMPARE(captions, QStringList{caption});
    QCOMPARE(downWhileOpen.first(), std::pair(image, !image));
    // The dialog raises the button when it closes; until then it stays down.
    QCOMPARE(editor.form->newImageDown(), image);
    QCOMPARE(editor.form->newTextDown(), !image);
    // Does what the dialog would do on closing, after which both buttons have to be up.
    image ? editor.form->releaseNewImage() : editor.form->releaseNewText();
    QVERIFY(!editor.form->newImageDown() && !editor.form->newTextDown());

    // A dialog that cannot be opened does not leave the button down.
    Editor failing([](EditorContext &context) {
        context.openDirectoryDialog = [](TForm1 &, const QString &) {
            // An exception on the way into the dialog means that nobody will release the button
            // later, so the window has to raise it itself and show the error.
            throw Error(QStringLiteral("No dialog"));
        };
    });
    run(failing);
    QVERIFY(!failing.form->newImageDown() && !failing.form->newTextDown());
    // The message in the box ends in a full stop that the thrown text does not have.
    QCOMPARE(failing.fakes.boxes.errors(), QStringList{QStringLiteral("No dialog.")});
}

// One row per picking button, with the field it fills and the button that the choice may enable.
// In an image document the file need not exist for that; the sound of a text document enables Play
// just when the file is there.
void Form1Test::filePickers_data()
{
    QTest::addColumn<QString>("picker");
    QTest::addColumn<int>("mode"); // 1 image document, 2 text document
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("enabledButton"); // "" when none follows
    QTest::addColumn<bool>("buttonEnabled");
    const QString imageTitle = QStringLiteral("Ruvel - Select Image File");
    const QString imageFilter = QStringLiteral("GIF Files(*.gif)|*.gif|JPEG Files(*.jpg)|*.jpg");
    const QString soundTitle = QStringLiteral("Ruvel - Select Sound File");
    const QString soundFilter = QStringLiteral("AU Files(*.au)|*.au");
    QTest::newRow("frame image, missing file still enables View")
        << "OpenImageBtn" << 1 << false << imageTitle << imageFilter << "ImageFile"
        << "ImageBtn" << true;
    QTest::newRow("page background image")
        << "SpeedButton4" << 1 << true << imageTitle << imageFilter << "PageBackImage"
        << "" << false;
    QTest::newRow("sound in an image document")
        << "OpenSoundBtn" << 1 << false << soundTitle << soundFilter << "SoundFile"
        << "SoundBtn" << true;
    QTest::newRow("sound in a text document, existing")
        << "OpenSoundBtn1" << 2 << true << soundTitle << soundFilter << "TextSoundFile"
        << "SoundBtn2" << true;
    QTest::newRow("sound in a text document, missing")
        << "OpenSoundBtn1" << 2 << false << soundTitle << soundFilter << "TextSoundFile"
        << "SoundBtn2" << false;
}

// Each picker is pressed three times: cancelled, answered with a path, cancelled again. All three
// use the same dialog, so something left over from one showing would turn up in the next.
void Form1Test::filePickers()
{
    QFETCH(QString, picker);
    QFETCH(int, mode);
    QFETCH(bool, exists);
    QFETCH(QString, title);
    QFETCH(QString, filter);
    QFETCH(QString, field);
    QFETCH(QString, enabledButton);
    QFETCH(bool, buttonEnabled);
    QTemporaryDir dir;
    // Either a real, empty file or a path in the same directory that nothing was written to.
    const QString path = exists ? writeFile(dir, QStringLiteral("picked.x"))
                                : dir.filePath(QStringLiteral("missing.x"));
    Editor editor;
    mode == 1 ? editor.makeImageDocument() : editor.makeTextDocument();

    // A cancelled dialog changes nothing.
    editor.button(qPrintable(picker))->click();
    QCOMPARE(editor.fakes.files.openRequests.size(), 1);
    QVERIFY(editor.edit(qPrintable(field))->text().isEmpty());

    editor.fakes.files.openAnswers.push_back(path);
    editor.button(qPrintable(picker))->click();
    // The last showing is cancelled, so the field and the button checked below must still hold the
    // result of the one before.
    editor.fakes.files.openAnswers.push_back(std::nullopt);
    editor.button(qPrintable(picker))->click();
    const auto &requests = editor.fakes.files.openRequests;
    QCOMPARE(requests.size(), 3);
    QCOMPARE(requests.at(1).title, title);
    QCOMPARE(requests.at(1).filter, filter);
    // The shared dialog's file name is cleared before each showing and after a file is taken.
    QVERIFY(requests.at(1).fileName.isEmpty());
    QVERIFY(requests.at(2).fileName.isEmpty());
    QCOMPARE(editor.edit(qPrintable(field))->text(), path);
    if (!enabledButton.isEmpty())
        QCOMPARE(editor.enabled(qPrintable(enabledButton)), buttonEnabled);
    // Only the named field changes.
    const QStringList others = {"ImageFile", "SoundFile", "TextSoundFile", "PageBackImage"};
    for (const QString &other : others) {
        if (other != field)
            QVERIFY2(editor.edit(qPrintable(other))->text().isEmpty(), qPrintable(other));
    }
}

// Colours are numbers with red in the lowest byte: blue is 255 * 65536 = 16711680 and red is 255.
// The page colour's text is hexadecimal in the order red, green, blue, so blue is "0000FF". The
// applet colour's text is decimal and padded on the left to six characters, so red is "   255",
// while longer numbers stand as they are.
void Form1Test::colorPickers_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QColor>("chosen"); // invalid: the dialog fails
    QTest::addColumn<quint32>("pageColor");
    QTest::addColumn<QString>("pageText");
    QTest::addColumn<quint32>("appletColor");
    QTest::addColumn<QString>("appletText");
    QTest::addColumn<QString>("message");
    const QString none;
    QTest::newRow("blue page colour")
        << "SpeedButton2" << QColor(0, 0, 255) << 16711680u << "0000FF" << kSilver << none << none;
    QTest::newRow("red page colour")
        << "SpeedButton2" << QColor(255, 0, 0) << 255u << "FF0000" << kSilver << none << none;
    QTest::newRow("blue applet colour") << "SpeedButton1" << QColor(0, 0, 255) << kSilver << none
                                        << 16711680u << "16711680" << none;
    QTest::newRow("red applet colour")
        << "SpeedButton1" << QColor(255, 0, 0) << kSilver << none << 255u << "   255" << none;
    // Choosing silver stores the same value as having no colour, yet the text is filled in.
    QTest::newRow("silver applet colour counts as none")
        << "SpeedButton1" << QColor(192, 192, 192) << kSilver << none << kSilver << "12632256"
        << none;
    QTest::newRow("failing page dialog") << "SpeedButton2" << QColor() << kSilver << none << kSilver
                                         << none << "Color dialog failed to load.";
    QTest::newRow("failing applet dialog") << "SpeedButton1" << QColor() << kSilver << none
                                           << kSilver << none << "Color dialog failed to load.";
}

// Also checks that the colour not picked keeps its value and text, as each row lists both.
void Form1Test::colorPickers()
{
    QFETCH(QString, button);
    QFETCH(QColor, chosen);
    QFETCH(quint32, pageColor);
    QFETCH(QString, pageText);
    QFETCH(quint32, appletColor);
    QFETCH(QString, appletText);
    QFETCH(QString, message);
    Editor editor;
    // An invalid colour in the row stands for a dialog that cannot be loaded, which must change
    // nothing and show its message.
    if (chosen.isValid())
        editor.fakes.colors.answers.push_back(chosen);
    else
        editor.fakes.colors.fail = true;
    editor.button(qPrintable(button))->click();

    const DocumentValues values = editor.form->documentValues();
    QCOMPARE(values.pageBackColor, pageColor);
    QCOMPARE(values.pageColorText, pageText);
    QCOMPARE(values.appletBackColor, appletColor);
    QCOMPARE(values.appletColorText, appletText);
    QCOMPARE(isAppletColorSet(values.appletBackColor), appletColor != kSilver);
    QCOMPARE(editor.fakes.boxes.messages(),
             message.isEmpty() ? QStringList() : QStringList{message});
    // The failure is told as a plain message; it must not come up a second time as an error.
    QVERIFY(editor.fakes.boxes.errors().isEmpty());
    const char *edit =
        button == QLatin1String("SpeedButton1") ? "AppletBackColor" : "PageBackColor";
    const quint32 shown = button == QLatin1String("SpeedButton1") ? appletColor : pageColor;
    // Takes the number apart again: for 16711680 the low and middle bytes are 0 and the high one
    // is 255, which makes QColor(0, 0, 255).
    QCOMPARE(editor.edit(edit)->palette().color(QPalette::Base),
             QColor(int(shown & 0xFF), int((shown >> 8) & 0xFF), int((shown >> 16) & 0xFF)));
}

// Both buttons share one dialog and its last choice, so a colour picked for the page is where the
// applet's choice begins.
void Form1Test::colorDialogStartsFromLastChoice()
{
    Editor editor;
    editor.fakes.colors.answers = {QColor(0, 128, 0), std::nullopt, QColor(1, 2, 3)};
    editor.button("SpeedButton2")->click();
    editor.button("SpeedButton1")->click(); // cancelled: changes nothing
    editor.button("SpeedButton1")->click();
    editor.button("SpeedButton2")->click();
    const QList<QColor> initials = editor.fakes.colors.initials;
    // Black comes first, as nothing was chosen before. Green then appears twice, because the
    // cancelled showing between did not replace it. The applet's choice (1, 2, 3) is the start of
    // the last one.
    QCOMPARE(initials, (QList<QColor>{QColor(Qt::black), QColor(0, 128, 0), QColor(0, 128, 0),
                                      QColor(1, 2, 3)}));
    // Typing into a colour edit changes neither colour nor text.
    editor.edit("PageBackColor")->setText(QStringLiteral("red"));
    QCOMPARE(editor.form->documentValues().pageColorText, QStringLiteral("008000"));
}

// The chosen font goes to the text field and into the document's name, size and colour, while the
// style stays with its own box.
void Form1Test::fontPicker()
{
    Editor editor;
    editor.makeTextDocument();
    QFont bold(QStringLiteral("Courier"), 14);
    bold.setBold(true);
    editor.fakes.fonts.answers.push_back(FontChoice{bold, QColor(255, 0, 0)});
    editor.button("FontBtn")->click();

    // The first showing starts from the font of the new window, so the user sees what is in use.
    QCOMPARE(editor.fakes.fonts.initials.size(), 1);
    QCOMPARE(editor.fakes.fonts.initials.first().font.family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(editor.fakes.fonts.initials.first().font.pointSize(), 8);
    const QFont shown = editor.edit("Applet_Text")->font();
    QCOMPARE(shown.family(), QStringLiteral("Courier"));
    QCOMPARE(shown.pointSize(), 14);
    QVERIFY(shown.bold());
    // The page's style comes from the style box, which the font dialog does not touch.
    QCOMPARE(editor.get<QComboBox>("FontStyleComboBox")->currentText(), QStringLiteral("Regular"));
    const DocumentValues values = editor.form->documentValues();
    QCOMPARE(values.fontName, QStringLiteral("Courier"));
    QCOMPARE(values.fontSize, 14);
    // Red is 255, since red is the lowest byte of the number.
    QCOMPARE(values.fontColor, 255u);
    QCOMPARE(values.fontStyle, QStringLiteral("Regular"));

    // The next showing starts from the font last chosen, even after the text's font changed.
    editor.form->setFontName(QStringLiteral("Times"));
    editor.button("FontBtn")->click(); // cancelled
    QCOMPARE(editor.fakes.fonts.initials.at(1).font.family(), QStringLiteral("Courier"));
    QCOMPARE(editor.fakes.fonts.initials.at(1).color, QColor(255, 0, 0));
    QCOMPARE(editor.edit("Applet_Text")->font().family(), QStringLiteral("Times"));
}

// Until a font is chosen, the text colour is the one passed when the group is switched: gray while
// it is off, black when it is on. A colour chosen in the font dialog must then survive every
// switch of the group.
void Form1Test::textColorFollowsGroupUntilFontChosen()
{
    Editor editor;
    QCOMPARE(editor.form->documentValues().fontColor, kGray);
    editor.makeTextDocument();
    QCOMPARE(editor.form->documentValues().fontColor, kBlack);
    QCOMPARE(editor.edit("Applet_Text")->palette().color(QPalette::Text), QColor(Qt::black));

    editor.fakes.fonts.answers.push_back(FontChoice{QFont(), QColor(0, 0, 255)});
    editor.button("FontBtn")->click();
    // Would make the text gray again if the choice were not remembered; 16711680 is the blue
    // picked above.
    editor.form->EnableTextGroup(false, kGray);
    QCOMPARE(editor.form->documentValues().fontColor, 16711680u);
}

// View and both Play buttons hand the file from their own field to the shell, with no parameters
// and no directory. Help takes another way.
void Form1Test::viewPlayAndHelpGoThroughShell()
{
    QTemporaryDir dir;
    const QString image = writeFile(dir, QStringLiteral("a.gif"));
    const QString sound = writeFile(dir, QStringLiteral("a.au"));
    Editor editor;
    editor.makeImageDocument();
    editor.edit("ImageFile")->setText(image);
    editor.edit("SoundFile")->setText(sound);
    QVERIFY(editor.enabled("ImageBtn"));
    QVERIFY(editor.enabled("SoundBtn"));
    editor.button("ImageBtn")->click();
    editor.button("SoundBtn")->click();
    // Enables the text group next to the image group, so that one window can show all three
    // buttons at work.
    editor.form->EnableTextGroup(true, kBlack);
    editor.edit("TextSoundFile")->setText(sound);
    editor.button("SoundBtn2")->click();

    const auto &calls = editor.fakes.shell.calls;
    QCOMPARE(calls.size(), 3);
    const QStringList files = {image, sound, sound};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(calls.at(i).file, files.at(i));
        QVERIFY(calls.at(i).parameters.isEmpty());
        QVERIFY(calls.at(i).directory.isEmpty());
        QCOMPARE(calls.at(i).showCommand, 1);
    }

    editor.button("HelpBtn")->click();
    editor.action("Contents1")->trigger();
    QCOMPARE(editor.helpFiles, QStringList(2, QStringLiteral("/opt/Ruvel/Ruvel.hlp")));
    // Still three: help was passed to the context's showHelp and did not go to the shell.
    QCOMPARE(editor.fakes.shell.calls.size(), 3);
}

// The shell's result decides what the user is told. Of the three tried for each button, just 31
// brings up a message.
void Form1Test::viewAndPlaySayWhenNoApplicationOpensTheFile_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("shellResult");
    QTest::addColumn<bool>("told");
    for (const char *button : {"ImageBtn", "SoundBtn", "SoundBtn2"}) {
        QTest::addRow("%s, opened", button) << button << 42 << false;
        QTest::addRow("%s, no application", button) << button << 31 << true;
        // A missing file still shows nothing: the field's own exit check tells about it.
        QTest::addRow("%s, file not found", button) << button << 2 << false;
    }
}

void Form1Test::viewAndPlaySayWhenNoApplicationOpensTheFile()
{
    QFETCH(QString, button);
    QFETCH(int, shellResult);
    QFETCH(bool, told);
    QTemporaryDir dir;
    const QString image = writeFile(dir, QStringLiteral("a.gif"));
    const QString sound = writeFile(dir, QStringLiteral("a.au"));
    Editor editor;
    // Both groups are enabled and all three fields filled, so each row can press its button
    // without further preparation.
    editor.form->EnableImageGroup(true, kBlack);
    editor.form->EnableTextGroup(true, kBlack);
    editor.edit("ImageFile")->setText(image);
    editor.edit("SoundFile")->setText(sound);
    editor.edit("TextSoundFile")->setText(sound);
    // Set before the click, since the result is looked at as soon as the shell returns.
    editor.fakes.shell.result = shellResult;
    editor.button(qPrintable(button))->click();

    QCOMPARE(editor.fakes.shell.calls.size(), 1);
    const QString file = editor.fakes.shell.calls[0].file;
    QCOMPARE(file, button == QLatin1String("ImageBtn") ? image : sound);
    // The message names the file that was passed to the shell, so the user knows which one of
    // several fields it is about.
    QCOMPARE(editor.fakes.boxes.messages(),
             told ? QStringList{QStringLiteral("No application is set up to open ") + file +
                                QStringLiteral(".")}
                  : QStringList());
    QVERIFY(editor.fakes.boxes.errors().isEmpty());
}

// The tooltip has to follow every change of the text: absent while the path fits, the full path
// when it is cut off, absent again once the field is emptied.
void Form1Test::workspaceFieldsShowCutTextAsTooltip()
{
    Editor editor;
    for (const char *name : {"UserDirectory", "HTMLFile"}) {
        QLineEdit *field = editor.edit(name);
        field->setText(QStringLiteral("/w/"));
        QVERIFY2(field->toolTip().isEmpty(), name);
        const QString path = QStringLiteral("/home/author/Animations/") + QString(60, 'x') +
                             QStringLiteral("/Workspace/");
        // Makes sure that the path really is too wide for the field in the font in use; otherwise
        // the tooltip check would test nothing.
        QVERIFY(field->fontMetrics().horizontalAdvance(path) > field->width());
        field->setText(path);
        QCOMPARE(field->toolTip(), path);
        field->clear();
        QVERIFY2(field->toolTip().isEmpty(), name);
    }
}

// After the directory dialog's OK the keyboard is in the first field of the group it enabled.
void Form1Test::newAnimationPutsFocusInItsFirstField_data()
{
    QTest::addColumn<bool>("image");
    QTest::newRow("image animation") << true;
    QTest::newRow("text animation") << false;
}

// Repeats the order of events around the directory dialog: the editor is blocked while it is open,
// then the new document is set up. A blocked field cannot take the focus, so this order matters.
void Form1Test::newAnimationPutsFocusInItsFirstField()
{
    QFETCH(bool, image);
    Editor editor;
    QVERIFY(editor.showActive());
    editor.form->setEditorEnabled(false); // the dialog opens
    if (image)
        editor.makeImageDocument();
    else
        editor.makeTextDocument();
    // Waits for the focus, which may come with a later event.
    QTRY_COMPARE(QApplication::focusWidget(), editor.edit(image ? "ImageFile" : "Applet_Text"));
}

// The button and the menu item each ask once for the program to end. An untouched window asks no
// question first, and ending the program is not reported as closing the editor.
void Form1Test::exitEndsProgram()
{
    Editor editor;
    editor.button("ExitBtn")->click();
    editor.action("Exit1")->trigger();
    QCOMPARE(editor.exits, 2);
    QCOMPARE(editor.closed, 0);
    QVERIFY(editor.fakes.boxes.calls.isEmpty());
}

// A window with a part of its context absent must fail when it is made, with the part named, and
// not later when a click first needs it.
void Form1Test::incompleteContext_isRefused()
{
    Editor editor; // the program's own context, complete, makes a window
    using Removal = std::function<void(EditorContext &)>;
    // Each entry pairs the words that end the message with the step that takes that part away. A
    // new required part of the context needs an entry here.
    const std::pair<QString, Removal> parts[] = {
        {"a service", [](EditorContext &c) { c.services.pause = nullptr; }},
        {"the record", [](EditorContext &c) { c.record = nullptr; }},
        {"a location dialog", [](EditorContext &c) { c.mieLocationDialog = nullptr; }},
        {"editorClosed", [](EditorContext &c) { c.editorClosed = nullptr; }},
        {"exitProgram", [](EditorContext &c) { c.exitProgram = nullptr; }},
        {"openDirectoryDialog", [](EditorContext &c) { c.openDirectoryDialog = nullptr; }},
        {"showHelp", [](EditorContext &c) { c.showHelp = nullptr; }},
        {"screenWidth", [](EditorContext &c) { c.screenWidth = nullptr; }}};
    for (const auto &[named, remove] : parts) {
        // A fresh copy for every round, so exactly one part is absent each time and the message
        // can be traced to it.
        EditorContext context = editor.context;
        remove(context);
        // Stays empty when the constructor accepts the context, and then the comparison below
        // fails.
        QString refusal;
        try {
            TForm1 form(context);
        } catch (const std::invalid_argument &error) {
            refusal = QString::fromUtf8(error.what());
        }
        QCOMPARE(refusal, QStringLiteral("The editor window's context lacks ") + named);
    }
}

void Form1Test::closingHidesAndReports_data()
{
    QTest::addColumn<bool>("throughButton");
    QTest::newRow("Close Current Animation") << true;
    QTest::newRow("close box") << false;
}

// Closing by the button or by the window's close box must come to the same: the window hides,
// reports once through editorClosed and does not end the program.
void Form1Test::closingHidesAndReports()
{
    QFETCH(bool, throughButton);
    Editor editor;
    // A new animation nothing was typed into: closing asks nothing.
    editor.makeImageDocument();
    editor.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor.form.get()));
    // A QPointer turns null when its object is deleted, so it shows that the window was hidden and
    // still exists.
    QPointer<TForm1> alive(editor.form.get());
    if (throughButton)
        editor.button("CloseCurAnimBtn")->click();
    else
        QVERIFY(editor.form->close());
    QCOMPARE(editor.closed, 1);
    QVERIFY(!editor.form->isVisible());
    QVERIFY(alive);
    QVERIFY(editor.fakes.boxes.calls.isEmpty());
    QCOMPARE(editor.exits, 0);
}

// Blocking disables the contents and the menu bar but not the window itself, because a disabled
// window would disable the dialogs it owns along with it.
void Form1Test::blockingKeepsWindowUsable()
{
    Editor editor;
    editor.makeImageDocument();
    editor.form->setEditorEnabled(false);
    QVERIFY(!editor.form->editorEnabled());
    // The window stays enabled, so a dialog above it can be used; its contents are blocked.
    QVERIFY(editor.form->isEnabled());
    QVERIFY(!editor.get("ClientArea")->isEnabled());
    QVERIFY(!editor.form->menuBar()->isEnabled());
    QVERIFY(!editor.edit("ImageFile")->isEnabled());
    // The kind is still told while blocked.
    QCOMPARE(editor.form->documentValues().kind, AnimationKind::Image);

    editor.form->setEditorEnabled(true);
    QVERIFY(editor.form->editorEnabled());
    QVERIFY(editor.edit("ImageFile")->isEnabled());
    // Unblocking must not simply enable everything: Open was off because a document exists, and it
    // stays off.
    QVERIFY(!editor.enabled("OpenBtn")); // its own state comes back
}

// The text and the index of the alignment must not contradict each other once the user types over
// a picked entry.
void Form1Test::alignmentSelection()
{
    Editor editor;
    auto *box = editor.get<QComboBox>("AlignmentComboBox");
    box->setCurrentIndex(1);
    QCOMPARE(editor.form->documentValues().alignmentIndex, 1);
    QCOMPARE(editor.form->documentValues().alignment, QStringLiteral("middle"));

    // Typed over: the box keeps its index, but no entry is selected any more.
    box->lineEdit()->selectAll();
    QTest::keyClicks(box->lineEdit(), QStringLiteral("mid"));
    // The box still says 1 here, so documentValues() has to compare the text as well and cannot
    // pass this index on.
    QCOMPARE(box->currentIndex(), 1);
    QCOMPARE(editor.form->documentValues().alignment, QStringLiteral("mid"));
    QCOMPARE(editor.form->documentValues().alignmentIndex, -1);
    // The box takes at most nine characters.
    QTest::keyClicks(box->lineEdit(), QStringLiteral("dle-and-more"));
    QCOMPARE(box->currentText(), QStringLiteral("middle-an"));
}

// Steps go by one and stay between 0 and 100, for the arrows and for the keys in the edit alike.
void Form1Test::upDownSteps_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("steps"); // u up, d down; U and D the arrow keys in the edit
    QTest::addColumn<QString>("result");
    QTest::newRow("up from the default") << "10"
                                         << "u"
                                         << "11";
    QTest::newRow("down twice") << "10"
                                << "dd"
                                << "8";
    QTest::newRow("stops at 100") << "99"
                                  << "uuu"
                                  << "100";
    QTest::newRow("stops at 0") << "1"
                                << "ddd"
                                << "0";
    // A typed 150 is first brought to the upper end, 100, and then steps down to 99.
    QTest::newRow("typed beyond the range") << "150"
                                            << "d"
                                            << "99";
    // "abc" gives no number to start from, so the step goes from the position last known, the
    // default 10, to 11.
    QTest::newRow("text is no number: steps from the last position") << "abc"
                                                                     << "u"
                                                                     << "11";
    // From 10 up twice to 12, then down once to 11.
    QTest::newRow("arrow keys in the edit") << "10"
                                            << "UUD"
                                            << "11";
    QTest::newRow("arrow keys stop at 100 too") << "100"
                                                << "U"
                                                << "100";
}

void Form1Test::upDownSteps()
{
    QFETCH(QString, start);
    QFETCH(QString, steps);
    QFETCH(QString, result);
    Editor editor;
    editor.makeTextDocument();
    // Sets the text without a range check, which is how 150 and "abc" can get into the field.
    editor.form->setCharWidth(start);
    QWidget *upDown = editor.get("UpDown1");
    auto *up = upDown->findChild<QAbstractButton *>(QStringLiteral("UpArrow"));
    auto *down = upDown->findChild<QAbstractButton *>(QStringLiteral("DownArrow"));
    QVERIFY(up && down);
    // Lower case letters click the arrow buttons, upper case ones press the keys in the edit; both
    // ways must lead to the same numbers.
    for (const QChar step : steps) {
        if (step == QLatin1Char('U') || step == QLatin1Char('D'))
            QTest::keyClick(editor.edit("CharWidth"),
                            step == QLatin1Char('U') ? Qt::Key_Up : Qt::Key_Down);
        else
            (step == QLatin1Char('u') ? up : down)->click();
    }
    QCOMPARE(editor.edit("CharWidth")->text(), result);
    // Values are texts: the edit takes any text without checking it.
    editor.form->setCharWidth(QStringLiteral("x9"));
    QCOMPARE(editor.form->documentValues().charWidth, QStringLiteral("x9"));
}

// Fills the window through the ProjectTarget interface and reads everything back through
// documentValues(), so a setter that reaches the wrong control shows up.
void Form1Test::projectTargetSetsControls()
{
    Editor editor;
    ProjectTarget &target = *editor.form;
    target.disableNewAndOpen();
    target.setAppletWidth(QStringLiteral("200"));
    target.setAlignmentIndex(-1);
    target.setAppletBackColor(255);
    target.setDuration(DurationChoice::Repeat, QStringLiteral("5"));
    target.setUrl(QStringLiteral("http://x"));
    target.setPageBackColor(kSilver);
    target.setPageBackImage(QStringLiteral("back.gif"));
    target.setUserDirectory(QStringLiteral("/w/"));
    target.enableCloseCurAnim();
    // Comes before the text and the font colour: EnableTextGroup empties the text and gives it the
    // group's colour, so values set earlier could be lost.
    target.enableTextGroup();
    target.setText(QStringLiteral("Hi"));
    target.setFontName(QStringLiteral("StencilSans"));
    target.setFontSize(20);
    target.setFontColor(65280);
    target.setFontStyleText(QStringLiteral("Bold"));
    target.setMultiColor(QStringLiteral("Model 2"));
    target.setCharWidth(QStringLiteral("12"));
    target.setTextDelay(QStringLiteral("50"));
    target.setETH(false);
    target.setETV(true);
    target.enableOutputCommands();

    for (const char *name :
         {"NewImageBtn", "NewTextBtn", "OpenBtn", "NewImageMenu", "NewTextMenu", "OpenMenu"})
        QVERIFY2(!editor.enabled(name), name);
    QVERIFY(editor.enabled("SaveBtn"));
    QVERIFY(editor.enabled("CloseCurAnimBtn"));
    QVERIFY(editor.get<QRadioButton>("RepeatRadioButton")->isChecked());
    // Setting -1 clears the box, unlike a new window, which has the same index but shows "top".
    QCOMPARE(editor.get<QComboBox>("AlignmentComboBox")->currentText(), QString());

    const DocumentValues values = editor.form->documentValues();
    QCOMPARE(values.kind, AnimationKind::Text);
    QCOMPARE(values.appletWidth, QStringLiteral("200"));
    QCOMPARE(values.alignmentIndex, -1);
    QCOMPARE(values.appletBackColor, 255u);
    QCOMPARE(values.appletColorText, QStringLiteral("   255"));
    QCOMPARE(values.duration, DurationChoice::Repeat);
    QCOMPARE(values.repeatTime, QStringLiteral("5"));
    QCOMPARE(values.url, QStringLiteral("http://x"));
    // Silver set by the program counts as given: the number is the same as in a new window, but
    // the text is now "C0C0C0" and no longer empty.
    QCOMPARE(values.pageBackColor, kSilver);
    QCOMPARE(values.pageColorText, QStringLiteral("C0C0C0"));
    QCOMPARE(values.pageBackImage, QStringLiteral("back.gif"));
    QCOMPARE(values.userDirectory, QStringLiteral("/w/"));
    QCOMPARE(values.text, QStringLiteral("Hi"));
    QCOMPARE(values.fontName, QStringLiteral("StencilSans"));
    QCOMPARE(values.fontSize, 20);
    // 65280 is 255 * 256, which is pure green, as green is the middle byte.
    QCOMPARE(values.fontColor, 65280u);
    QCOMPARE(values.fontStyle, QStringLiteral("Bold"));
    QCOMPARE(values.multiColor, QStringLiteral("Model 2"));
    QCOMPARE(values.charWidth, QStringLiteral("12"));
    QCOMPARE(values.textDelay, QStringLiteral("50"));
    QVERIFY(!values.eth);
    QVERIFY(values.etv);

    target.setAlignmentIndex(2);
    QCOMPARE(editor.form->documentValues().alignmentIndex, 2);
    QCOMPARE(editor.form->documentValues().alignment, QStringLiteral("absmiddle"));
    // An index past the last entry is treated like -1, so a number from a file cannot select
    // something that does not exist.
    target.setAlignmentIndex(12); // no such entry: none selected
    QCOMPARE(editor.form->documentValues().alignmentIndex, -1);
    QCOMPARE(editor.form->documentValues().alignment, QString());
    // An empty count is accepted and stays empty; the choice changes all the same.
    target.setDuration(DurationChoice::Stop, QString());
    QCOMPARE(editor.form->documentValues().duration, DurationChoice::Stop);
    QVERIFY(editor.form->documentValues().stopTime.isEmpty());
}

QTEST_MAIN(Form1Test)
#include "tst_form1.moc"
