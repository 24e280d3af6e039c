// The editor's start-up and the life of its editor windows, from the program's own context
// (EditorProgram) with real editor windows over scripted services.
#include "common/Error.h"
#include "common/ui/testing/FakeServices.h"
#include "editor/project/ProjectWriter.h"
#include "editor/window/RunEditor.h"
#include "editor/window/TForm1.h"
#include "editor/window/TForm3.h"
#include "editor/window/TMainForm.h"
#include "tests/project/ProjectSamples.h"
#include "tests/support/Controls.h"
#include "tests/support/TestFiles.h"
#include "tests/window/tst_form1_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace ruvel;

namespace {

// Finds a label by object name. A missing one ends the whole test program with its name, so
// callers may use the result without a null check.
QLabel *label(const QWidget &window, const char *name)
{
    auto *found = window.findChild<QLabel *>(QString::fromLatin1(name));
    if (!found)
        qFatal("%s has no label %s", qPrintable(window.objectName()), name);
    return found;
}

// What the user sees at the moment a pause starts.
struct Moment
{
    // The length that was asked for; the recording pause does not wait for it.
    int milliseconds;
    QString repainted; // the window repainted before the pause
    QString caption;   // the loading window's caption
    // Whether the label would show if its window did, so a hidden or minimized loading window does
    // not make it false.
    bool labelVisible;
    // The number of windows in the loading window's list, which keeps closed editors too.
    qsizetype editors;
};

// Records each pause with the state of the loading window at that moment, and returns at once.
class MomentPause : public ui::Pause
{
public:
    // Stands in for the real pause. The moment is stored before the hook runs, so inside `during`
    // the last entry of `moments` is the pause in progress.
    void pause(QWidget *repaint, int milliseconds) override
    {
        // Both pointers may be null: `repaint` when no window is to be repainted, and `form` while
        // the program is still being constructed. The entry then gets empty text, false and zero.
        moments.append({milliseconds, repaint ? repaint->objectName() : QString(),
                        form ? form->windowTitle() : QString(),
                        form && label(*form, "Label1")->isVisibleTo(form),
                        form ? form->editors().size() : 0});
        if (during)
            during();
    }
    // Lengths in the order of the pauses, so one comparison checks number, order and length
    // together, as in {500, 300}.
    QList<int> durations() const
    {
        QList<int> list;
        for (const Moment &moment : moments)
            list << moment.milliseconds;
        return list;
    }

    // Set by Fixture after the program exists. The splash pause comes earlier and is therefore
    // recorded without a caption.
    TMainForm *form = nullptr;
    QList<Moment> moments;
    // Optional hook that runs in the middle of a pause, with the code that asked for the pause
    // still on the stack.
    std::function<void()> during;
};

// Swallows the window system's activation reports, as a platform that never sends them.
class ActivationBlocker : public QObject
{
public:
    // Returning true stops the event before the watched window sees it; other events pass through.
    bool eventFilter(QObject *, QEvent *event) override
    {
        return event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate;
    }
};

// The label's text fits inside the label, and the label inside the window, whatever face
// stands in for the one asked for.
void assertWholeLabelShown(const TMainForm &form)
{
    const QLabel *shown = label(form, "Label1");
    // Measured with the font the label really holds, since the requested family may not be
    // installed.
    const QFontMetrics metrics(shown->font());
    QVERIFY(metrics.horizontalAdvance(shown->text()) <= shown->width());
    QVERIFY(form.rect().contains(shown->geometry()));
}

// The program's own parts over the fakes, with the recording pause.
class Fixture
{
public:
    // Builds the program as a start would, up to the point where the loading window exists but is
    // not shown. A splash, if given, is handled during construction; a project file is passed on
    // in the options.
    explicit Fixture(TForm3 *splash = nullptr, const QString &projectFile = QString())
    {
        services = fakes.services();
        // Must be replaced before EditorProgram is constructed, because the splash pause already
        // happens in its constructor.
        services.pause = &pause;
        program = std::make_unique<EditorProgram>(
            services, EditorOptions{QStringLiteral("/opt/Ruvel/"), projectFile}, splash);
        form = &program->loadingWindow();
        pause.form = form;
    }

    // The state after the first editor window was created.
    void startEditing()
    {
        // Goes straight to the activation step without showing the window, then drops the pause
        // this caused. Tests that use it count only the pauses that follow.
        form->FormActivate();
        pause.moments.clear();
    }

    // The order of these members matters. They are destroyed from the bottom up, so the program
    // goes before the pause, the services and the fakes it was built on.
    ui::testing::FakeServices fakes;
    ui::Services services;
    MomentPause pause;
    std::unique_ptr<EditorProgram> program;
    // Owned by the program; valid only as long as `program` is.
    TMainForm *form = nullptr;
};

QString fieldText(QWidget *editor, const char *name)
{
    auto *field = editor->findChild<QLineEdit *>(QString::fromLatin1(name));
    if (!field)
        qFatal("the editor has no field %s", name);
    return field->text();
}

void setField(QWidget *editor, const char *name, const QString &text)
{
    editor->findChild<QLineEdit *>(QString::fromLatin1(name))->setText(text);
}

// Runs the event loop until `step`, queued in it, ends the program; a program that does not
// end fails the test instead of hanging it.
int runUntilEnded(QObject *context, const std::function<void()> &step)
{
    // The step is queued because an attempt to quit before exec() has started would have no
    // effect.
    QTimer::singleShot(0, context, step);
    QTimer rescue;
    rescue.setSingleShot(true);
    // Exit code 1 marks a program that had to be stopped. A normal end returns 0, and that is what
    // the callers compare with.
    QObject::connect(&rescue, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    // The timer is a local object, so it is gone once exec() returns and cannot end a later event
    // loop.
    rescue.start(5000);
    return QCoreApplication::exec();
}

} // namespace

class StartupTest : public QObject
{
    Q_OBJECT

private slots:
    void startUp_splashThenLoadingWindowThenEditor_data();
    void startUp_splashThenLoadingWindowThenEditor();
    void firstActivation_createsEditorOnce();
    void minimizedEditor_comesBackMaximized();
    void activation_raisesOpenEditor_data();
    void activation_raisesOpenEditor();
    void activation_afterEditorClosed_createsAnother_data();
    void activation_afterEditorClosed_createsAnother();
    void editorClosed_updatesLabelAndCreatesFreshEditor();
    void editorClosed_activationReportedAsWell_createsOneEditor();
    void lateActivationReports_createNothing();
    void editorCreationFailure_isShownAndTriedAgain();
    void closingLoadingWindow_endsProgram();
    void exitInEditor_endsProgram();
    void projectFile_opensInFirstEditorAsOpenWould_data();
    void projectFile_opensInFirstEditorAsOpenWould();
    void projectFile_thatCannotBeOpened_leavesFreshEditor_data();
    void projectFile_thatCannotBeOpened_leavesFreshEditor();
};

void StartupTest::startUp_splashThenLoadingWindowThenEditor_data()
{
    // Whether the loading window gets to see the activation events of the window system.
    QTest::addColumn<bool>("reported");
    QTest::newRow("activation reported") << true;
    QTest::newRow("activation never reported") << false;
}

void StartupTest::startUp_splashThenLoadingWindowThenEditor()
{
    QFETCH(bool, reported);
    auto *splash = new TForm3;
    // The splash is deleted by the program, not by the test; the guarded pointer turns null when
    // that happens.
    QPointer<TForm3> splashAlive(splash);
    QVERIFY(splash->isVisible());
    QCOMPARE(splash->size(), QSize(187, 126));
    QCOMPARE(splash->windowTitle(), QStringLiteral("  "));
    QVERIFY(splash->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(label(*splash, "Label1")->text(), QStringLiteral("Ruvel"));
    QVERIFY(label(*splash, "Label1")->font().bold());
    QCOMPARE(label(*splash, "Label2")->text(), QStringLiteral("Version: 2.15"));
    QCOMPARE(label(*splash, "Label2")->font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(label(*splash, "Label2")->font().pointSize(), 8);

    Fixture fixture(splash);
    TMainForm &form = *fixture.form;
    // The splash was shown for 2000 ms, repainted first, and is gone.
    QCOMPARE(fixture.pause.durations(), QList<int>{2000});
    QCOMPARE(fixture.pause.moments.first().repainted, QStringLiteral("TForm3"));
    QVERIFY(splashAlive.isNull());
    // Construction alone activates nothing: the loading window is still hidden and no editor
    // exists.
    QVERIFY(!form.FirstActivationDone);
    QVERIFY(!form.isVisible());
    QVERIFY(form.editors().isEmpty());

    QCOMPARE(form.windowTitle(), QStringLiteral("Ruvel -  Wait!"));
    QCOMPARE(label(form, "Label1")->text(), QStringLiteral("Loading  Enviornment"));
    QCOMPARE(label(form, "Label1")->font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(label(form, "Label1")->font().pointSize(), 18);
    QCOMPARE(label(form, "Label1")->palette().color(QPalette::WindowText), QColor(Qt::white));
    QCOMPARE(form.palette().color(QPalette::Window), QColor(0, 128, 128));
    QCOMPARE(label(form, "Label1")->pos(), QPoint(32, 16));
    // Lower bounds instead of exact sizes, because a substitute font may need a larger label.
    QVERIFY(label(form, "Label1")->width() >= 233 && label(form, "Label1")->height() >= 29);
    // This holds only if neither side is below the minimum. A window of 320 x 60 would expand to
    // 320 x 68 and differ from itself.
    QVERIFY(form.size().expandedTo(QSize(319, 68)) == form.size());
    assertWholeLabelShown(form);
    QVERIFY(!(form.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));

    // The event loop shows the loading window; it reaches its editor window whether or not
    // the window system reports the activation.
    ActivationBlocker blocker;
    // The filter sits on the loading window, so in this row the window must find its way to the
    // editor without any activation event.
    if (!reported)
        form.installEventFilter(&blocker);
    form.show();
    // Runs the event loop until the editor is there, since showing the window only starts the
    // process.
    QTRY_COMPARE(form.editors().size(), 1);
    QCOMPARE(fixture.pause.durations(), (QList<int>{2000, 500}));
    // Entry 0 is the splash pause; entry 1 is the wait before the editor window is created.
    const Moment &wait = fixture.pause.moments.at(1);
    QCOMPARE(wait.caption, QStringLiteral("Ruvel -  Wait!"));
    QCOMPARE(wait.repainted, QStringLiteral("TMainForm"));
    // The pause comes before the creation, so the list is still empty while the user reads the
    // "Wait!" caption.
    QCOMPARE(wait.editors, 0);
    QVERIFY(wait.labelVisible);

    QVERIFY(form.FirstActivationDone);
    QVERIFY(!form.activationPending());
    QVERIFY(form.currentEditor()->isVisible());
    // With the editor open, the loading window steps aside but remains as a minimized entry.
    QVERIFY(form.isMinimized());
    QCOMPARE(form.windowTitle(), QStringLiteral("Ruvel Ready!"));
}

void StartupTest::firstActivation_createsEditorOnce()
{
    Fixture fixture;
    TMainForm &form = *fixture.form;
    // An activation reported while the pause waits is the same activation.
    fixture.pause.during = [&] { form.FormActivate(); };
    form.FormActivate();
    // One pause and one editor show that the nested call was ignored.
    QCOMPARE(fixture.pause.durations(), QList<int>{500});
    QCOMPARE(fixture.pause.moments.first().caption, QStringLiteral("Ruvel -  Wait!"));
    QCOMPARE(form.editors().size(), 1);
    QCOMPARE(form.currentEditor(), form.editors().first());
    QVERIFY(form.currentEditor()->isVisible());
    QVERIFY(form.FirstActivationDone);
    QVERIFY(form.isMinimized());
    QCOMPARE(form.windowTitle(), QStringLiteral("Ruvel Ready!"));
}

void StartupTest::minimizedEditor_comesBackMaximized()
{
    Fixture fixture;
    TMainForm &form = *fixture.form;
    fixture.startEditing();
    QWidget *editor = form.currentEditor();
    // Sets up the case of a user who minimized the editor and then brought back the loading window
    // from the task bar.
    editor->showMinimized();
    form.showNormal();

    // Has to be noted from inside the pause, because the editor is maximized again by the time
    // FormActivate returns.
    bool editorMinimizedAt300 = false;
    fixture.pause.during = [&] {
        if (fixture.pause.moments.last().milliseconds == 300)
            editorMinimizedAt300 = editor->isMinimized() && form.isMinimized();
    };
    form.FormActivate();

    // The way back has two pauses: 500 ms with the "Ready!" caption and the label hidden, then 300
    // ms with both windows minimized, the usual caption set and the label shown again.
    QCOMPARE(fixture.pause.durations(), (QList<int>{500, 300}));
    const Moment &ready = fixture.pause.moments.at(0);
    QCOMPARE(ready.caption, QStringLiteral("Ruvel -  Ready!"));
    QVERIFY(!ready.labelVisible);
    const Moment &back = fixture.pause.moments.at(1);
    QCOMPARE(back.caption, QStringLiteral("Ruvel Ready!"));
    QVERIFY(back.labelVisible);
    QVERIFY(editorMinimizedAt300);

    QVERIFY(editor->isMaximized());
    QCOMPARE(form.currentEditor(), editor);
    // The existing window came back; no second one was made.
    QCOMPARE(form.editors().size(), 1);
    QVERIFY(form.isMinimized());
    QCOMPARE(form.windowTitle(), QStringLiteral("Ruvel Ready!"));
}

void StartupTest::activation_raisesOpenEditor_data()
{
    // Run once with an ordinary and once with a maximized editor, because raising the window must
    // keep either state.
    QTest::addColumn<bool>("maximized"); // the state of the open editor
    QTest::newRow("open") << false;
    QTest::newRow("maximized") << true;
}

void StartupTest::activation_raisesOpenEditor()
{
    QFETCH(bool, maximized);
    Fixture fixture;
    TMainForm &form = *fixture.form;
    fixture.startEditing();
    QWidget *editor = form.currentEditor();
    if (maximized)
        editor->showMaximized();
    // The minimized loading window's task-bar entry is clicked.
    form.showNormal();
    form.activateWindow();
    // Makes sure the loading window really is the active one, so the later check proves that
    // activation moved to the editor.
    QVERIFY(QTest::qWaitForWindowActive(&form));

    // Called directly so that the step runs even if the platform's own report has not led to it
    // yet. If it has, a repeated activation must change nothing.
    form.FormActivate();
    // An editor that is open and not minimized is raised at once, with no pause at all.
    QVERIFY(fixture.pause.moments.isEmpty());
    QCOMPARE(form.editors().size(), 1);
    QCOMPARE(form.currentEditor(), editor);
    QVERIFY(editor->isVisible());
    QCOMPARE(editor->isMaximized(), maximized);
    // The window system changes the active window in its own time, so this check has to wait.
    QTRY_COMPARE(QApplication::activeWindow(), editor);
    QVERIFY(form.isMinimized());
    QCOMPARE(form.windowTitle(), QStringLiteral("Ruvel Ready!"));
}

void StartupTest::activation_afterEditorClosed_createsAnother_data()
{
    QTest::addColumn<bool>("minimizedFirst"); // closed from the task bar while minimized
    QTest::newRow("closed") << false;
    QTest::newRow("closed while minimized") << true;
}

void StartupTest::activation_afterEditorClosed_createsAnother()
{
    QFETCH(bool, minimizedFirst);
    Fixture fixture;
    TMainForm &form = *fixture.form;
    fixture.startEditing();
    QWidget *first = form.currentEditor();
    // A window can be minimized and hidden at once. The second row checks that such a window
    // counts as closed and is not brought back as a minimized one.
    if (minimizedFirst)
        first->showMinimized();
    // Closing only hides the editor window.
    first->hide();
    form.showNormal();

    form.FormActivate();
    QCOMPARE(fixture.pause.durations(), QList<int>{500});
    QCOMPARE(fixture.pause.moments.first().caption, QStringLiteral("Ruvel -  Wait!"));
    // The hidden editor is still in the list while its successor is awaited, so the count goes
    // from 1 to 2, not from 0 to 1.
    QCOMPARE(fixture.pause.moments.first().editors, 1);
    QCOMPARE(form.editors().size(), 2);
    QWidget *second = form.currentEditor();
    QVERIFY(second != first);
    QVERIFY(second->isVisible());
    QVERIFY(!first->isVisible());
    QVERIFY(form.isMinimized());
    QCOMPARE(form.windowTitle(), QStringLiteral("Ruvel Ready!"));
}

void StartupTest::editorClosed_updatesLabelAndCreatesFreshEditor()
{
    Fixture fixture;
    TMainForm &form = *fixture.form;
    fixture.startEditing();
    QWidget *first = form.currentEditor();
    // A value other than the default of 150, so the check below can tell a fresh editor from one
    // that took over the old fields.
    setField(first, "AppletWidth", QStringLiteral("321"));

    // The editor's close box: its close step tells the loading window, then it hides.
    QVERIFY(first->close());
    QCOMPARE(label(form, "Label1")->text(), QStringLiteral("Updating Enviornment"));
    QCOMPARE(label(form, "Label1")->font().family(), QStringLiteral("Ms Sans Serif"));
    QCOMPARE(label(form, "Label1")->font().pointSize(), 18);
    QCOMPARE(label(form, "Label1")->palette().color(QPalette::WindowText), QColor(Qt::white));
    // Closing brings the loading window back to the screen, so the user sees the label while the
    // next editor is on its way.
    QVERIFY(!form.isMinimized());
    QVERIFY(form.isVisible());
    // The next activation is only queued at this point; it runs when control returns to the event
    // loop.
    QVERIFY(form.activationPending());

    // No activation report is needed: the next editor window comes anyway.
    QTRY_COMPARE(form.editors().size(), 2);
    QVERIFY(!form.activationPending());
    QCOMPARE(fixture.pause.durations(), QList<int>{500});
    QCOMPARE(fixture.pause.moments.first().caption, QStringLiteral("Ruvel -  Wait!"));
    QWidget *second = form.currentEditor();
    QVERIFY(second != first);
    QVERIFY(second->isVisible());
    QVERIFY(!first->isVisible());
    // The 321 typed into the first window has not been carried over.
    QCOMPARE(fieldText(second, "AppletWidth"), QStringLiteral("150")); // all defaults
    QVERIFY(form.isMinimized());
    QCOMPARE(form.windowTitle(), QStringLiteral("Ruvel Ready!"));
    // Nothing sets the label back.
    QCOMPARE(label(form, "Label1")->text(), QStringLiteral("Updating Enviornment"));
    // Checked again because both the text and the font name of the label have changed since the
    // window was built.
    assertWholeLabelShown(form);
}

void StartupTest::editorClosed_activationReportedAsWell_createsOneEditor()
{
    Fixture fixture;
    TMainForm &form = *fixture.form;
    fixture.startEditing();
    // Leaves the program's own activation step queued, with the event loop not yet running.
    QVERIFY(form.currentEditor()->close());
    // The window system reports the activation before the program's own step runs.
    form.FormActivate();
    // The direct call takes over the pending activation: the second editor exists at once and the
    // pending mark is cleared, so the activation counts as dealt with.
    QCOMPARE(form.editors().size(), 2);
    QVERIFY(!form.activationPending());
    QCOMPARE(fixture.pause.durations(), QList<int>{500});
}

void StartupTest::lateActivationReports_createNothing()
{
    Fixture fixture;
    TMainForm &form = *fixture.form;
    fixture.startEditing();
    QVERIFY(form.isMinimized());

    // Reports of the loading window's activation that arrive after it was minimized again.
    QEvent activate(QEvent::WindowActivate);
    // sendEvent delivers at once, so the window has handled the report when the call returns.
    QCoreApplication::sendEvent(&form, &activate);
    QEvent deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(&form, &deactivate);
    // Delivers whatever the reports may have queued for the window. Without this, a step that
    // creates an editor too many would still be waiting when the count is checked.
    QCoreApplication::sendPostedEvents(&form);
    QCOMPARE(form.editors().size(), 1);
    QVERIFY(fixture.pause.moments.isEmpty());
}

void StartupTest::editorCreationFailure_isShownAndTriedAgain()
{
    Fixture fixture;
    TMainForm &form = *fixture.form;
    // The editor window fails while it is created, the first time only.
    bool failNext = true;
    // Creating an editor asks this function for the screen width. std::exchange returns true once
    // and leaves false behind, so the first call throws and later ones return 1024.
    fixture.program->context().screenWidth = [&failNext] {
        if (std::exchange(failNext, false))
            throw Error(QStringLiteral("Cannot create the editor"));
        return 1024;
    };
    form.FormActivate();
    // The error is caught and shown in a box with a full stop added, and FormActivate returns
    // normally.
    QCOMPARE(fixture.fakes.boxes.errors(), QStringList{"Cannot create the editor."});
    // The mark is set only after success, so the next activation counts as the first one again.
    QVERIFY(!form.FirstActivationDone);
    QVERIFY(form.editors().isEmpty());

    form.FormActivate();
    QVERIFY(form.FirstActivationDone);
    QCOMPARE(form.editors().size(), 1);
}

void StartupTest::closingLoadingWindow_endsProgram()
{
    Fixture fixture;
    TMainForm &form = *fixture.form;
    fixture.startEditing();
    // 0 means that closing the window ended the event loop; 1 would come from the rescue timer.
    QCOMPARE(runUntilEnded(&form, [&] { form.close(); }), 0);
    QVERIFY(!fixture.fakes.boxes.calls.size());
}

void StartupTest::exitInEditor_endsProgram()
{
    Fixture fixture;
    TMainForm &form = *fixture.form;
    fixture.startEditing();
    QWidget *editor = form.currentEditor();
    auto *exit = editor->findChild<QAbstractButton *>(QStringLiteral("ExitBtn"));
    QVERIFY(exit);
    // The editor is the context here, so the click would be dropped if that window were deleted
    // first.
    QCOMPARE(runUntilEnded(editor, [exit] { exit->click(); }), 0);
    QVERIFY(!fixture.fakes.boxes.calls.size());
}

void StartupTest::projectFile_opensInFirstEditorAsOpenWould_data()
{
    // The names vary in case, since the extension has to be recognized however it is written.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("image");
    QTest::newRow("image animation") << "clip.RIA" << true;
    QTest::newRow("lower-case extension") << "clip.ria" << true;
    QTest::newRow("text animation, mixed case") << "words.Rta" << false;
}

void StartupTest::projectFile_opensInFirstEditorAsOpenWould()
{
    QFETCH(QString, name);
    QFETCH(bool, image);
    QTemporaryDir dir;
    const DocumentValues document = image ? testing::imageDocument() : testing::textDocument();
    const QString file = dir.filePath(name);
    writeProjectFile(file, document);
    // The same file chosen in Open, under the name the dialog's filter shows.
    const QString chosen = dir.filePath(image ? "chosen.RIA" : "chosen.RTA");
    writeProjectFile(chosen, document);
    // Opens the copy through the Open button in a separate window; its document and frame count
    // are the expected result.
    Editor viaOpen;
    viaOpen.fakes.files.openAnswers.push_back(chosen);
    viaOpen.button("OpenBtn")->click();
    QVERIFY(viaOpen.fakes.boxes.calls.isEmpty());

    Fixture fixture(nullptr, file);
    fixture.form->show();
    QTRY_COMPARE(fixture.form->editors().size(), 1);
    auto *editor = qobject_cast<TForm1 *>(fixture.form->currentEditor());
    QVERIFY(editor);
    // Open is switched off once an animation is loaded, so this waits for the project file, which
    // may be read after the window has been created.
    QTRY_VERIFY(!editor->findChild<QAbstractButton *>(QStringLiteral("OpenBtn"))->isEnabled());
    QVERIFY2(fixture.fakes.boxes.calls.isEmpty(),
             qPrintable(fixture.fakes.boxes.errors().join(QLatin1Char('|'))));
    QVERIFY(editor->isVisible());
    QCOMPARE(editor->documentValues().kind, document.kind);
    // Compared in the form in which a project is saved, so one check covers the values that go
    // into the file.
    QCOMPARE(projectBytes(editor->documentValues()), projectBytes(viaOpen.form->documentValues()));
    QCOMPARE(fixture.program->record().FrameCount, viaOpen.record.FrameCount);
    QCOMPARE(fixture.form->windowTitle(), QStringLiteral("Ruvel Ready!"));
}

void StartupTest::projectFile_thatCannotBeOpened_leavesFreshEditor_data()
{
    QTest::addColumn<QByteArray>("bytes"); // empty: no such file
    // The test writes no file for empty bytes, so this row covers a path that does not exist.
    QTest::newRow("missing") << QByteArray();
    // A good sample with one line replaced by "abc", so that reading starts normally and fails on
    // the way.
    QTest::newRow("not a number where one belongs")
        << testing::crlf(testing::replaced(testing::imageLines, 6, QStringLiteral("abc")));
}

void StartupTest::projectFile_thatCannotBeOpened_leavesFreshEditor()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("clip.RIA"));
    if (!bytes.isEmpty())
        writeFile(file, bytes);
    Editor viaOpen;
    viaOpen.fakes.files.openAnswers.push_back(file);
    viaOpen.button("OpenBtn")->click();
    // Opening the same file by button must give exactly one error; its text is what the start-up
    // has to show as well.
    QCOMPARE(viaOpen.fakes.boxes.errors().size(), 1);

    Fixture fixture(nullptr, file);
    fixture.form->show();
    QTRY_COMPARE(fixture.fakes.boxes.errors(), viaOpen.fakes.boxes.errors());
    // The damaged window goes; the loading window gives a fresh, usable one in its place.
    QTRY_COMPARE(fixture.form->editors().size(), 2);
    QWidget *editor = fixture.form->currentEditor();
    QTRY_VERIFY(editor->isVisible());
    QVERIFY(!fixture.form->editors().first()->isVisible());
    // With no animation open, both New commands and Open are available, so the user can go on
    // working.
    for (const char *command : {"NewImageBtn", "NewTextBtn", "OpenBtn"})
        QVERIFY2(editor->findChild<QAbstractButton *>(QString::fromLatin1(command))->isEnabled(),
                 command);
    QCOMPARE(fieldText(editor, "AppletWidth"), QStringLiteral("150"));
    QCOMPARE(fixture.fakes.boxes.calls.size(), 1); // one box, nothing asked about the fresh one
}

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
