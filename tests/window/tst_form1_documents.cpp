// The editor window's document as a whole: what the ways out of a changed animation ask, what a
// damaged project file leaves behind, values that come back whole from a file, adding many
// images at once (by menu and by dropping files) and the preview in the default browser.
#include "common/platform/Platform.h"
#include "editor/window/TMainForm.h"
#include "tests/support/TestFiles.h"
#include "tests/window/tst_form1_fixture.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace ruvel;
using Answer = ruvel::ui::MessageBoxes::Answer;
using ruvel::ui::testing::BoxCall;

// Lets Answer travel in a QVariant, which is how a data table hands its Answer column to QFETCH.
// The macro has to stand at global scope, outside the namespaces below.
Q_DECLARE_METATYPE(ruvel::ui::MessageBoxes::Answer)

namespace {

// Compared as a whole string inside whole lists, so a changed wording, a second question or a
// missing one each fails the tests that use it.
const QString kQuestion = QStringLiteral("Save changes to the current animation?");

// Paths here are put together by hand and compared character by character with paths the window
// reports, so they need the platform's own separator rather than a fixed slash.
QString sep()
{
    return QString(platform::separator());
}

// The ways a document can be left.
enum class Way { ExitButton, ExitMenu, CtrlX, CloseButton, CloseBox };

// Four of the ways go through the button, menu action or key that a user would reach; the close
// box is stood in for by QWidget::close(). Nothing is returned, so the caller judges the outcome
// from the fakes and from the counters in Editor.
void leave(const Editor &editor, Way way)
{
    switch (way) {
    case Way::ExitButton:
        QTest::mouseClick(editor.button("ExitBtn"), Qt::LeftButton);
        break;
    case Way::ExitMenu:
        editor.action("Exit1")->trigger();
        break;
    case Way::CtrlX:
        // Sent to the text field rather than the form on purpose: a line edit normally takes
        // Ctrl+X as Cut. The caller expects one exit and an unchanged text, which fails if the
        // field handles the key first.
        QTest::keyClick(editor.edit("Applet_Text"), Qt::Key_X, Qt::ControlModifier);
        break;
    case Way::CloseButton:
        QTest::mouseClick(editor.button("CloseCurAnimBtn"), Qt::LeftButton);
        break;
    case Way::CloseBox:
        editor.form->close();
        break;
    }
}

// Lists the image text of the committed frames in table order. Duplicates stay in the list, so
// positions in it match frame numbers.
QStringList frameImages(const Editor &editor)
{
    QStringList images;
    for (const FrameTexts &frame : committedFrames(editor.record))
        images << frame.image;
    return images;
}

// The caller owns the result. Drag events hold only a pointer to their mime data, so the object
// must outlive the dragAndDrop call; a temporary passed in the call itself does, because it lives
// to the end of the full expression.
std::unique_ptr<QMimeData> filesDrag(const QStringList &paths)
{
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls << QUrl::fromLocalFile(path);
    data->setUrls(urls);
    return data;
}

// Drags `data` over `target` and drops it there, as the window system delivers it; returns
// whether the drag was accepted.
bool dragAndDrop(QWidget *target, const QMimeData *data)
{
    // The position is in the target's own coordinates, as widget drag events expect.
    const QPoint spot = target->rect().center();
    QDragEnterEvent enter(spot, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers at once, so the accepted flag can be read on the next line. With a posted
    // event it would be read before the handlers had run.
    QApplication::sendEvent(target, &enter);
    // A refused enter ends the drag here. A real window system sends no drop to a target that
    // refused, so sending one anyway would test a case that cannot happen.
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(QPointF(spot), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

} // namespace

// Qt Test runs the private slots in the order declared, and a slot with a _data partner runs once
// per row of that partner's table. Tests share no state except tmp_ and root_, which init()
// renews; editors and fakes are built inside each test.
class Form1DocumentsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void changedAnimationAsksOnEveryWayOut_data();
    void changedAnimationAsksOnEveryWayOut();
    void unchangedAnimationClosesWithoutAsking_data();
    void unchangedAnimationClosesWithoutAsking();
    void loadingWindowAsksAboutTheOpenEditor();
    void damagedProjectLeavesAFreshWindow();
    void damagedProjectThroughOpenClosesTheWindow();
    void valuesComeBackWholeFromAFile_data();
    void valuesComeBackWholeFromAFile();
    void addImages_oneFramePerFileInOrder();
    void addImages_stopAtTheFrameLimit_data();
    void addImages_stopAtTheFrameLimit();
    void addImages_refuseUnusableFile_data();
    void addImages_refuseUnusableFile();
    void addImages_startFromTheBlankFrame();
    void addImages_onlyInImageMode();
    void droppedImagesAreAdded();
    void defaultBrowserPreview();

private:
    QString image(const QString &name) const;

    // Replacing the pointer deletes the former directory with all that the last test wrote there.
    std::unique_ptr<QTemporaryDir> tmp_;
    QString root_; // ends with the separator
};

// Runs before each test function and again before each data row, so files saved by one row cannot
// be found by the next. A failed QVERIFY here makes Qt Test skip the test body.
void Form1DocumentsTest::init()
{
    tmp_ = std::make_unique<QTemporaryDir>();
    QVERIFY(tmp_->isValid());
    // Native separators plus a trailing one let the tests append folder and file names directly
    // and still match the paths the window shows.
    root_ = QDir::toNativeSeparators(tmp_->path()) + sep();
    for (const char *dir : {"program", "ws", "ws/Image", "ws/Sound", "media"})
        QVERIFY(QDir(tmp_->path()).mkpath(QString::fromLatin1(dir)));
}

// A small readable image in the media folder.
QString Form1DocumentsTest::image(const QString &name) const
{
    const QString path = root_ + "media" + sep() + name;
    // A name that was already written is reused, so calling image("a.png") again gives the same
    // path. The tests rely on this when they call it once for the input and once more for the
    // expected value.
    if (!QFileInfo::exists(path)) {
        QImage picture(4, 3, QImage::Format_RGB32);
        picture.fill(Qt::red);
        // QVERIFY cannot be used in a function that returns a value, since it leaves with a bare
        // return, so a failed write aborts the run instead. The format is named outright and does
        // not depend on the file name's suffix.
        if (!picture.save(path, "PNG"))
            qFatal("cannot write %s", qPrintable(path));
    }
    return path;
}

// Crosses five ways out with four outcomes, which makes 20 rows. Yes appears twice because it only
// lets the user leave if the save dialog then yields a name.
void Form1DocumentsTest::changedAnimationAsksOnEveryWayOut_data()
{
    QTest::addColumn<Way>("way");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("saveChosen"); // for Yes: the save dialog gives a name
    QTest::addColumn<bool>("goesOn");
    const std::pair<const char *, Way> ways[] = {{"Exit button", Way::ExitButton},
                                                 {"Exit menu item", Way::ExitMenu},
                                                 {"Ctrl+X in an edit", Way::CtrlX},
                                                 {"Close Current Animation", Way::CloseButton},
                                                 {"close box", Way::CloseBox}};
    for (const auto &[name, way] : ways) {
        QTest::addRow("%s, Yes, saved", name) << way << Answer::Yes << true << true;
        // A cancelled save has to count as Cancel: the animation is still unsaved, so goesOn is
        // false although the answer was Yes.
        QTest::addRow("%s, Yes, save cancelled", name) << way << Answer::Yes << false << false;
        QTest::addRow("%s, No", name) << way << Answer::No << false << true;
        QTest::addRow("%s, Cancel", name) << way << Answer::Cancel << false << false;
    }
}

void Form1DocumentsTest::changedAnimationAsksOnEveryWayOut()
{
    QFETCH(Way, way);
    QFETCH(Answer, answer);
    QFETCH(bool, saveChosen);
    QFETCH(bool, goesOn);
    CurrentDirectory keep;
    Editor editor;
    editor.makeTextDocument();
    editor.form->setUserDirectory(root_ + "ws" + sep());
    QVERIFY(editor.showActive());
    QLineEdit *text = editor.edit("Applet_Text");
    text->setFocus();
    // Window activation and focus may arrive through the event loop, so this waits for them. The
    // keys typed next are meant to go into a field that really has the focus.
    QTRY_VERIFY(text->hasFocus());
    QTest::keyClicks(text, QStringLiteral("Hello"));
    editor.fakes.boxes.threeWayAnswers = {answer};
    // Given without a suffix; the checks below look for clip.RTA, so the editor is expected to add
    // it.
    const QString project = root_ + "ws" + sep() + "clip";
    // In the row where the save is cancelled no name is queued, and that is how the fake dialog
    // reports a cancel. The request count below still proves that the dialog was opened.
    if (saveChosen)
        editor.fakes.files.saveAnswers.push_back(project);

    leave(editor, way);

    QCOMPARE(editor.fakes.boxes.texts(BoxCall::YesNoCancel), QStringList{kQuestion});
    QCOMPARE(editor.fakes.files.saveRequests.size(), answer == Answer::Yes ? 1 : 0);
    QCOMPARE(QFileInfo::exists(project + ".RTA"), saveChosen);
    // The line breaks on both sides show that the text stands on a line of its own and is not just
    // part of a longer value.
    if (saveChosen)
        QVERIFY(readFile(project + ".RTA").contains("\r\nHello\r\n"));
    // Exiting and closing are counted apart. Exit button with No gives exits 1, closed 0 and a
    // form still visible, because the exit is only requested here. Close box with No gives exits
    // 0, closed 1 and a hidden form. Cancel leaves both counts at 0 and the form visible.
    const bool exiting = way == Way::ExitButton || way == Way::ExitMenu || way == Way::CtrlX;
    QCOMPARE(editor.exits, goesOn && exiting ? 1 : 0);
    QCOMPARE(editor.closed, goesOn && !exiting ? 1 : 0);
    QCOMPARE(editor.form->isVisible(), !goesOn || exiting);
    // Whatever the answer, the animation is as it was.
    QCOMPARE(text->text(), QStringLiteral("Hello"));
    QVERIFY(editor.fakes.boxes.errors().isEmpty());
}

// The strings pick a branch in the test. "fresh" matches none of them and so closes an editor
// nobody touched.
void Form1DocumentsTest::unchangedAnimationClosesWithoutAsking_data()
{
    QTest::addColumn<QString>("state");
    QTest::newRow("fresh window") << "fresh";
    QTest::newRow("fresh window, a width typed, no animation started") << "width";
    QTest::newRow("new animation, nothing typed") << "new";
    QTest::newRow("just opened") << "opened";
    QTest::newRow("just saved") << "saved";
    QTest::newRow("opened, then stepped through its frames") << "stepped";
}

void Form1DocumentsTest::unchangedAnimationClosesWithoutAsking()
{
    QFETCH(QString, state);
    CurrentDirectory keep;
    const QString project = root_ + "ws" + sep() + "words.RTA";
    {
        // A project to open, saved by another window.
        Editor writer;
        // The inner scope destroys this window before the editor under test is built, so only the
        // saved file carries over.
        writer.makeTextDocument();
        writer.form->setUserDirectory(root_ + "ws" + sep());
        writer.form->setText(QStringLiteral("Hello"));
        writer.fakes.files.saveAnswers.push_back(root_ + "ws" + sep() + "words");
        writer.form->SaveBtnClick();
        QVERIFY(QFileInfo::exists(project));
    }
    const QString image = root_ + "ws" + sep() + "frames.RIA";
    // After the head comes a 2, then two groups of five lines, one per frame: image first, delay
    // third, position last. The stored delays are 300 for a.gif and 200 for b.gif.
    writeFile(image, "{DO NOT MODIFY THIS FILE MANUALLY}\r\n150\r\n100\r\n0\r\n0\r\n0\r\n0\r\n1\r\n"
                     "0\r\n0\r\nnone\r\n/ws/\r\n2\r\na.gif\r\n0\r\n300\r\n10\r\n10\r\n"
                     "b.gif\r\n0\r\n200\r\n10\r\n10\r\n");
    Editor editor;
    if (state == QLatin1String("width")) {
        editor.edit("AppletWidth")->setText(QStringLiteral("300"));
    } else if (state == QLatin1String("new")) {
        editor.makeImageDocument();
    } else if (state == QLatin1String("opened")) {
        editor.form->OpenFile(project);
    } else if (state == QLatin1String("stepped")) {
        editor.form->OpenFile(image);
        // An opened image animation stands on the blank frame after its last one. With two frames
        // the steps go from 2 to 1, 0, 1 and back to 0, so stored frames are shown in both
        // directions without being edited.
        for (const char *step : {"PreviousBtn", "PreviousBtn", "NextBtn", "PreviousBtn"})
            editor.button(step)->click();
        QCOMPARE(editor.record.CurrentFrame, 0);
    } else if (state == QLatin1String("saved")) {
        editor.makeTextDocument();
        editor.form->setUserDirectory(root_ + "ws" + sep());
        editor.edit("Applet_Text")->setText(QStringLiteral("Typed"));
        editor.fakes.files.saveAnswers.push_back(root_ + "ws" + sep() + "other");
        editor.form->SaveBtnClick();
        QVERIFY(QFileInfo::exists(root_ + "ws" + sep() + "other.RTA"));
    }
    editor.form->show();
    QVERIFY(editor.form->close());
    QCOMPARE(editor.closed, 1);
    // Checks every kind of box, so an error or a notice fails the test just as the question would.
    QVERIFY(editor.fakes.boxes.calls.isEmpty());
    // One change after that, and the question comes: to a value, or to a frame shown.
    if (state == QLatin1String("stepped")) {
        Editor again;
        again.form->OpenFile(image);
        // Shows b.gif, whose stored delay is 200. The 250 typed next is never committed with Next
        // or Previous, so the question has to take account of fields that differ from the stored
        // frame.
        again.button("PreviousBtn")->click();
        again.edit("ImageDelay")->setText(QStringLiteral("250"));
        again.fakes.boxes.threeWayAnswers = {Answer::Cancel};
        again.form->show();
        QVERIFY(!again.form->close());
        QCOMPARE(again.fakes.boxes.texts(BoxCall::YesNoCancel), QStringList{kQuestion});
    }
    // Both rows reopen words.RTA, written by the first window, rather than the file the "saved"
    // row made. The changed field is the URL, so the question is also shown to cover values
    // outside the text itself.
    if (state == QLatin1String("opened") || state == QLatin1String("saved")) {
        Editor again;
        again.form->OpenFile(project);
        again.edit("URL")->setText(QStringLiteral("next.html"));
        again.fakes.boxes.threeWayAnswers = {Answer::Cancel};
        again.form->show();
        QVERIFY(!again.form->close());
        QCOMPARE(again.fakes.boxes.texts(BoxCall::YesNoCancel), QStringList{kQuestion});
    }
}

void Form1DocumentsTest::loadingWindowAsksAboutTheOpenEditor()
{
    ui::testing::FakeServices fakes;
    EditorProgram program(fakes.services(), {root_ + "program" + sep(), QString()});
    TMainForm &loading = program.loadingWindow();
    loading.show();
    loading.FormActivate();
    auto *editor = qobject_cast<TForm1 *>(loading.currentEditor());
    QVERIFY(editor);
    // This editor belongs to the program and not to the Editor fixture, so it is switched to text
    // mode through its own methods before a text is set.
    editor->DisableFileCommands();
    editor->EnableImageGroup(false, kGray);
    editor->EnableTextGroup(true, kBlack);
    editor->setEditorEnabled(true);
    editor->setText(QStringLiteral("Hello"));

    // One answer for each of the two close attempts below. Cancel must stop the loading window and
    // keep the editor with its text; No must let the second attempt through.
    fakes.boxes.threeWayAnswers = {Answer::Cancel, Answer::No};
    QVERIFY(!loading.close());
    QVERIFY(editor->isVisible());
    QCOMPARE(editor->documentValues().text, QStringLiteral("Hello"));
    QVERIFY(loading.close());
    // The extra parentheses keep the preprocessor from splitting the braced list at its comma into
    // separate macro arguments.
    QCOMPARE(fakes.boxes.texts(BoxCall::YesNoCancel), (QStringList{kQuestion, kQuestion}));

    // A closed editor is no longer asked about.
    ui::testing::FakeServices others;
    EditorProgram second(others.services(), {root_ + "program" + sep(), QString()});
    second.loadingWindow().show();
    second.loadingWindow().FormActivate();
    QVERIFY(second.loadingWindow().close());
    QVERIFY(others.boxes.calls.isEmpty());
}

// A damaged file names itself and its line, and the editor it failed in goes the way Close
// Current Animation takes it: the loading window gives a fresh, usable editor.
void Form1DocumentsTest::damagedProjectLeavesAFreshWindow()
{
    const QString project = root_ + "ws" + sep() + "damaged.RIA";
    writeFile(project, "{DO NOT MODIFY THIS FILE MANUALLY}\r\n200\r\n120\r\n5\r\n6\r\nabc\r\n");
    ui::testing::FakeServices fakes;
    EditorProgram program(fakes.services(), {root_ + "program" + sep(), QString()});
    TMainForm &loading = program.loadingWindow();
    loading.show();
    loading.FormActivate();
    // A QPointer turns null if the editor is deleted while the loading window replaces it, so the
    // comparison with the fresh editor never touches a dangling pointer.
    QPointer<TForm1> first = qobject_cast<TForm1 *>(loading.currentEditor());
    QVERIFY(first);

    first->OpenFile(project);
    QCOMPARE(
        fakes.boxes.errors(),
        QStringList{project + QStringLiteral(", line 6: 'abc' is not a valid integer value.")});
    QVERIFY(!first->isVisible());
    // The replacement may come only once the event loop runs, hence the wait. The count is 2
    // because the failed editor is still in the list, hidden.
    QTRY_COMPARE(loading.editors().size(), 2);
    auto *fresh = qobject_cast<TForm1 *>(loading.currentEditor());
    QVERIFY(fresh && fresh != first);
    QVERIFY(fresh->isVisible());
    for (const char *name : {"NewImageMenu", "NewTextMenu", "OpenMenu"})
        QVERIFY2(fresh->findChild<QAction *>(QString::fromLatin1(name))->isEnabled(), name);
    QCOMPARE(fresh->documentValues().appletWidth, defaults::AppletWidth);
    // The half-read animation was not offered for saving.
    QVERIFY(fakes.boxes.texts(BoxCall::YesNoCancel).isEmpty());
}

void Form1DocumentsTest::damagedProjectThroughOpenClosesTheWindow()
{
    const QString project = root_ + "ws" + sep() + "damaged.RTA";
    writeFile(project,
              "{DO NOT MODIFY THIS FILE MANUALLY}\r\n150\r\n100\r\n0\r\n0\r\n0\r\nsilver\r\n");
    Editor editor;
    editor.form->show();
    editor.fakes.files.openAnswers.push_back(project);
    QTest::mouseClick(editor.button("OpenBtn"), Qt::LeftButton);
    QCOMPARE(
        editor.fakes.boxes.errors(),
        QStringList{project + QStringLiteral(", line 7: 'silver' is not a valid integer value.")});
    QCOMPARE(editor.closed, 1);
    QVERIFY(!editor.form->isVisible());

    // A path that is no regular file is refused the same way, before it is opened.
    Editor other;
    other.form->show();
    // The ws folder made by init() exists but is a directory. Its message has no line number,
    // since no line was read.
    other.fakes.files.openAnswers.push_back(root_ + "ws");
    QTest::mouseClick(other.button("OpenBtn"), Qt::LeftButton);
    QCOMPARE(other.fakes.boxes.errors(),
             QStringList{root_ + QStringLiteral("ws is not a regular file.")});
    QCOMPARE(other.closed, 1);
}

// What a file holds comes back whole, however far past the typing limits, and the focus is in
// the first field of the animation's group.
void Form1DocumentsTest::valuesComeBackWholeFromAFile_data()
{
    QTest::addColumn<bool>("image");
    QTest::newRow("image animation") << true;
    QTest::newRow("text animation") << false;
}

void Form1DocumentsTest::valuesComeBackWholeFromAFile()
{
    QFETCH(bool, image);
    // Far beyond what anyone would type, so a length limit on a field that also cut off loaded
    // values would show up in the comparisons.
    const QString longText(100000, QLatin1Char('w'));
    const QString longUrl =
        QStringLiteral("http://example.com/") + QString(40000, QLatin1Char('p'));
    QStringList lines = {"{DO NOT MODIFY THIS FILE MANUALLY}",
                         "1000",
                         "12345",
                         "5",
                         "6",
                         "2",
                         "255",
                         "212345",
                         longUrl,
                         "65280",
                         "none",
                         root_ + "ws" + sep()};
    if (image)
        lines << "2"
              << "a.gif"
              << "0"
              << "1234567"
              << "10"
              << "10"
              << "b.gif"
              << "0"
              << "300"
              << "12345"
              << "9";
    else
        lines << longText << ""
              << "Arial"
              << "12"
              << "0"
              << "1"
              << "(None)"
              << "1000"
              << "123456"
              << "1"
              << "1";
    const QString project = root_ + "ws" + sep() + (image ? "long.RIA" : "long.RTA");
    QByteArray bytes;
    // Each line ends in CR LF, the last one included. The text row compares a saved copy with
    // these bytes, so the layout must match exactly what the editor writes.
    for (const QString &line : lines)
        bytes += line.toLocal8Bit() + "\r\n";
    writeFile(project, bytes);

    Editor editor;
    // The window is active before the file is opened, because QApplication::focusWidget() is null
    // while no window of the program has the focus.
    QVERIFY(editor.showActive());
    editor.form->OpenFile(project);
    QVERIFY2(editor.fakes.boxes.calls.isEmpty(), qPrintable(editor.fakes.boxes.errors().join("|")));
    QCOMPARE(editor.edit("AppletWidth")->text(), QStringLiteral("1000"));
    QCOMPARE(editor.edit("AppletHeight")->text(), QStringLiteral("12345"));
    QCOMPARE(editor.edit("RepeatTime")->text(), QStringLiteral("12345"));
    QCOMPARE(editor.edit("URL")->text(), longUrl);
    // Delay is the third line of a frame's group and x the fourth, so 1234567 belongs to frame 0
    // and 12345 to frame 1.
    if (image) {
        QCOMPARE(committedFrames(editor.record).at(0).delay, QStringLiteral("1234567"));
        QCOMPARE(committedFrames(editor.record).at(1).x, QStringLiteral("12345"));
        // Shown again by Previous, the stored frame is whole in its fields too.
        editor.button("PreviousBtn")->click();
        QCOMPARE(editor.edit("XPos")->text(), QStringLiteral("12345"));
        editor.button("PreviousBtn")->click();
        QCOMPARE(editor.edit("ImageDelay")->text(), QStringLiteral("1234567"));
        QCOMPARE(QApplication::focusWidget(), editor.edit("ImageFile"));
    } else {
        QCOMPARE(editor.edit("Applet_Text")->text(), longText);
        QCOMPARE(editor.edit("CharWidth")->text(), QStringLiteral("1000"));
        QCOMPARE(editor.edit("TextDelay")->text(), QStringLiteral("123456"));
        QCOMPARE(QApplication::focusWidget(), editor.edit("Applet_Text"));
        // Saved again, the file is the one that was read.
        CurrentDirectory keep;
        // Saved under another name, so the bytes compared come from a new file and not from the
        // one that was read.
        editor.fakes.files.saveAnswers.push_back(root_ + "ws" + sep() + "again");
        editor.form->SaveBtnClick();
        QCOMPARE(readFile(root_ + "ws" + sep() + "again.RTA"), bytes);
    }
}

void Form1DocumentsTest::addImages_oneFramePerFileInOrder()
{
    Editor editor;
    editor.makeImageDocument();
    // The three values typed here are not the blank frame's, so finding them in every new frame
    // proves that they were taken from the fields.
    editor.edit("ImageDelay")->setText(QStringLiteral("250"));
    editor.edit("XPos")->setText(QStringLiteral("5"));
    editor.edit("YPos")->setText(QStringLiteral("7"));
    // Deliberately not in alphabetical order, to show that the order of the choice is kept and
    // nothing is sorted.
    const QStringList files = {image("c.png"), image("a.png"), image("b.png")};
    editor.fakes.files.openFilesAnswers.push_back(files);
    QVERIFY(editor.enabled("AddImagesMenu"));
    editor.action("AddImagesMenu")->trigger();

    QCOMPARE(editor.fakes.files.openFilesRequests.size(), 1);
    QCOMPARE(editor.fakes.files.openFilesRequests[0].filter,
             QStringLiteral("GIF Files(*.gif)|*.gif|JPEG Files(*.jpg)|*.jpg"));
    QVERIFY(editor.fakes.boxes.calls.isEmpty());
    // The fields are image, an empty second text, delay, x and y.
    const std::vector<FrameTexts> expected = {{files[0], QString(), "250", "5", "7"},
                                              {files[1], QString(), "250", "5", "7"},
                                              {files[2], QString(), "250", "5", "7"}};
    QVERIFY(committedFrames(editor.record) == expected);
    // Frames count from 0, so the three stored ones are 0 to 2 and position 3 is the blank frame
    // behind them.
    QCOMPARE(editor.record.CurrentFrame, 3);
    // Next's own rule leaves the blank new frame, and Save and the previews are there.
    QCOMPARE(editor.edit("ImageFile")->text(), QString());
    QCOMPARE(editor.edit("ImageDelay")->text(), QStringLiteral("300"));
    QVERIFY(editor.enabled("SaveBtn"));
    QVERIFY(editor.enabled("PreviousBtn"));

    // A cancelled dialog adds nothing. The dialog opens beside the last frame's image.
    editor.action("AddImagesMenu")->trigger();
    // No second list of files was queued, which the fake dialog reports as a cancel.
    QCOMPARE(editor.record.FrameCount, 3);
    QCOMPARE(editor.fakes.files.openFilesRequests.size(), 2);
    // No frame was stored at the first request, so there was no image whose folder could be
    // offered. The second one gets the folder without a trailing separator.
    QVERIFY(editor.fakes.files.openFilesRequests[0].directory.isEmpty());
    QCOMPARE(editor.fakes.files.openFilesRequests[1].directory, root_ + "media");
    QVERIFY(editor.fakes.boxes.calls.isEmpty());
}

// The message counts the images left out: 49 + 2 is one too many and needs the singular wording,
// 10 + 45 is five too many, and 50 + 2 leaves out both. 47 + 3 fills the table exactly and must
// stay silent.
void Form1DocumentsTest::addImages_stopAtTheFrameLimit_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QString>("message"); // empty: none
    QTest::newRow("exactly to 50") << 47 << 3 << "";
    QTest::newRow("one past") << 49 << 2
                              << "1 image was not added: an animation holds at most 50 frames.";
    QTest::newRow("many past") << 10 << 45
                               << "5 images were not added: an animation holds at most 50 frames.";
    QTest::newRow("table already full")
        << 50 << 2 << "2 images were not added: an animation holds at most 50 frames.";
}

void Form1DocumentsTest::addImages_stopAtTheFrameLimit()
{
    QFETCH(int, before);
    QFETCH(int, chosen);
    QFETCH(QString, message);
    Editor editor;
    editor.makeImageDocument();
    QStringList first;
    // The same file is used for every starting frame, so this also shows that repeated paths each
    // get a frame of their own.
    for (int i = 0; i < before; ++i)
        first << image(QStringLiteral("first.png"));
    editor.form->AddImages(first);
    QCOMPARE(editor.record.FrameCount, before);
    QStringList files;
    for (int i = 0; i < chosen; ++i)
        files << image(QStringLiteral("added%1.png").arg(i));
    editor.form->AddImages(files);

    // For 10 frames and 45 chosen files this is min(45, 40) = 40, giving 50 frames. With a full
    // table it is min(2, 0) = 0 and nothing changes.
    const int added = std::min(chosen, kMaxFrames - before);
    QCOMPARE(editor.record.FrameCount, before + added);
    const QStringList images = frameImages(editor);
    // Skips the starting frames and compares the rest with the front of the list, so the files
    // left out must be the last ones chosen.
    QCOMPARE(images.mid(before), files.mid(0, added));
    // One message at most, and never Next's own refusal of a 51st frame.
    QCOMPARE(editor.fakes.boxes.messages(),
             message.isEmpty() ? QStringList() : QStringList{message});
}

void Form1DocumentsTest::addImages_refuseUnusableFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing file") << "missing";
    QTest::newRow("no image") << "text";
    QTest::newRow("directory") << "directory";
#ifdef Q_OS_UNIX
    // Opening a FIFO for reading blocks until a writer appears, so code that tried to open it
    // would hang the test rather than fail it.
    QTest::newRow("FIFO") << "fifo";
#endif
}

void Form1DocumentsTest::addImages_refuseUnusableFile()
{
    QFETCH(QString, kind);
    // The "missing" row creates nothing at this path. The other rows put something there that
    // exists but cannot be used as an image.
    const QString bad = root_ + "media" + sep() + "bad.gif";
    if (kind == QLatin1String("text"))
        writeFile(bad, "not a picture");
    if (kind == QLatin1String("directory"))
        QVERIFY(QDir().mkdir(bad));
#ifdef Q_OS_UNIX
    if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(bad).constData(), 0600), 0);
#endif
    Editor editor;
    editor.makeImageDocument();
    editor.fakes.files.openFilesAnswers.push_back({image("a.png"), bad, image("b.png")});
    editor.action("AddImagesMenu")->trigger();

    // The bad file is the second of three. The frame added before it stays, and the good file
    // after it is not tried.
    QCOMPARE(frameImages(editor), QStringList{image("a.png")});
    QCOMPARE(editor.fakes.boxes.messages(),
             QStringList{QStringLiteral("File  \"") + bad + QStringLiteral("\"  does not exist.")});
}

void Form1DocumentsTest::addImages_startFromTheBlankFrame()
{
    Editor editor;
    editor.makeImageDocument();
    editor.form->AddImages({image("a.png"), image("b.png")});
    // Two frames are stored, so two steps back lead from the blank frame 2 to frame 0.
    editor.button("PreviousBtn")->click();
    editor.button("PreviousBtn")->click();
    QCOMPARE(editor.record.CurrentFrame, 0);
    // A change to the stored frame shown is committed on the way, as Next would.
    editor.edit("ImageDelay")->setText(QStringLiteral("40"));
    editor.form->AddImages({image("c.png")});

    // The new image goes to the end of the table, although frame 0 was on show when it was added.
    QCOMPARE(frameImages(editor), (QStringList{image("a.png"), image("b.png"), image("c.png")}));
    QCOMPARE(committedFrames(editor.record).at(0).delay, QStringLiteral("40"));
    // The new frame has the blank frame's texts.
    QCOMPARE(committedFrames(editor.record).at(2).delay, QStringLiteral("300"));
    QCOMPARE(editor.record.CurrentFrame, 3);
    QVERIFY(!editor.record.EditingStoredFrame);
    QVERIFY(editor.fakes.boxes.calls.isEmpty());
}

void Form1DocumentsTest::addImages_onlyInImageMode()
{
    Editor fresh;
    QVERIFY(!fresh.enabled("AddImagesMenu"));
    Editor text;
    text.makeTextDocument();
    QVERIFY(!text.enabled("AddImagesMenu"));
    // Calls the method directly, past the disabled menu item: it must refuse a text animation by
    // itself, and without a message.
    text.form->AddImages({image("a.png")});
    QVERIFY(text.fakes.boxes.calls.isEmpty());
    QCOMPARE(text.record.FrameCount, 0);
    // The key does nothing while the item is disabled.
    QVERIFY(text.showActive());
    QTest::keyClick(text.form.get(), Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(text.fakes.files.openFilesRequests.isEmpty());

    Editor images;
    images.makeImageDocument();
    QVERIFY(images.showActive());
    QTest::keyClick(images.form.get(), Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
    // The same key opens the dialog once here, which shows that the silence in the text window
    // came from the disabled item and not from a key that never arrived.
    QCOMPARE(images.fakes.files.openFilesRequests.size(), 1);
}

void Form1DocumentsTest::droppedImagesAreAdded()
{
    Editor editor;
    editor.makeImageDocument();
    const auto drag = filesDrag({image("a.png"), image("b.png")});
    // Dropped on a field, the files are the window's, not text for the field.
    QVERIFY(dragAndDrop(editor.edit("URL"), drag.get()));
    QCOMPARE(frameImages(editor), (QStringList{image("a.png"), image("b.png")}));
    QCOMPARE(editor.edit("URL")->text(), QString());
    QVERIFY(dragAndDrop(editor.get("ClientArea"), filesDrag({image("c.png")}).get()));
    QCOMPARE(editor.record.FrameCount, 3);

    // A text animation, or a drag that is no local file, is not taken.
    Editor text;
    text.makeTextDocument();
    QVERIFY(!dragAndDrop(text.get("ClientArea"), filesDrag({image("a.png")}).get()));
    QMimeData web;
    web.setUrls({QUrl(QStringLiteral("http://example.com/a.gif"))});
    // Sent to the window that holds an image animation, so the refusal must come from the web
    // address and not from the mode.
    QVERIFY(!dragAndDrop(editor.get("ClientArea"), &web));
    QCOMPARE(editor.record.FrameCount, 3);
}

void Form1DocumentsTest::defaultBrowserPreview()
{
    const QString program = root_ + "program" + sep();
    // Stands in for the player script in the program folder; its content only has to be
    // recognisable in the copy checked below.
    writeFile(program + "ruvel-player.js", "player bytes");
    Editor editor({}, program);
    editor.makeTextDocument();
    const QString ws = root_ + "ws" + sep();
    editor.form->setUserDirectory(ws);
    // The item stays disabled while the text is empty and becomes available as soon as there is
    // something to show.
    QVERIFY(!editor.enabled("WebMenu"));
    editor.edit("Applet_Text")->setText(QStringLiteral("Hello"));
    QVERIFY(editor.enabled("WebMenu"));
    QCOMPARE(editor.action("WebMenu")->statusTip(),
             QStringLiteral("Preview  in  the  default  web  browser."));

    QVERIFY(editor.showActive());
    QTest::keyClick(editor.form.get(), Qt::Key_B, Qt::ControlModifier);
    QVERIFY2(editor.fakes.boxes.calls.isEmpty(), qPrintable(editor.fakes.boxes.errors().join("|")));
    QCOMPARE(editor.fakes.shell.calls.size(), 1);
    // The browser gets the -web page, while RTextAnim.html is written next to it. The player
    // script is copied into the same folder, where the page can find it.
    QCOMPARE(editor.fakes.shell.calls[0].file, ws + "RTextAnim-web.html");
    QCOMPARE(editor.fakes.shell.calls[0].showCommand, 3);
    QVERIFY(QFileInfo::exists(ws + "RTextAnim.html"));
    QCOMPARE(readFile(ws + "ruvel-player.js"), QByteArray("player bytes"));
    // The field shows the folder followed by the name padded with spaces and in a different letter
    // case, so it is not the path of the file on disk character for character.
    QCOMPARE(editor.edit("HTMLFile")->text(), ws + " RTextAnim.Html ");

    // A desktop without a browser for the page: the standard error box.
    editor.fakes.shell.result = platform::kShellNoAssociation;
    // The final full stop in the expected text ends the sentence and is not part of the file name.
    editor.action("WebMenu")->trigger();
    QCOMPARE(editor.fakes.boxes.errors(),
             QStringList{QStringLiteral("No application is set up to open ") + ws +
                         QStringLiteral("RTextAnim-web.html.")});
}

// The test class is declared in a .cpp file, so the code moc generates for it has to be included
// here, after the class definition.
QTEST_MAIN(Form1DocumentsTest)
#include "tst_form1_documents.moc"
