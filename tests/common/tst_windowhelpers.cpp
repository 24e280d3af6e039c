// The status-bar hints and the menu-key rule, each given to a plain window by one line.
#include "common/ui/MenuKeyPriority.h"
#include "common/ui/StatusBarHints.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTest>

using namespace ruvel;

namespace {

// A window laid out by hand: a background with a hint, a button with its own, a group with a
// hint around a label without one, an edit and a File menu with Exit on Ctrl+X.
struct Window
{
    // Declared first and held by value. The widgets below hang from the background, which becomes
    // the central widget, so the window deletes them all. The background has to stay above its
    // children in this list, because their initializers use it as parent.
    QMainWindow window;
    QWidget *background = new QWidget;
    QPushButton *button = new QPushButton(QStringLiteral("Go"), background);
    QGroupBox *group = new QGroupBox(QStringLiteral("Group"), background);
    QLabel *label = new QLabel(QStringLiteral("Label"), group);
    QLineEdit *edit = new QLineEdit(background);
    QAction *exit = nullptr;

    // Positions are set by hand so that the tests know what lies under a point. The label is
    // placed relative to the group, so its (20, 30) is (30, 80) on the background. The edit, the
    // label and the window itself get no hint.
    Window()
    {
        window.setCentralWidget(background);
        background->setStatusTip(QStringLiteral("Ready"));
        button->setStatusTip(QStringLiteral("Start it"));
        group->setStatusTip(QStringLiteral("About the group"));
        button->setGeometry(10, 10, 80, 30);
        group->setGeometry(10, 50, 200, 80);
        label->setGeometry(20, 30, 100, 20);
        edit->setGeometry(10, 140, 200, 24);
        exit =
            window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"));
        exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
        exit->setStatusTip(QStringLiteral("Exit the program."));
        // The first call creates the status bar.
        window.statusBar();
        window.resize(320, 240);
    }
    QString status() const { return window.statusBar()->currentMessage(); }
    // Keyboard focus needs an active window, so callers must check the result before they send
    // keys or pointer moves.
    bool showActive()
    {
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }
};

} // namespace

class WindowHelpersTest : public QObject
{
    Q_OBJECT

private slots:
    void hintsFollowPointer_data();
    void hintsFollowPointer();
    void menuHints_reachStatusBar();
    void hints_keepToTheirWindow();
    void menuKey_winsOverFocusedEdit_data();
    void menuKey_winsOverFocusedEdit();
};

void WindowHelpersTest::hintsFollowPointer_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("status");
    QTest::newRow("own hint") << "button"
                              << "Start it";
    // The label has no hint of its own, so the nearest parent that has one supplies it.
    QTest::newRow("the parent's hint") << "label"
                                       << "About the group";
    QTest::newRow("background") << "background"
                                << "Ready";
}

void WindowHelpersTest::hintsFollowPointer()
{
    QFETCH(QString, target);
    QFETCH(QString, status);
    Window w;
    // No other call follows the constructor, so creating the object must be enough to connect the
    // hints.
    new ui::StatusBarHints(&w.window, w.window.statusBar());
    QVERIFY(w.showActive());
    QWidget *widget = target == QLatin1String("button")  ? static_cast<QWidget *>(w.button)
                      : target == QLatin1String("label") ? static_cast<QWidget *>(w.label)
                                                         : w.background;
    // The middle of the background can be covered by the group, so a spot near the bottom right
    // corner is used, to the right of all the child widgets.
    const QPoint spot = widget == w.background ? w.background->rect().bottomRight() - QPoint(3, 3)
                                               : widget->rect().center();
    // Starting from a known hint shows that the next text comes from the move and is not left
    // over. The group's centre, (99, 39), lies on the label, which still gives the group's hint.
    QTest::mouseMove(w.group, w.group->rect().center());
    QCOMPARE(w.status(), QStringLiteral("About the group"));
    QTest::mouseMove(widget, spot);
    QCOMPARE(w.status(), status);
    // Out of the button onto the background: the background's hint again.
    QTest::mouseMove(w.button, w.button->rect().center());
    QTest::mouseMove(w.background, w.background->rect().bottomRight() - QPoint(3, 3));
    QCOMPARE(w.status(), QStringLiteral("Ready"));
}

// Status tip events are sent straight to the menu bar, as if an item were highlighted, so neither
// a shown window nor an open menu is needed. An empty tip clears the bar again.
void WindowHelpersTest::menuHints_reachStatusBar()
{
    Window w;
    auto *hints = new ui::StatusBarHints(&w.window, w.window.statusBar());
    QStatusTipEvent tip(QStringLiteral("Exit the program."));
    QCoreApplication::sendEvent(w.window.menuBar(), &tip);
    QCOMPARE(w.status(), QStringLiteral("Exit the program."));
    // The braces matter: with round brackets this line would declare a function instead of an
    // event.
    QStatusTipEvent none{QString()};
    QCoreApplication::sendEvent(w.window.menuBar(), &none);
    QVERIFY(w.status().isEmpty());

    // A widget's own tip event does not override what the pointer shows.
    hints->show(QStringLiteral("Ready"));
    QStatusTipEvent stray{QString()};
    // The edit has no hint, so its empty tip would wipe "Ready" if it were handled like one from
    // the menu bar.
    QCoreApplication::sendEvent(w.edit, &stray);
    QCOMPARE(w.status(), QStringLiteral("Ready"));
    QCOMPARE(hints->longHintOf(w.label), QStringLiteral("About the group"));
    // The search upwards finds nothing here: the menu bar is a child of the window, not of the
    // background that carries "Ready".
    QCOMPARE(hints->longHintOf(w.window.menuBar()), QString());
}

// Both helpers live in one application at the same time. A tip for the second window must not
// appear in the first, and a pointer entering the first must not change the second.
void WindowHelpersTest::hints_keepToTheirWindow()
{
    Window first;
    Window second;
    new ui::StatusBarHints(&first.window, first.window.statusBar());
    new ui::StatusBarHints(&second.window, second.window.statusBar());
    QStatusTipEvent tip(QStringLiteral("Exit the program."));
    QCoreApplication::sendEvent(second.window.menuBar(), &tip);
    QCOMPARE(second.status(), QStringLiteral("Exit the program."));
    QVERIFY(first.status().isEmpty());
    // This is a plain QEvent and not a QEnterEvent, so handling it must not depend on a pointer
    // position.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(first.button, &enter);
    QCOMPARE(first.status(), QStringLiteral("Start it"));
    QCOMPARE(second.status(), QStringLiteral("Exit the program."));
}

// The rule applies only while the menu item is enabled; otherwise the key stays with the edit.
void WindowHelpersTest::menuKey_winsOverFocusedEdit_data()
{
    QTest::addColumn<bool>("ruled");
    QTest::addColumn<bool>("exitEnabled");
    QTest::addColumn<bool>("exits");
    QTest::newRow("with the rule") << true << true << true;
    QTest::newRow("disabled item: the edit cuts") << true << false << false;
    QTest::newRow("without the rule: the edit cuts") << false << true << false;
}

// A focused QLineEdit claims Ctrl+X for cutting before the menu shortcut can act on it. With the
// rule in place Exit is triggered and the text stays; in the other rows the edit cuts and ends up
// empty.
void WindowHelpersTest::menuKey_winsOverFocusedEdit()
{
    QFETCH(bool, ruled);
    QFETCH(bool, exitEnabled);
    QFETCH(bool, exits);
    Window w;
    if (ruled)
        new ui::MenuKeyPriority(&w.window);
    w.exit->setEnabled(exitEnabled);
    // Nothing is connected to Exit, so triggering it is only counted here and the window stays
    // open.
    QSignalSpy triggered(w.exit, &QAction::triggered);
    QVERIFY(w.showActive());
    w.edit->setFocus();
    QTRY_VERIFY(w.edit->hasFocus());
    QTest::keyClicks(w.edit, QStringLiteral("a.gif"));
    // Without a selection a cut would remove nothing, and the text could not show which side got
    // the key.
    w.edit->selectAll();

    QTest::keyClick(w.edit, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(triggered.count(), exits ? 1 : 0);
    QCOMPARE(w.edit->text(), exits ? QStringLiteral("a.gif") : QString());

    // Keys no menu item owns still reach the edit.
    w.edit->setText(QStringLiteral("b.gif"));
    // Setting the text has cleared the selection, so the selected text below can only come from
    // this key.
    QTest::keyClick(w.edit, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(w.edit->selectedText(), QStringLiteral("b.gif"));
}

QTEST_MAIN(WindowHelpersTest)
#include "tst_windowhelpers.moc"
