#include "common/Error.h"
#include "common/ui/testing/FakeServices.h"
#include "editor/window/TForm3.h"
#include "editor/window/TMainForm.h"
#include "tests/support/Controls.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>

using namespace ruvel;

namespace {

// What the user sees at the moment a pause starts.
struct Moment
{
    int milliseconds;
    QString repainted; // the window repainted before the pause
    QString caption;   // the loading window's caption
    bool labelVisible;
    qsizetype editors;
};

// Records each pause with the state of the loading window at that moment, and returns at once.
class MomentPause : public ui::Pause
{
public:
    void pause(QWidget *repaint, int milliseconds) override
    {
        moments.append({milliseconds, repaint ? repaint->objectName() : QString(),
                        form ? form->windowTitle() : QString(),
                        form && form->Label1->isVisibleTo(form),
                        form ? form->editors().size() : 0});
        if (during)
            during();
    }
    QList<int> durations() const
    {
        QList<int> list;
        for (const Moment &moment : moments)
            list << moment.milliseconds;
        return list;
    }

    TMainForm *form = nullptr;
    QList<Moment> moments;
    std::function<void()> during;
};

// Swallows the window system's activation reports, as a platform that never sends them.
class ActivationBlocker : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        return event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate;
    }
};

// The label's text fits inside the label, and the label inside the window, whatever face
// stands in for the one asked for.
void assertWholeLabelShown(const TMainForm &form)
{
    const QFontMetrics metrics(form.Label1->font());
    QVERIFY(metrics.horizontalAdvance(form.Label1->text()) <= form.Label1->width());
    QVERIFY(form.rect().contains(form.Label1->geometry()));
}

class Fixture
{
public:
    explicit Fixture(TForm3 *splash = nullptr)
    {
        services = fakes.services();
        services.pause = &pause;
        form = std::make_unique<TMainForm>([this] { return makeEditor(); }, services, splash);
        pause.form = form.get();
    }

    QWidget *makeEditor()
    {
        if (failNext) {
            failNext = false;
            throw Error(QStringLiteral("Cannot create the editor"));
        }
        auto *editor = new QWidget;
        editor->setObjectName(QStringLiteral("editor %1").arg(++created));
        editor->resize(200, 100);
        return editor;
    }

    // The state after the first editor window was created.
    void startEditing()
    {
        form->FormActivate();
        pause.moments.clear();
    }

    ui::testing::FakeServices fakes;
    ui::Services services;
    MomentPause pause;
    std::unique_ptr<TMainForm> form;
    int created = 0;
    bool failNext = false;
};

} // namespace

class StartupTest : public QObject
{
    Q_OBJECT

private slots:
    void startUp_splashThenLoadingWindowThenEditor_data();
    void startUp_splashThenLoadingWindowThenEditor();
    void firstActivation_createsEditorOnce();
    void minimizedEditor_comesBackMaximized();
    void activation_createsAnotherEditor_data();
    void activation_createsAnotherEditor();
    void editorClosed_updatesLabelAndCreatesFreshEditor();
    void editorClosed_activationReportedAsWell_createsOneEditor();
    void lateActivationReports_createNothing();
    void editorCreationFailure_isShownAndTriedAgain();
    void closingLoadingWindow_endsProgram();
};

void StartupTest::startUp_splashThenLoadingWindowThenEditor_data()
{
    QTest::addColumn<bool>("reported");
    QTest::newRow("activation reported") << true;
    QTest::newRow("activation never reported") << false;
}

void StartupTest::startUp_splashThenLoadingWindowThenEditor()
{
    QFETCH(bool, reported);
    auto *splash = new TForm3;
    QPointer<TForm3> splashAlive(splash);
    QVERIFY(splash->isVisible());
    QCOMPARE(splash->size(), QSize(187, 126));
    QCOMPARE(splash->windowTitle(), QStringLiteral("  "));
    QVERIFY(splash->windowFlags() & Qt::FramelessWindowHint);
    const QLabel *name = control<QLabel>(splash, "Label1");
    const QLabel *version = control<QLabel>(splash, "Label2");
    QCOMPARE(name->text(), QStringLiteral("Ruvel"));
    QVERIFY(name->font().bold());
    QCOMPARE(version->text(), QStringLiteral("Version: 2.15"));
    QCOMPARE(version->font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(version->font().pointSize(), 8);

    Fixture fixture(splash);
    TMainForm &form = *fixture.form;
    // The splash was shown for 2000 ms, repainted first, and is gone.
    QCOMPARE(fixture.pause.durations(), QList<int>{2000});
    QCOMPARE(fixture.pause.moments.first().repainted, QStringLiteral("TForm3"));
    QVERIFY(splashAlive.isNull());
    QVERIFY(!form.FirstActivationDone);
    QVERIFY(!form.isVisible());
    QVERIFY(form.editors().isEmpty());

    QCOMPARE(form.windowTitle(), QStringLiteral("Ruvel -  Wait!"));
    QCOMPARE(form.Label1->text(), QStringLiteral("Loading  Enviornment"));
    QCOMPARE(form.Label1->font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(form.Label1->font().pointSize(), 18);
    QCOMPARE(form.Label1->palette().color(QPalette::WindowText), QColor(Qt::white));
    QCOMPARE(form.palette().color(QPalette::Window), QColor(0, 128, 128));
    QCOMPARE(form.Label1->pos(), QPoint(32, 16));
    QVERIFY(form.Label1->width() >= 233 && form.Label1->height() >= 29);
    QVERIFY(form.size().expandedTo(QSize(319, 68)) == form.size());
    assertWholeLabelShown(form);
    QVERIFY(!(form.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));

    // The event loop shows the loading window; it reaches its editor window whether or not
    // the window system reports the activation.
    ActivationBlocker blocker;
    if (!reported)
        form.installEventFilter(&blocker);
    form.show();
    QTRY_COMPARE(form.editors().size(), 1);
    QCOMPARE(fixture.pause.durations(), (QList<int>{2000, 500}));
    const Moment &wait = fixture.pause.moments.at(1);
    QCOMPARE(wait.caption, QStringLiteral("Ruvel -  Wait!"));
    QCOMPARE(wait.repainted, QStringLiteral("TMainForm"));
    QCOMPARE(wait.editors, 0);
    QVERIFY(wait.labelVisible);

    QVERIFY(form.FirstActivationDone);
    QVERIFY(!form.activationPending());
    QVERIFY(form.currentEditor()->isVisible());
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
    editor->showMinimized();
    form.showNormal();

    bool editorMinimizedAt300 = false;
    fixture.pause.during = [&] {
        if (fixture.pause.moments.last().milliseconds == 300)
            editorMinimizedAt300 = editor->isMinimized() && form.isMinimized();
    };
    form.FormActivate();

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
    QCOMPARE(form.editors().size(), 1);
    QVERIFY(form.isMinimized());
    QCOMPARE(form.windowTitle(), QStringLiteral("Ruvel Ready!"));
}

void StartupTest::activation_createsAnotherEditor_data()
{
    QTest::addColumn<int>("state"); // what happened to the first editor
    QTest::newRow("open") << 0;
    QTest::newRow("maximized") << 1;
    QTest::newRow("closed, so hidden") << 2;
}

void StartupTest::activation_createsAnotherEditor()
{
    QFETCH(int, state);
    Fixture fixture;
    TMainForm &form = *fixture.form;
    fixture.startEditing();
    QWidget *first = form.currentEditor();
    if (state == 1)
        first->showMaximized();
    if (state == 2)
        first->hide();
    form.showNormal();

    form.FormActivate();
    QCOMPARE(fixture.pause.durations(), QList<int>{500});
    QCOMPARE(fixture.pause.moments.first().caption, QStringLiteral("Ruvel -  Wait!"));
    QCOMPARE(fixture.pause.moments.first().editors, 1);
    QCOMPARE(form.editors().size(), 2);
    QWidget *second = form.currentEditor();
    QVERIFY(second != first);
    QVERIFY(second->isVisible());
    QCOMPARE(first->isVisible(), state != 2);
    QVERIFY(form.isMinimized());
    QCOMPARE(form.windowTitle(), QStringLiteral("Ruvel Ready!"));
}

void StartupTest::editorClosed_updatesLabelAndCreatesFreshEditor()
{
    Fixture fixture;
    TMainForm &form = *fixture.form;
    fixture.startEditing();
    QWidget *first = form.currentEditor();

    // The editor's close step, then the editor hides itself.
    form.editorClosed();
    first->hide();
    QCOMPARE(form.Label1->text(), QStringLiteral("Updating Enviornment"));
    QCOMPARE(form.Label1->font().family(), QStringLiteral("Ms Sans Serif"));
    QCOMPARE(form.Label1->font().pointSize(), 18);
    QCOMPARE(form.Label1->palette().color(QPalette::WindowText), QColor(Qt::white));
    QVERIFY(!form.isMinimized());
    QVERIFY(form.isVisible());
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
    QVERIFY(form.isMinimized());
    QCOMPARE(form.windowTitle(), QStringLiteral("Ruvel Ready!"));
    // Nothing sets the label back.
    QCOMPARE(form.Label1->text(), QStringLiteral("Updating Enviornment"));
    assertWholeLabelShown(form);
}

void StartupTest::editorClosed_activationReportedAsWell_createsOneEditor()
{
    Fixture fixture;
    TMainForm &form = *fixture.form;
    fixture.startEditing();
    form.editorClosed();
    form.currentEditor()->hide();
    // The window system reports the activation before the program's own step runs.
    form.FormActivate();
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
    QCoreApplication::sendEvent(&form, &activate);
    QEvent deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(&form, &deactivate);
    QCoreApplication::sendPostedEvents(&form);
    QCOMPARE(form.editors().size(), 1);
    QVERIFY(fixture.pause.moments.isEmpty());
}

void StartupTest::editorCreationFailure_isShownAndTriedAgain()
{
    Fixture fixture;
    TMainForm &form = *fixture.form;
    fixture.failNext = true;
    form.FormActivate();
    QCOMPARE(fixture.fakes.boxes.errors(), QStringList{"Cannot create the editor."});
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
    QTimer::singleShot(0, &form, [&] { form.close(); });
    // A program that does not end fails the test instead of hanging it.
    QTimer rescue;
    rescue.setSingleShot(true);
    connect(&rescue, &QTimer::timeout, this, [] { QCoreApplication::exit(1); });
    rescue.start(5000);
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!fixture.fakes.boxes.calls.size());
}

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
