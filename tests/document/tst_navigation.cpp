/*
 * Drives nextFrame and previousFrame over a DocumentRecord and its BlankFrameStore, then checks
 * both the record and the returned result. The record holds the stored frames; the store holds the
 * texts typed into the blank frame that follows them. Each call takes the texts now on screen and
 * returns those to show next, so a test must pass the texts that belong to the current position.
 * The missing-file warning is tested separately, against real files in a temporary directory.
 */
#include "editor/document/FrameNavigation.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace ruvel;
using namespace ruvel::navigation;

namespace {

// Derives the sound from the image, so one name identifies a whole frame. The delay 100 and
// position 1, 2 differ from the 300 and 10, 10 of a new frame, which keeps the two apart in
// comparisons.
FrameTexts frame(const QString &image, const QString &delay = QStringLiteral("100"))
{
    return {image, image + QStringLiteral(".au"), delay, QStringLiteral("1"), QStringLiteral("2")};
}

// Everything in the record, for comparing a record before and after a refused step.
QStringList everything(const DocumentRecord &record)
{
    QStringList all;
    // Runs over all kMaxFrames slots instead of stopping at FrameCount, so a stray write behind
    // the last stored frame shows up too.
    for (int p = 0; p < kMaxFrames; ++p) {
        const auto i = std::size_t(p);
        all << record.image[i] << record.sound[i] << record.delay[i] << record.xpos[i]
            << record.ypos[i];
    }
    all << QString::number(record.FrameCount) << QString::number(record.CurrentFrame)
        << QString::number(record.StagedImageCount) << QString::number(record.EditingStoredFrame)
        << QString::number(record.PreviousAllowed);
    return all;
}

// CurrentFrame equal to FrameCount means the blank frame is on screen. With 3 frames, positions 0
// to 2 are stored frames and 3 is the blank one. A failing check returns from this helper only, so
// a caller that goes on afterwards has to ask whether the test has failed.
void checkInvariants(const DocumentRecord &record)
{
    QVERIFY(0 <= record.CurrentFrame);
    QVERIFY(record.CurrentFrame <= record.FrameCount);
    QVERIFY(record.FrameCount <= kMaxFrames);
    QCOMPARE(record.EditingStoredFrame, record.CurrentFrame < record.FrameCount);
    QCOMPARE(record.PreviousAllowed, record.CurrentFrame > 0);
}

// Appends `count` frames named f0.gif, f1.gif, ...
void append(DocumentRecord &record, BlankFrameStore &blank, int count)
{
    // Appending works only from the blank frame, because on a stored frame Next overwrites it
    // instead. Starting from an empty record, FrameCount and CurrentFrame both end at `count`.
    for (int i = 0; i < count; ++i)
        QVERIFY(
            nextFrame(record, blank, frame(QStringLiteral("f%1.gif").arg(i))).refusal.isEmpty());
}

} // namespace

class NavigationTest : public QObject
{
    Q_OBJECT

private slots:
    void refusalsChangeNothing_data();
    void refusalsChangeNothing();
    void appendOffersNewFrameAndEnablesOutputFromSecond();
    void blankFrameKeepsTypedPathsButNotDelayOrPosition();
    void fullTableKeepsBlankFrameOutsideTable();
    void invariantsHoldOnRandomWalk();
    void missingFileWarning_data();
    void missingFileWarning();
};

void NavigationTest::refusalsChangeNothing_data()
{
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("stepsBack");
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty image, new document") << 0 << 0 << "" << kEmptyImageMessage;
    QTest::newRow("empty image, blank frame") << 3 << 0 << "" << kEmptyImageMessage;
    // Three frames put the position at 3, and two steps back bring it to 1, so the refused step
    // starts on a stored frame.
    QTest::newRow("empty image, stored frame") << 3 << 2 << "" << kEmptyImageMessage;
    QTest::newRow("51st frame") << 50 << 0 << "x.gif" << kTableFullMessage;
    // Both reasons to refuse apply here; the empty image is reported ahead of the full table.
    QTest::newRow("empty image on a full table") << 50 << 0 << "" << kEmptyImageMessage;
}

void NavigationTest::refusalsChangeNothing()
{
    QFETCH(int, frames);
    QFETCH(int, stepsBack);
    QFETCH(QString, image);
    QFETCH(QString, message);
    DocumentRecord record;
    BlankFrameStore blank;
    append(record, blank, frames);
    for (int i = 0; i < stepsBack; ++i)
        QVERIFY(previousFrame(record, blank, frame(QStringLiteral("kept%1.gif").arg(i))).acted);
    // Taken after the steps back, which change the record themselves, so that only the refused
    // step is measured.
    const QStringList before = everything(record);
    const FrameTexts blankBefore = blank.fields;

    const NextResult result = nextFrame(record, blank, frame(image));
    QCOMPARE(result.refusal, message);
    QVERIFY(!result.show);
    QVERIFY(!result.enablePrevious);
    QVERIFY(!result.enableOutputCommands);
    QCOMPARE(everything(record), before);
    QCOMPARE(blank.fields, blankBefore);
}

void NavigationTest::appendOffersNewFrameAndEnablesOutputFromSecond()
{
    DocumentRecord record;
    BlankFrameStore blank;
    const FrameTexts newFrame{QString(), QString(), QStringLiteral("300"), QStringLiteral("10"),
                              QStringLiteral("10")};

    NextResult first = nextFrame(record, blank, frame(QStringLiteral("a.gif")));
    QCOMPARE(first.show, newFrame);
    QVERIFY(first.enablePrevious);
    // One stored frame is not enough for the output commands; appending the second one enables
    // them.
    QVERIFY(!first.enableOutputCommands);
    QCOMPARE(record.FrameCount, 1);
    QCOMPARE(record.CurrentFrame, 1);
    QCOMPARE(record.image[0], QStringLiteral("a.gif"));
    QCOMPARE(record.sound[0], QStringLiteral("a.gif.au"));

    NextResult second = nextFrame(record, blank, frame(QStringLiteral("b.gif")));
    QVERIFY(second.enableOutputCommands);
    QCOMPARE(record.FrameCount, 2);
    checkInvariants(record);
}

void NavigationTest::blankFrameKeepsTypedPathsButNotDelayOrPosition()
{
    DocumentRecord record;
    BlankFrameStore blank;
    append(record, blank, 2);
    const FrameTexts typed{QStringLiteral("new.gif"), QStringLiteral("new.au"),
                           QStringLiteral("999"), QStringLiteral("5"), QStringLiteral("6")};

    // Leaving the blank frame at position 2 puts the typed texts aside and shows slot 1. They are
    // not appended, so FrameCount stays 2.
    PreviousResult back = previousFrame(record, blank, typed);
    QVERIFY(back.acted);
    QCOMPARE(back.show, frame(QStringLiteral("f1.gif")));
    QCOMPARE(record.FrameCount, 2);

    // Change the stored frame on the way forward: Next overwrites it.
    NextResult forward = nextFrame(record, blank, frame(QStringLiteral("g1.gif"), "50"));
    QVERIFY(forward.refusal.isEmpty());
    // The typed paths return, but 999, 5 and 6 give way to the new-frame values 300, 10 and 10.
    const FrameTexts expected{QStringLiteral("new.gif"), QStringLiteral("new.au"),
                              QStringLiteral("300"), QStringLiteral("10"), QStringLiteral("10")};
    QCOMPARE(forward.show, expected);
    // Two frames are stored, yet this step only overwrote slot 1. The flag reports the append that
    // makes output possible, not the present count.
    QVERIFY(!forward.enableOutputCommands);
    QCOMPARE(record.image[1], QStringLiteral("g1.gif"));
    QCOMPARE(record.delay[1], QStringLiteral("50"));
    QCOMPARE(record.FrameCount, 2);
    QCOMPARE(record.CurrentFrame, 2);
    checkInvariants(record);

    // Previous down to the first frame ends Previous.
    QVERIFY(!previousFrame(record, blank, typed).disablePrevious);
    // The step before went from position 2 to 1, where Previous still has somewhere to go. This
    // one reaches 0 and ends it.
    PreviousResult atFirst = previousFrame(record, blank, frame(QStringLiteral("g1.gif"), "50"));
    QVERIFY(atFirst.disablePrevious);
    QCOMPARE(atFirst.show, frame(QStringLiteral("f0.gif")));
    // At position 0 the step is refused, and the texts passed in must not reach slot 0.
    QVERIFY(!previousFrame(record, blank, frame(QStringLiteral("z.gif"))).acted);
    QCOMPARE(record.image[0], QStringLiteral("f0.gif"));
}

void NavigationTest::fullTableKeepsBlankFrameOutsideTable()
{
    DocumentRecord record;
    BlankFrameStore blank;
    append(record, blank, 50);
    QCOMPARE(record.FrameCount, 50);
    const QStringList full = everything(record);
    const FrameTexts typed{QStringLiteral("extra.gif"), QStringLiteral("extra.au"),
                           QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};

    PreviousResult back = previousFrame(record, blank, typed);
    QVERIFY(back.acted);
    QCOMPARE(back.show, frame(QStringLiteral("f49.gif")));
    // All five typed texts are kept while a stored frame is shown; delay and position are replaced
    // only on the way forward again.
    QCOMPARE(blank.fields, typed);
    QCOMPARE(record.CurrentFrame, 49);

    // Passing back exactly what was shown makes Next overwrite slot 49 with its own texts, so the
    // whole record must equal the earlier snapshot.
    NextResult forward = nextFrame(record, blank, back.show);
    QCOMPARE(forward.show->image, QStringLiteral("extra.gif"));
    QCOMPARE(forward.show->sound, QStringLiteral("extra.au"));
    QCOMPARE(forward.show->delay, QStringLiteral("300"));
    QCOMPARE(everything(record), full);
    checkInvariants(record);
}

void NavigationTest::invariantsHoldOnRandomWalk()
{
    // The fixed seed repeats the same walk on every run, so a step number in a failure message can
    // be reached again.
    QRandomGenerator random(4711);
    DocumentRecord record;
    BlankFrameStore blank;
    for (int step = 0; step < 3000; ++step) {
        // Mostly forward with images, so the walk reaches the full table and stays near it.
        const bool forward = random.bounded(10) < 7;
        // About one image in ten is empty, which mixes refused steps into the walk. The step
        // number makes the other names distinct.
        const QString image =
            random.bounded(10) == 0 ? QString() : QStringLiteral("s%1.gif").arg(step);
        if (forward)
            nextFrame(record, blank, frame(image));
        else
            previousFrame(record, blank, frame(image));
        checkInvariants(record);
        // checkInvariants returns only from itself on failure, so without this test the walk would
        // carry on past the first broken step.
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("after step %1").arg(step)));
    }
    // Shows that the walk did fill the table, so the upper limit was really exercised.
    QCOMPARE(record.FrameCount, kMaxFrames);
}

void NavigationTest::missingFileWarning_data()
{
    QTest::addColumn<QString>("name"); // inside the temporary directory; "" for an empty field
    QTest::addColumn<QString>("ending");
    QTest::addColumn<bool>("warns");
    QTest::newRow("empty field") << "" << kMissingFileEnding << false;
    QTest::newRow("existing file") << "here.gif" << kMissingFileEnding << false;
    QTest::newRow("missing file") << "gone.gif" << kMissingFileEnding << true;
    QTest::newRow("missing background") << "gone.gif" << kMissingBackImageEnding << true;
    QTest::newRow("a directory is no file") << "folder" << kMissingFileEnding << true;
}

void NavigationTest::missingFileWarning()
{
    QFETCH(QString, name);
    QFETCH(QString, ending);
    QFETCH(bool, warns);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile here(dir.filePath(QStringLiteral("here.gif")));
    QVERIFY(here.open(QIODevice::WriteOnly));
    here.close();
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));

    // The empty name must stay an empty path: filePath of an empty name gives the directory
    // itself, which would count as missing.
    const QString path = name.isEmpty() ? QString() : dir.filePath(name);
    // The namespace is needed because the test method of the same name hides the function here.
    const std::optional<QString> warning = navigation::missingFileWarning(path, ending);
    QCOMPARE(bool(warning), warns);
    if (warns) {
        // The two endings differ only in the full stop, which the background message lacks.
        const QString expected =
            QStringLiteral("File  \"") + path + QStringLiteral("\"") +
            (ending == kMissingFileEnding ? QStringLiteral("  does not exist.")
                                          : QStringLiteral("  does not exist"));
        QCOMPARE(*warning, expected);
    }
    QCOMPARE(namesExistingFile(path), name == QStringLiteral("here.gif"));
}

QTEST_GUILESS_MAIN(NavigationTest)
#include "tst_navigation.moc"
