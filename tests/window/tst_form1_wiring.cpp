// The editor window together with the windows and files it hands its commands to: the output
// directory dialog, saving and opening project files, the browser preview and the coordinate
// picker, each through the real window's controls.
#include "common/ui/DirectoryListBox.h"
#include "editor/workspace/TDialogForm1.h"
#include "editor/window/TXYForm.h"
#include "tests/support/TestFiles.h"
#include "common/platform/Platform.h"
#include "tests/window/tst_form1_fixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace ruvel;

namespace {

// Turns the platform's separator into a QString so that it can be joined with + into the native
// paths these tests compare as text.
QString sep()
{
    return QString(platform::separator());
}

// Enters one frame as the user does: it fills the three fields and clicks NextBtn, which commits
// them as a frame. An empty sound gives a frame without one. Setting all three fields on each call
// keeps values of the frame before from slipping into this one.
void typeFrame(Editor &e, const QString &image, const QString &sound, const QString &delay)
{
    e.edit("ImageFile")->setText(image);
    e.edit("SoundFile")->setText(sound);
    e.edit("ImageDelay")->setText(delay);
    QTest::mouseClick(e.button("NextBtn"), Qt::LeftButton);
}

} // namespace

// QtTest runs init() before each test slot, so a test starts with its own directory tree and sees
// no file that another test wrote.
class Form1WiringTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void newImageAnimation_throughTheDirectoryDialog();
    void imageAnimation_savedAndOpenedInAFreshWindow();
    void textAnimation_savedAndOpenedInAFreshWindow();
    void preview_buildsThePageAndStartsTheBrowser();
    void viewXY_opensAPickerPerClick();

private:
    // Replaced on each init(); the QTemporaryDir it held until then deletes its directory and the
    // files in it.
    std::unique_ptr<QTemporaryDir> tmp_;
    QString root_; // ends with the separator
};

void Form1WiringTest::init()
{
    tmp_ = std::make_unique<QTemporaryDir>();
    QVERIFY(tmp_->isValid());
    // Native separators are needed because root_ goes into paths that are compared with field
    // texts and shell parameters as plain strings.
    root_ = QDir::toNativeSeparators(tmp_->path()) + sep();
    // "ws" gets its Image and Sound directories here, so tests that type UserDirectory directly
    // can do without the directory dialog, which otherwise makes them.
    for (const char *dir : {"program", "ws", "ws/Image", "ws/Sound", "media"})
        QVERIFY(QDir(tmp_->path()).mkpath(QString::fromLatin1(dir)));
    // The contents differ from file to file, so reading a copy back tells which file it came from:
    // Image2.gif in the preview test must hold "GIF89a-b", not "GIF89a-a".
    writeFile(root_ + "program" + sep() + "RImageAnim.class", "image applet bytes");
    writeFile(root_ + "media" + sep() + "a.gif", "GIF89a-a");
    writeFile(root_ + "media" + sep() + "b.gif", "GIF89a-b");
    writeFile(root_ + "media" + sep() + "s.au", ".snd-s");
}

void Form1WiringTest::newImageAnimation_throughTheDirectoryDialog()
{
    // The program's own New step: the dialog copies the class from the program directory.
    Editor e({}, root_ + "program" + sep());
    QTest::mouseClick(e.button("NewImageBtn"), Qt::LeftButton);
    // The click returns while the dialog is still open, so the test can find it among the window's
    // children and work its controls.
    auto *dialog = e.form->findChild<TDialogForm1 *>();
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Select Directory - New Image Animation"));
    QVERIFY(e.button("NewImageBtn")->isChecked());
    // The block on editing is a state of the form's own. Disabling the form as a widget would
    // disable its child windows too, and the dialog with them.
    QVERIFY(!e.form->editorEnabled());
    QVERIFY(e.form->isEnabled()); // the dialog above it stays usable

    const QString ws = root_ + "chosen";
    QVERIFY(QDir().mkdir(ws));
    // Choosing in the list box has to reach FolderPath by itself; the test never types the path
    // there.
    QVERIFY(dialog->findChild<ui::DirectoryListBox *>("DirectoryListBox1")->setDirectory(ws));
    QCOMPARE(dialog->findChild<QLineEdit *>("FolderPath")->text(), ws);
    QTest::mouseClick(dialog->findChild<QAbstractButton *>("OKBtn"), Qt::LeftButton);

    // The chosen path has no separator at its end, but the field gets one: "chosen" becomes
    // "chosen" plus the separator.
    QCOMPARE(e.edit("UserDirectory")->text(), ws + sep());
    QCOMPARE(readFile(ws + sep() + "RImageAnim.class"), QByteArray("image applet bytes"));
    QVERIFY(QFileInfo(ws + sep() + "Image").isDir());
    QVERIFY(QFileInfo(ws + sep() + "Sound").isDir());
    // OK leaves an image document open: image fields on, the text field off, and New and Open
    // blocked until the current animation is closed.
    QVERIFY(e.form->editorEnabled());
    QVERIFY(!e.button("NewImageBtn")->isChecked());
    QVERIFY(e.edit("ImageFile")->isEnabled());
    QVERIFY(!e.edit("Applet_Text")->isEnabled());
    QVERIFY(!e.enabled("NewTextBtn"));
    QVERIFY(!e.enabled("OpenMenu"));
    QVERIFY(e.enabled("CloseCurAnimBtn"));
}

void Form1WiringTest::imageAnimation_savedAndOpenedInAFreshWindow()
{
    // No extension here: saving has to append ".RIA", which is the name read back below.
    const QString project = root_ + "ws" + sep() + "clip";
    Editor first;
    first.makeImageDocument();
    first.edit("UserDirectory")->setText(root_ + "ws" + sep());
    first.edit("AppletWidth")->setText(QStringLiteral("200"));
    first.edit("URL")->setText(QStringLiteral("next.html"));
    typeFrame(first, root_ + "media" + sep() + "a.gif", QString(), QStringLiteral("100"));
    // Only the middle frame has a sound, so empty sound entries on both sides of a filled one have
    // to survive the round trip.
    typeFrame(first, root_ + "media" + sep() + "b.gif", root_ + "media" + sep() + "s.au",
              QStringLiteral("250"));
    typeFrame(first, root_ + "media" + sep() + "a.gif", QString(), QStringLiteral("300"));
    QVERIFY(first.enabled("SaveBtn"));
    // The answer must be queued before the click, because the scripted file dialog is asked while
    // the click is being handled.
    first.fakes.files.saveAnswers.push_back(project);
    QTest::mouseClick(first.button("SaveBtn"), Qt::LeftButton);
    QVERIFY(first.fakes.boxes.calls.isEmpty());
    const QByteArray saved = readFile(project + ".RIA");
    // 13 lines for the document plus 5 for each of the three frames make 28 line ends.
    QCOMPARE(saved.count("\r\n"), 13 + 5 * 3);

    Editor second;
    second.fakes.files.openAnswers.push_back(project + ".RIA");
    QTest::mouseClick(second.button("OpenBtn"), Qt::LeftButton);
    QVERIFY2(second.fakes.boxes.calls.isEmpty(), qPrintable(second.fakes.boxes.errors().join("|")));
    QCOMPARE(second.record.FrameCount, 3);
    QCOMPARE(second.record.CurrentFrame, 3);
    QCOMPARE(committedFrames(second.record), committedFrames(first.record));
    // After opening, the entry fields stand ready for a fourth frame: the image is empty, while
    // the delay keeps the 300 of the last frame.
    QCOMPARE(second.edit("ImageFile")->text(), QString());
    QCOMPARE(second.edit("ImageDelay")->text(), QStringLiteral("300"));
    QCOMPARE(second.edit("AppletWidth")->text(), QStringLiteral("200"));
    QCOMPARE(second.edit("URL")->text(), QStringLiteral("next.html"));
    QCOMPARE(second.edit("UserDirectory")->text(), root_ + "ws" + sep());
    QVERIFY(second.enabled("SaveBtn"));
    QVERIFY(second.enabled("NNBtn"));
    QVERIFY(!second.enabled("NewImageBtn"));
    QVERIFY(!second.enabled("OpenBtn"));
    QVERIFY(second.enabled("CloseCurAnimBtn"));

    // Saved again from the opened window, the file comes out the same. The initial "top" was
    // shown, never picked; it went out as its entry and came back picked.
    second.fakes.files.saveAnswers.push_back(project + "2");
    QTest::mouseClick(second.button("SaveBtn"), Qt::LeftButton);
    // Comparing whole files catches a value that was lost, changed or moved on its way through the
    // second window, even one that has no check above.
    QCOMPARE(readFile(project + "2.RIA"), saved);
    QCOMPARE(second.get<QComboBox>("AlignmentComboBox")->currentText(), QStringLiteral("top"));
    QCOMPARE(second.get<QComboBox>("AlignmentComboBox")->currentIndex(), 0);
}

void Form1WiringTest::textAnimation_savedAndOpenedInAFreshWindow()
{
    // This name already ends in .RTA, so it must be used as it stands.
    const QString project = root_ + "ws" + sep() + "words.RTA";
    Editor first;
    first.makeTextDocument();
    first.edit("UserDirectory")->setText(root_ + "ws" + sep());
    first.edit("Applet_Text")->setText(QStringLiteral("Hello, page!"));
    first.get<QComboBox>("FontStyleComboBox")->setCurrentText(QStringLiteral("Italic"));
    first.get<QComboBox>("MultiColorComboBox")->setCurrentText(QStringLiteral("Model 2"));
    first.edit("CharWidth")->setText(QStringLiteral("12"));
    // Just one of the two boxes is cleared, so the checks on eth and etv below would notice if the
    // two were swapped in the file.
    first.get<QAbstractButton>("ETVCheckBox")->setChecked(false);
    writeFile(project, "old"); // an existing file: nothing appended, the question answered Yes
    first.fakes.files.saveAnswers.push_back(project);
    QTest::mouseClick(first.button("SaveBtn"), Qt::LeftButton);
    QCOMPARE(first.fakes.boxes.texts(ui::testing::BoxCall::Confirm),
             QStringList{QStringLiteral("Replace Existing File?")});
    const QByteArray saved = readFile(project);
    QCOMPARE(saved.count("\r\n"), 23);

    Editor second;
    second.fakes.files.openAnswers.push_back(project);
    QTest::mouseClick(second.button("OpenBtn"), Qt::LeftButton);
    QVERIFY(second.fakes.boxes.calls.isEmpty());
    const DocumentValues a = first.form->documentValues();
    const DocumentValues b = second.form->documentValues();
    QCOMPARE(b.kind, AnimationKind::Text);
    QCOMPARE(b.text, a.text);
    QCOMPARE(b.fontName, a.fontName);
    QCOMPARE(b.fontSize, a.fontSize);
    QCOMPARE(b.fontStyle, QStringLiteral("Italic"));
    QCOMPARE(b.multiColor, QStringLiteral("Model 2"));
    QCOMPARE(b.charWidth, QStringLiteral("12"));
    QVERIFY(b.eth);
    QVERIFY(!b.etv);
    QVERIFY(second.enabled("SaveBtn"));
    QVERIFY(!second.edit("ImageFile")->isEnabled());
}

void Form1WiringTest::preview_buildsThePageAndStartsTheBrowser()
{
    const QString program = root_ + "program" + sep();
    // The blank in the directory name is deliberate: the path from browser.txt must reach the
    // shell whole, not cut at the blank and without its line end.
    const QString browser = root_ + "My Browser" + sep() + "viewer";
    writeFile(program + "browser.txt", (browser + "\r\n").toLocal8Bit());
    writeFile(program + "ruvel-player.js", "player bytes");
    Editor e({}, program);
    e.makeImageDocument();
    const QString ws = root_ + "ws" + sep();
    e.edit("UserDirectory")->setText(ws);
    typeFrame(e, root_ + "media" + sep() + "a.gif", QString(), QStringLiteral("100"));
    typeFrame(e, root_ + "media" + sep() + "b.gif", QString(), QStringLiteral("300"));

    QTest::mouseClick(e.button("NNBtn"), Qt::LeftButton);
    QVERIFY2(e.fakes.boxes.calls.isEmpty(), qPrintable(e.fakes.boxes.errors().join("|")));
    // The fake shell records the call instead of starting a program, so the browser file need not
    // exist.
    QCOMPARE(e.fakes.shell.calls.size(), 1);
    QCOMPARE(e.fakes.shell.calls[0].file, browser);
    QCOMPARE(e.fakes.shell.calls[0].parameters, ws + "RImageAnim.html");
    QCOMPARE(e.fakes.shell.calls[0].showCommand, 3);
    // The field shows the page name with blanks around it and other capitals than the file has, so
    // its text differs from the path given to the browser.
    QCOMPARE(e.edit("HTMLFile")->text(), ws + " RImageAnim.Html ");
    QVERIFY(
        readFile(ws + "RImageAnim.html").contains("<Param name = \"TotalImages\" Value = \"2\">"));
    // Pictures are copied under the number of their frame: b.gif belongs to the second frame and
    // becomes Image2.gif.
    QCOMPARE(readFile(ws + "Image" + sep() + "Image2.gif"), QByteArray("GIF89a-b"));
    QCOMPARE(e.record.StagedImageCount, 2);

    // Internet Explorer has no line yet: the message, and nothing is built or started.
    QTest::mouseClick(e.button("MIEBtn"), Qt::LeftButton);
    QCOMPARE(e.fakes.boxes.messages(),
             QStringList{QStringLiteral("Unable to configure browser location")});
    // Still the one call from the first browser button.
    QCOMPARE(e.fakes.shell.calls.size(), 1);
}

void Form1WiringTest::viewXY_opensAPickerPerClick()
{
    Editor e;
    e.makeImageDocument();
    QTest::mouseClick(e.button("XYBtn"), Qt::LeftButton);
    QTest::mouseClick(e.button("XYBtn"), Qt::LeftButton);
    // The second click must not reuse the first picker; both remain children of the window.
    QCOMPARE(e.form->findChildren<TXYForm *>().size(), 2);
    QVERIFY(e.fakes.boxes.calls.isEmpty());

    e.edit("AppletWidth")->setText(QStringLiteral("abc"));
    QTest::mouseClick(e.button("XYBtn"), Qt::LeftButton);
    QCOMPARE(e.fakes.boxes.errors(),
             QStringList{QStringLiteral("'abc' is not a valid integer value.")});
    QCOMPARE(e.form->findChildren<TXYForm *>().size(), 3); // visible before the conversion failed
    // findChildren returns a list of its own, so the pickers can be deleted while it is walked,
    // although each one leaves its parent as it goes.
    qDeleteAll(e.form->findChildren<TXYForm *>());
}

QTEST_MAIN(Form1WiringTest)
#include "tst_form1_wiring.moc"
