/*
 * Checks how the editor window stores, recalls and refuses animation frames, and how it warns when
 * a field naming a missing file is left. The table-driven tests build a fresh window, put it in a
 * mode, drive it by steps, focus moves or real input events, and then compare the program's
 * record, the edits, the buttons and the texts collected by the fake message boxes. Two further
 * tests feed frames through commitFrame, the entry the project reader uses, instead of the
 * buttons. Temporary files supply the paths that must exist, and a queued marker tells when
 * pending checks have had their turn.
 */
#include "tests/window/tst_form1_fixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

using namespace ruvel;

namespace {

// Compared character for character with the text the window passes to its message box, so a
// changed wording there has to be repeated here.
const QString kEmptyImage =
    QStringLiteral("You must set current image file path before going to next image.");

// Names in the step tables: "@a.gif" is a file that exists, "a.gif" one that does not; both
// stand for absolute paths in the test's directory. An empty name stays empty.
class Files
{
public:
    // Creates the files empty, because the tests depend on their existence and not on their
    // content. A failure ends the program at once, since the rows about existing files would mean
    // nothing afterwards.
    Files()
    {
        for (const char *name : {"a.gif", "b.gif", "c.gif", "s.au"}) {
            QFile file(dir_.filePath(QString::fromLatin1(name)));
            if (!file.open(QIODevice::WriteOnly))
                qFatal("cannot write %s", name);
        }
    }
    QString path(const QString &name) const
    {
        // Without this return an empty name would become the path of the directory itself, and the
        // rows about empty fields would test a filled one.
        if (name.isEmpty())
            return name;
        // The mark is merely dropped and nothing checks it: "@a.gif" and "a.gif" give the same
        // path. A name meant to be missing must therefore be one the constructor does not create,
        // such as "a1.gif" or "gone.gif".
        return dir_.filePath(name.startsWith(QLatin1Char('@')) ? name.mid(1) : name);
    }
    QStringList paths(const QStringList &names) const
    {
        // Empty names keep their place in the list, so a stored frame whose image was emptied
        // still counts: {"@a.gif", ""} gives two entries.
        QStringList result;
        for (const QString &name : names)
            result << path(name);
        return result;
    }
    // A frame as the edits show it: image and sound are names, the rest plain texts.
    QStringList frame(QStringList texts) const
    {
        // The list must hold at least image and sound, in that order. It was passed by value, so
        // the caller's row data stays as it was.
        texts[0] = path(texts[0]);
        texts[1] = path(texts[1]);
        return texts;
    }

private:
    // Removes the directory and its files on destruction. The tests declare Files before Editor,
    // so the window is gone before the files are.
    QTemporaryDir dir_;
};

// Returns the texts in the order of the "shown" column, which lets a whole frame be compared at
// once.
QStringList shownFrame(const Editor &editor)
{
    return {editor.edit("ImageFile")->text(), editor.edit("SoundFile")->text(),
            editor.edit("ImageDelay")->text(), editor.edit("XPos")->text(),
            editor.edit("YPos")->text()};
}

// Runs "image=@a.gif sound=s.au delay=5 x=1 y=2 next prev ..." on the window.
void run(const Editor &editor, const Files &files, const QString &steps)
{
    // Skipping empty parts makes an empty step text run nothing. Steps are split at spaces, so a
    // value cannot contain one.
    for (const QString &step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (step == QLatin1String("next")) {
            // click() works without showing the window and does nothing on a disabled button. It
            // moves no focus either, so steps naming missing files bring up no exit warning.
            editor.button("NextBtn")->click();
        } else if (step == QLatin1String("prev")) {
            editor.button("PreviousBtn")->click();
        } else {
            // Splits at the first "=": "image=" gives the field "image" and an empty value, which
            // clears the edit.
            const QString field = step.section(QLatin1Char('='), 0, 0);
            const QString value = step.section(QLatin1Char('='), 1);
            if (field == QLatin1String("image"))
                editor.edit("ImageFile")->setText(files.path(value));
            else if (field == QLatin1String("sound"))
                editor.edit("SoundFile")->setText(files.path(value));
            else if (field == QLatin1String("delay"))
                editor.edit("ImageDelay")->setText(value);
            else if (field == QLatin1String("x"))
                editor.edit("XPos")->setText(value);
            else if (field == QLatin1String("y"))
                editor.edit("YPos")->setText(value);
            else
                qFatal("unknown step %s", qPrintable(step));
        }
    }
}

// Lets every check already queued run, then reports whether the marker ran after them.
bool settle()
{
    bool done = false;
    // A zero timer is handled after the events already posted, so once the flag is set the earlier
    // checks have had their turn. The wait gives up after its default time and returns false,
    // which the callers turn into a failure.
    QTimer::singleShot(0, [&done] { done = true; });
    return QTest::qWaitFor([&done] { return done; });
}

} // namespace

// Qt Test runs the private slots as tests. A slot with a partner ending in _data runs once per row
// of that table, and a fresh Editor inside the slot keeps the rows independent.
class Form1NavigationTest : public QObject
{
    Q_OBJECT

private slots:
    void sequences_data();
    void sequences();
    void exitChecks_data();
    void exitChecks();
    void fastClickRunsTheExitCheckFirst_data();
    void fastClickRunsTheExitCheckFirst();
    void fiftyOneFramesRefused();
    void readerCommitsThroughNext();
    void readerSkipsRefusedFrameButCountsIt();
};

void Form1NavigationTest::sequences_data()
{
    // The column names and types must match the QFETCH lines of sequences(), as a mismatch shows
    // up only when the test runs.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("frameCount");
    QTest::addColumn<int>("currentFrame");
    QTest::addColumn<QStringList>("shown");  // image, sound, delay, x, y
    QTest::addColumn<QStringList>("stored"); // the image column of the committed frames
    QTest::addColumn<bool>("previousBtn");
    QTest::addColumn<bool>("imageBtn");
    QTest::addColumn<bool>("soundBtn");
    QTest::addColumn<bool>("output"); // Save and the previews
    QTest::addColumn<int>("refusals");

    // What the edits show for a frame not stored yet, once another has been committed: the delay
    // is then 300, while a new document starts with 100.
    const QStringList blank = {"", "", "300", "10", "10"};
    QTest::newRow("nothing typed yet") << "" << 0 << 0 << QStringList{"", "", "100", "10", "10"}
                                       << QStringList{} << true << false << false << false << 0;
    QTest::newRow("typed image that exists")
        << "image=@a.gif" << 0 << 0 << QStringList{"@a.gif", "", "100", "10", "10"} << QStringList{}
        << true << true << false << false << 0;
    QTest::newRow("typed image that is missing")
        << "image=a1.gif" << 0 << 0 << QStringList{"a1.gif", "", "100", "10", "10"} << QStringList{}
        << true << false << false << false << 0;
    QTest::newRow("first frame") << "image=@a.gif next" << 1 << 1 << blank << QStringList{"@a.gif"}
                                 << true << false << false << false << 0;
    // Output needs two stored frames: with one, in the row before, Save and the previews are still
    // disabled.
    QTest::newRow("second frame enables preview and save")
        << "image=@a.gif next image=@b.gif sound=@s.au next" << 2 << 2 << blank
        << QStringList{"@a.gif", "@b.gif"} << true << false << false << true << 0;
    QTest::newRow("empty image refused on a new document")
        << "next" << 0 << 0 << QStringList{"", "", "100", "10", "10"} << QStringList{} << true
        << false << false << false << 1;
    // Two Nexts lead to frame 2 of 2 and two Previouses back to frame 0. The refused Next leaves
    // the position at 0 and does not write the emptied image, so the stored list still begins with
    // "@a.gif".
    QTest::newRow("empty image refused on a stored frame")
        << "image=@a.gif next image=@b.gif next prev prev image= next" << 2 << 0
        << QStringList{"", "", "100", "10", "10"} << QStringList{"@a.gif", "@b.gif"} << false
        << false << false << true << 1;
    // After the first Next the window is on blank frame 1. Previous goes to 0 and Next returns to
    // 1: the typed image and sound come back, but 5, 1 and 2 have given way to 300, 10 and 10.
    QTest::newRow("blank frame keeps typed paths, not delay or position")
        << "image=@a.gif next image=@b.gif sound=@s.au delay=5 x=1 y=2 prev next" << 1 << 1
        << QStringList{"@b.gif", "@s.au", "300", "10", "10"} << QStringList{"@a.gif"} << true
        << true << true << false << 0;
    QTest::newRow("previous shows the stored frame")
        << "image=@a.gif sound=@s.au delay=50 x=3 y=4 next prev" << 1 << 0
        << QStringList{"@a.gif", "@s.au", "50", "3", "4"} << QStringList{"@a.gif"} << false << true
        << true << false << 0;
    // Both files are missing, yet after Previous the image button is enabled and the sound button
    // is not: here the two follow different rules.
    QTest::newRow("View after Previous without looking at the file")
        << "image=gone.gif sound=gone.au next prev" << 1 << 0
        << QStringList{"gone.gif", "gone.au", "100", "10", "10"} << QStringList{"gone.gif"} << false
        << true << false << false << 0;
    // Two Previouses lead from 2 to 0, then Next loads stored frame 1. Its image "gone2.gif" is
    // missing, so the image button is disabled, unlike after Previous in the row above.
    QTest::newRow("View after Next only for an existing file")
        << "image=gone1.gif next image=gone2.gif next prev prev next" << 2 << 1
        << QStringList{"gone2.gif", "", "300", "10", "10"} << QStringList{"gone1.gif", "gone2.gif"}
        << true << false << false << true << 0;
    QTest::newRow("Previous down to the first frame")
        << "image=@a.gif next image=@b.gif next prev prev" << 2 << 0
        << QStringList{"@a.gif", "", "100", "10", "10"} << QStringList{"@a.gif", "@b.gif"} << false
        << true << false << true << 0;
    // The second frame shows 300 without any delay typed, because it was stored from the blank
    // frame's defaults; the first was stored with 100.
    QTest::newRow("Next from the first frame enables Previous again")
        << "image=@a.gif next image=@b.gif next prev prev next" << 2 << 1
        << QStringList{"@b.gif", "", "300", "10", "10"} << QStringList{"@a.gif", "@b.gif"} << true
        << true << false << true << 0;
    // Next on stored frame 0 writes the edits back before moving on. The count stays 2, so the
    // frame is replaced and none is inserted.
    QTest::newRow("a stored frame is updated on Next")
        << "image=@a.gif next image=@b.gif next prev prev image=@c.gif delay=7 next" << 2 << 1
        << QStringList{"@b.gif", "", "300", "10", "10"} << QStringList{"@c.gif", "@b.gif"} << true
        << true << false << true << 0;
    // From 2 the first Previous goes to 1, where the image is emptied, and the second stores that
    // and goes to 0. Next moves to 1 again, and the last Next is refused there, so the position
    // ends at 1 with one message.
    QTest::newRow("Previous stores an emptied image, Next then refuses it")
        << "image=@a.gif next image=@b.gif next prev image= prev next next" << 2 << 1
        << QStringList{"", "", "300", "10", "10"} << QStringList{"@a.gif", ""} << true << false
        << false << true << 1;
    // With the position at 0 and nothing stored, Previous neither commits the typed image nor
    // moves. The button is nevertheless enabled on a new document.
    QTest::newRow("Previous on a new document does nothing")
        << "image=@a.gif prev" << 0 << 0 << QStringList{"@a.gif", "", "100", "10", "10"}
        << QStringList{} << true << true << false << false << 0;
}

void Form1NavigationTest::sequences()
{
    QFETCH(QString, steps);
    QFETCH(int, frameCount);
    QFETCH(int, currentFrame);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, stored);
    QFETCH(bool, previousBtn);
    QFETCH(bool, imageBtn);
    QFETCH(bool, soundBtn);
    QFETCH(bool, output);
    QFETCH(int, refusals);
    const Files files;
    Editor editor;
    editor.makeImageDocument();
    run(editor, files, steps);

    QCOMPARE(editor.record.FrameCount, frameCount);
    QCOMPARE(editor.record.CurrentFrame, currentFrame);
    // With 2 frames, position 1 is a stored frame and position 2 is the blank one behind them.
    QCOMPARE(editor.record.EditingStoredFrame, currentFrame < frameCount);
    // Checked apart from the button below, because the two can differ: on a new document the
    // button is enabled while the position is 0.
    QCOMPARE(editor.record.PreviousAllowed, currentFrame > 0);
    QCOMPARE(shownFrame(editor), files.frame(shown));
    QStringList images;
    for (const FrameTexts &frame : editor.form->documentValues().frames)
        images << frame.image;
    // documentValues() yields the committed frames alone, so an image typed but not committed must
    // not appear here.
    QCOMPARE(images, files.paths(stored));
    QCOMPARE(editor.enabled("PreviousBtn"), previousBtn);
    QCOMPARE(editor.enabled("ImageBtn"), imageBtn);
    QCOMPARE(editor.enabled("SoundBtn"), soundBtn);
    for (const char *name :
         {"SaveBtn", "SaveMenu", "NNBtn", "MIEBtn", "NNMenu", "MIEMenu", "WebMenu"})
        QVERIFY2(editor.enabled(name) == output, name);
    // Expects the same text as many times as refusals says. With 0 the list is empty, so any other
    // message box fails the row too.
    QCOMPARE(editor.fakes.boxes.messages(), QStringList(refusals, kEmptyImage));
}

void Form1NavigationTest::exitChecks_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("name"); // as in the step tables
    // The text after the quoted path. An empty ending marks a row that expects no warning.
    QTest::addColumn<QString>("ending");
    const QString stop = QStringLiteral("  does not exist.");
    QTest::newRow("missing image") << "ImageFile"
                                   << "gone.gif" << stop;
    QTest::newRow("missing sound") << "SoundFile"
                                   << "gone.au" << stop;
    QTest::newRow("missing text sound") << "TextSoundFile"
                                        << "gone.au" << stop;
    // This field's message ends without a full stop, so it cannot share the common ending.
    QTest::newRow("missing background image, no full stop") << "PageBackImage"
                                                            << "gone.gif"
                                                            << "  does not exist";
    QTest::newRow("existing image passes") << "ImageFile"
                                           << "@a.gif"
                                           << "";
    QTest::newRow("existing sound passes") << "TextSoundFile"
                                           << "@s.au"
                                           << "";
    QTest::newRow("empty field passes") << "PageBackImage"
                                        << ""
                                        << "";
}

void Form1NavigationTest::exitChecks()
{
    QFETCH(QString, field);
    QFETCH(QString, name);
    QFETCH(QString, ending);
    const Files files;
    Editor editor;
    // Both groups are enabled because the rows use fields of image and of text documents, and a
    // disabled edit cannot take the focus.
    editor.form->EnableImageGroup(true, kBlack);
    editor.form->EnableTextGroup(true, kBlack);
    QVERIFY(editor.showActive());
    QLineEdit *edit = editor.edit(qPrintable(field));
    // The focus goes to another checked field that names a missing file: returning the focus
    // leaves that field again, which must not start a second warning.
    QLineEdit *elsewhere =
        editor.edit(field == QLatin1String("PageBackImage") ? "ImageFile" : "PageBackImage");
    // A warning about this path would add a second message and break the exact comparisons below.
    elsewhere->setText(files.path(QStringLiteral("other-missing.gif")));
    // A real box takes the focus while it is shown; that move is no field being left.
    editor.fakes.boxes.onShow = [&](const ui::testing::BoxCall &) {
        editor.edit("AppletHeight")->setFocus();
    };
    edit->setText(files.path(name));
    edit->setFocus();
    // The field must really have the focus first; otherwise moving on would not count as leaving
    // it.
    QTRY_VERIFY(edit->hasFocus());
    elsewhere->setFocus();

    const QStringList expected = ending.isEmpty()
                                     ? QStringList()
                                     : QStringList{QStringLiteral("File  \"") + files.path(name) +
                                                   QStringLiteral("\"") + ending};
    // The check runs from the event loop, so the message is waited for. With nothing expected, the
    // comparison would succeed at once and prove nothing; settle() covers that case.
    if (!expected.isEmpty())
        QTRY_COMPARE(editor.fakes.boxes.messages(), expected);
    QVERIFY(settle());
    // Compared again after the queue has run, to catch a second warning arriving after the first.
    QCOMPARE(editor.fakes.boxes.messages(), expected);
    // After a warning the focus is back in the field; otherwise it stays where it went.
    QCOMPARE(edit->hasFocus(), !expected.isEmpty());
    QCOMPARE(elsewhere->hasFocus(), expected.isEmpty());
    // Committing a missing file is still allowed: the warning is the only check.
    QCOMPARE(edit->text(), files.path(name));
}

// A click on Next or Previous right after typing: the button's press and release come in one
// batch, before the event loop runs the check of the field the press left. The check runs
// first anyway, and a warning stops the button.
void Form1NavigationTest::fastClickRunsTheExitCheckFirst_data()
{
    QTest::addColumn<QString>("before"); // steps first, as in the step tables
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("warned");
    QTest::addColumn<int>("frameCount");
    QTest::addColumn<int>("currentFrame");
    QTest::newRow("missing image, Next") << ""
                                         << "ImageFile"
                                         << "gone.gif"
                                         << "NextBtn" << true << 0 << 0;
    QTest::newRow("missing sound, Next") << ""
                                         << "SoundFile"
                                         << "gone.au"
                                         << "NextBtn" << true << 0 << 0;
    // The prepared frame puts the window at position 1, so Previous has somewhere to go. A warning
    // must leave it at 1; the matching row without a warning ends at 0.
    QTest::newRow("missing image, Previous") << "image=@a.gif next"
                                             << "ImageFile"
                                             << "gone.gif"
                                             << "PreviousBtn" << true << 1 << 1;
    QTest::newRow("existing image, Next") << ""
                                          << "ImageFile"
                                          << "@a.gif"
                                          << "NextBtn" << false << 1 << 1;
    QTest::newRow("existing image, Previous") << "image=@a.gif next"
                                              << "ImageFile"
                                              << "@b.gif"
                                              << "PreviousBtn" << false << 1 << 0;
}

void Form1NavigationTest::fastClickRunsTheExitCheckFirst()
{
    QFETCH(QString, before);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, button);
    QFETCH(bool, warned);
    QFETCH(int, frameCount);
    QFETCH(int, currentFrame);
    const Files files;
    Editor editor;
    editor.makeImageDocument();
    QVERIFY(editor.showActive());
    run(editor, files, before);
    // Gives the sound row a valid image, so that the missing sound is the one thing that can stop
    // Next. The image rows replace this text below.
    editor.edit("ImageFile")->setText(files.path(QStringLiteral("@c.gif")));
    QLineEdit *edit = editor.edit(qPrintable(field));
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    // Clears the path set above, since the key clicks would otherwise add to it.
    edit->clear();
    QTest::keyClicks(edit, files.path(typed));

    QTest::mouseClick(editor.button(qPrintable(button)), Qt::LeftButton);
    const QStringList warning = {QStringLiteral("File  \"") + files.path(typed) +
                                 QStringLiteral("\"  does not exist.")};
    // Compared without waiting: the warning must already have been given within the click itself,
    // before the event loop runs.
    QCOMPARE(editor.fakes.boxes.messages(), warned ? warning : QStringList());
    QCOMPARE(editor.record.FrameCount, frameCount);
    QCOMPARE(editor.record.CurrentFrame, currentFrame);
    if (warned) {
        // The frame stays on the screen, the field has the focus back.
        QCOMPARE(edit->text(), files.path(typed));
        QVERIFY(edit->hasFocus());
    }
    // The queued check finds nothing left to do: no second warning.
    QVERIFY(settle());
    QCOMPARE(editor.fakes.boxes.messages(), warned ? warning : QStringList());
}

void Form1NavigationTest::fiftyOneFramesRefused()
{
    const Files files;
    Editor editor;
    editor.makeImageDocument();
    // Stores f0.gif to f49.gif and ends on the blank position 50. The literal 50 below makes the
    // test fail if the limit is changed without its message.
    for (int i = 0; i < kMaxFrames; ++i)
        run(editor, files, QStringLiteral("image=f%1.gif next").arg(i));
    QCOMPARE(editor.record.FrameCount, 50);
    QVERIFY(editor.fakes.boxes.messages().isEmpty());
    const std::vector<FrameTexts> full = editor.form->documentValues().frames;

    // The 51st commit is refused: count and position stay at 50, and the edits keep what was
    // typed, including the delay of 9.
    run(editor, files, QStringLiteral("image=@a.gif sound=@s.au delay=9 next"));
    QCOMPARE(editor.fakes.boxes.messages(),
             QStringList{
                 QStringLiteral("The animation already has 50 frames, the most Ruvel can hold.")});
    QCOMPARE(editor.record.FrameCount, 50);
    QCOMPARE(editor.record.CurrentFrame, 50);
    QCOMPARE(shownFrame(editor), files.frame({"@a.gif", "@s.au", "9", "10", "10"}));
    QVERIFY(editor.form->documentValues().frames == full);

    // The blank frame of the full table is kept outside the table while stepping back.
    run(editor, files, QStringLiteral("prev"));
    QCOMPARE(editor.record.CurrentFrame, 49);
    // The last stored frame has the blank's delay of 300, as its step set the image alone.
    QCOMPARE(shownFrame(editor), files.frame({"f49.gif", "", "300", "10", "10"}));
    run(editor, files, QStringLiteral("next"));
    QCOMPARE(editor.record.CurrentFrame, 50);
    // The typed paths survive the trip back and forth while the delay of 9 returns as 300, the
    // same rule as for a blank frame in a table with room.
    QCOMPARE(shownFrame(editor), files.frame({"@a.gif", "@s.au", "300", "10", "10"}));
    QVERIFY(editor.form->documentValues().frames == full);
    // The one message is the earlier refusal, so stepping between the last stored frame and the
    // blank one brings up no box.
    QCOMPARE(editor.fakes.boxes.messages().size(), 1);
}

void Form1NavigationTest::readerCommitsThroughNext()
{
    Editor editor;
    // Works through the ProjectTarget interface, so the calls are the ones open to a caller that
    // knows nothing of the window class.
    ProjectTarget &target = *editor.form;
    target.enableImageGroup();
    const FrameTexts frames[] = {{"a.gif", "a.au", "100", "1", "2"},
                                 {"b.gif", "", "200", "3", "4"},
                                 {"c.gif", "", "300", "5", "6"}};
    for (int i = 0; i < 3; ++i) {
        target.commitFrame(i, frames[i]);
        // Save and the previews come with the second frame.
        QCOMPARE(editor.enabled("SaveBtn"), i >= 1);
    }
    QCOMPARE(editor.record.FrameCount, 3);
    QCOMPARE(editor.record.CurrentFrame, 3);
    // After the last commit the window is on blank frame 3, with none of the third frame's texts
    // left over.
    QCOMPARE(shownFrame(editor), (QStringList{"", "", "300", "10", "10"}));
    QVERIFY(editor.enabled("PreviousBtn"));
    for (const char *name :
         {"SaveBtn", "SaveMenu", "NNBtn", "MIEBtn", "NNMenu", "MIEMenu", "WebMenu"})
        QVERIFY2(editor.enabled(name), name);
    const std::vector<FrameTexts> committed = editor.form->documentValues().frames;
    QCOMPARE(committed.size(), std::size_t(3));
    // Whole frames are compared, so sound, delay and position must arrive unchanged too, such as
    // 200 in the second frame.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(committed[std::size_t(i)], frames[i]);
    QCOMPARE(editor.form->documentValues().kind, AnimationKind::Image);
}

void Form1NavigationTest::readerSkipsRefusedFrameButCountsIt()
{
    Editor editor;
    editor.form->enableImageGroup();
    editor.form->commitFrame(0, {"a.gif", "", "100", "1", "1"});
    // The frame without an image is refused with a message, but its number is used up.
    editor.form->commitFrame(1, {"", "", "100", "1", "1"});
    editor.form->commitFrame(2, {"c.gif", "", "100", "1", "1"});
    QCOMPARE(editor.fakes.boxes.messages(), QStringList{kEmptyImage});
    // Three although one was refused: slot 1 stays with an empty image, and the frame committed as
    // number 2 lands in slot 2 instead of moving up.
    QCOMPARE(editor.record.FrameCount, 3);
    QCOMPARE(editor.record.CurrentFrame, 3);
    const std::vector<FrameTexts> committed = editor.form->documentValues().frames;
    QCOMPARE(committed.size(), std::size_t(3));
    QCOMPARE(committed[0].image, QStringLiteral("a.gif"));
    QVERIFY(committed[1].image.isEmpty());
    QCOMPARE(committed[2].image, QStringLiteral("c.gif"));
}

// Supplies main() with the application object that widgets need. The moc file is included after it
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(Form1NavigationTest)
#include "tst_form1_navigation.moc"
