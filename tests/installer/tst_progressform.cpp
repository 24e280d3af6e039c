/*
 * Takes the progress window through complete and failing installations and checks the order of bar
 * values, boxes, copied files and end code. makeForm() hooks the fake pause, so each pause the
 * window asks for is noted with the bar's value at that moment, and the list is compared with
 * fullSequence(). The copying starts from the event loop or from a direct FormActivate(), not in
 * the constructor, so a test can still set its box hook once the form is built.
 */
#include "common/ui/testing/FakeServices.h"
#include "installer/TProgressBarForm.h"
#include "tests/installer/Medium.h"
#include "tests/support/Controls.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>

using namespace ruvel;
using namespace ruvel::installer;
using medium::join;
using ruvel::ui::testing::BoxCall;
using ruvel::ui::testing::FakeServices;

namespace {

// What the window shows at one pause.
struct PauseSeen
{
    int milliseconds;
    int bar;
    // Lets QCOMPARE compare whole lists of pauses; two are equal when both numbers are.
    bool operator==(const PauseSeen &) const = default;
};

// QTest finds this through the argument's namespace and uses it to print a mismatch, for example
// "350 ms at 70". The text is copied with qstrdup() because QTest frees it with delete[].
char *toString(const PauseSeen &seen)
{
    const QByteArray text =
        QByteArray::number(seen.milliseconds) + " ms at " + QByteArray::number(seen.bar);
    return qstrdup(text.constData());
}

// Every pause of a full installation with the bar value the window shows during it.
QList<PauseSeen> fullSequence()
{
    // The complete list has 40 pauses: these 13 take 7600 ms, the 26 of the loop 9100 ms and the
    // last one 2500 ms, 19200 ms together.
    QList<PauseSeen> pauses{{1000, 0}, {350, 0},   {1000, 5}, {350, 5},  {1000, 15},
                            {350, 15}, {1000, 25}, {350, 35}, {500, 40}, {350, 40},
                            {500, 45}, {350, 45},  {500, 50}};
    for (int bar : {50, 50, 55, 55, 55, 55, 65, 65, 65, 70, 70, 70, 75,
                    75, 75, 75, 75, 80, 80, 85, 85, 90, 90, 90, 90, 90})
        pauses << PauseSeen{350, bar};
    pauses << PauseSeen{2500, 100};
    return pauses;
}

} // namespace

class ProgressFormTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void window_hasItsControls();
    void sequence_installsCountingUpAndEnds();
    void sequence_runsOnceWhateverActivatesIt();
    void failedCopy_showsErrorOverTheFailingPairAndEnds();

private:
    std::unique_ptr<TProgressBarForm> makeForm();

    std::unique_ptr<medium::Sandbox> box_;
    FakeServices fakes_;
    QList<PauseSeen> pauses_;
    QList<int> endCodes_;
};

// Clears what the fakes recorded but leaves onPause alone: makeForm() replaces it, and
// window_hasItsControls() removes it.
void ProgressFormTest::init()
{
    box_ = std::make_unique<medium::Sandbox>();
    QVERIFY(box_->prepare(true));
    fakes_.boxes.calls.clear();
    fakes_.boxes.onShow = nullptr;
    fakes_.pause.durations.clear();
    pauses_.clear();
    endCodes_.clear();
}

std::unique_ptr<TProgressBarForm> ProgressFormTest::makeForm()
{
    auto form = std::make_unique<TProgressBarForm>(fakes_.services(), box_->source, box_->install,
                                                   [this](int code) { endCodes_ << code; });
    // Can be set only after construction, as the bar it reads belongs to the form. The pointer is
    // good for as long as the form lives.
    fakes_.pause.onPause = [this, bar = control<QProgressBar>(form, "ProgressBar1")](int ms) {
        pauses_ << PauseSeen{ms, bar->value()};
    };
    return form;
}

void ProgressFormTest::window_hasItsControls()
{
    // A hook left by an earlier makeForm() would point to the bar of a form that is gone.
    fakes_.pause.onPause = nullptr;
    // No events are processed while this form lives, so the queued start stays pending and the
    // checks see the window untouched.
    TProgressBarForm form(fakes_.services(), box_->source, box_->install, [](int) {});
    QCOMPARE(form.objectName(), QStringLiteral("TProgressBarForm"));
    QVERIFY(form.isVisible());
    QVERIFY(form.windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(form.size(), QSize(413, 124));
    QCOMPARE(control<QFrame>(&form, "Panel1")->geometry(), QRect(0, 0, 413, 124));
    QCOMPARE(control<QLabel>(&form, "Label1")->text(), QStringLiteral("Copying Files:"));
    QCOMPARE(control<QLabel>(&form, "Label2")->text(), QStringLiteral("Source:"));
    QCOMPARE(control<QLabel>(&form, "Label3")->text(), QStringLiteral("Destination:"));
    // Whatever font stands in for MS Sans Serif, the labels end before the bar and the edits.
    for (const QLabel *label : {control<QLabel>(&form, "Label1"), control<QLabel>(&form, "Label2"),
                                control<QLabel>(&form, "Label3")})
        QVERIFY2(label->geometry().right() < 95, qPrintable(label->objectName()));
    QCOMPARE(control<QProgressBar>(&form, "ProgressBar1")->geometry(), QRect(95, 24, 265, 15));
    QCOMPARE(control<QProgressBar>(&form, "ProgressBar1")->minimum(), 0);
    QCOMPARE(control<QProgressBar>(&form, "ProgressBar1")->maximum(), 100);
    QCOMPARE(control<QProgressBar>(&form, "ProgressBar1")->value(), 0);
    // Until the sequence shows the first pair the edits keep their own texts.
    QCOMPARE(control<QLineEdit>(&form, "SourceFile")->text(), QStringLiteral("SourceFile"));
    QCOMPARE(control<QLineEdit>(&form, "DestinationFile")->text(),
             QStringLiteral("DestinationFile"));
    QCOMPARE(control<QLineEdit>(&form, "SourceFile")->geometry(), QRect(95, 64, 257, 15));
    QCOMPARE(control<QLineEdit>(&form, "DestinationFile")->geometry(), QRect(95, 88, 257, 15));
    QVERIFY(!control<QLineEdit>(&form, "SourceFile")->hasFrame());
    QVERIFY(!control<QLineEdit>(&form, "DestinationFile")->hasFrame());
    for (const char *name :
         {"Panel1", "Label1", "ProgressBar1", "Label2", "SourceFile", "Label3", "DestinationFile"})
        QVERIFY2(form.findChild<QWidget *>(QLatin1String(name)), name);
}

void ProgressFormTest::sequence_installsCountingUpAndEnds()
{
    // The medium carries one file under its short name; the window gives it its long name.
    QVERIFY(QFile::rename(join(box_->source, QStringLiteral("RImageAnim.class")),
                          join(box_->source, QStringLiteral("Rimage~1.cla"))));
    // Stays -1 if no message is shown, which also fails the comparison with 100.
    int barAtMessage = -1;
    auto form = makeForm();
    fakes_.boxes.onShow = [&, bar = control<QProgressBar>(form, "ProgressBar1")](const BoxCall &) {
        barAtMessage = endCodes_.isEmpty() ? bar->value() : -2; // -2: shown after the end
    };
    // The end code comes last, so once it is there the other results can be checked without
    // waiting.
    QTRY_COMPARE(endCodes_, QList<int>{0});

    QCOMPARE(pauses_, fullSequence());
    // The fake adds up the durations without sleeping; a real wait of this length would outlast
    // the five seconds QTRY_COMPARE allows by default.
    QCOMPARE(fakes_.pause.total(), 19200);
    QCOMPARE(fakes_.boxes.calls.size(), 1);
    QCOMPARE(fakes_.boxes.calls.first().kind, BoxCall::CustomMessage);
    QCOMPARE(fakes_.boxes.calls.first().text,
             QStringLiteral("Ruvel has been installed successfully."));
    QCOMPARE(barAtMessage, 100);
    // The edits keep the last pair copied.
    QCOMPARE(control<QLineEdit>(form, "SourceFile")->text(),
             join(box_->source, QStringLiteral("Sound10.au")));
    QCOMPARE(control<QLineEdit>(form, "DestinationFile")->text(),
             join(box_->install, QStringLiteral("Demo/Sound/Sound10.au")));
    for (const QString &relative : medium::installedLayout())
        QCOMPARE(readFile(join(box_->install, relative)),
                 medium::contentOf(medium::mediumName(relative)));
}

// Showing and activating the window only queue a start, while FormActivate() runs the sequence to
// its end before it returns. The starts that come due afterwards, and a second direct call, must
// then do nothing: no further code, pause or message.
void ProgressFormTest::sequence_runsOnceWhateverActivatesIt()
{
    auto form = makeForm();
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(form.get(), &activate);
    form->FormActivate();
    QCOMPARE(endCodes_, QList<int>{0});
    QApplication::sendEvent(form.get(), &activate);
    QCoreApplication::processEvents(); // the queued starts from showing and activating come due
    form->FormActivate();
    QCOMPARE(endCodes_, QList<int>{0});
    QCOMPARE(pauses_, fullSequence());
    QCOMPARE(fakes_.boxes.texts(BoxCall::CustomMessage).size(), 1);
}

void ProgressFormTest::failedCopy_showsErrorOverTheFailingPairAndEnds()
{
    // One missing source file makes the sequence fail partway, with files copied before it and
    // others still to come.
    QVERIFY(QFile::remove(join(box_->source, QStringLiteral("Image4.gif"))));
    auto form = makeForm();
    QStringList shownDuringError;
    // Notes the two paths only if the window is still visible and the program has not ended when
    // the error appears; otherwise the list stays empty and the comparison below fails.
    fakes_.boxes.onShow = [&, f = form.get()](const BoxCall &call) {
        if (call.kind == BoxCall::Error && f->isVisible() && endCodes_.isEmpty())
            shownDuringError << control<QLineEdit>(f, "SourceFile")->text()
                             << control<QLineEdit>(f, "DestinationFile")->text();
    };
    QTRY_COMPARE(endCodes_, QList<int>{1});

    const QString failing = join(box_->source, QStringLiteral("Image4.gif"));
    QCOMPARE(fakes_.boxes.errors(),
             QStringList{QStringLiteral("Cannot open file ") + failing + '.'});
    QVERIFY(fakes_.boxes.texts(BoxCall::CustomMessage).isEmpty());
    QCOMPARE(shownDuringError,
             (QStringList{failing, join(box_->install, QStringLiteral("Demo/Image/Image4.gif"))}));
    // Everything stops at the failing file: the bar stays at 70, Image5.gif is not copied, and the
    // closing pause of 2500 ms at 100 never comes.
    QCOMPARE(control<QProgressBar>(form, "ProgressBar1")->value(), 70);
    QVERIFY(!QFile::exists(join(box_->install, QStringLiteral("Demo/Image/Image5.gif"))));
    QCOMPARE(pauses_.last(), (PauseSeen{350, 70}));
}

QTEST_MAIN(ProgressFormTest)
#include "tst_progressform.moc"
