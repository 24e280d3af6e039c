/*
 * Drives the help window as a user would and checks what it shows. Each test writes small HTML
 * pages into a temporary directory, passes the path to HelpWindow::showHelp together with fake
 * message boxes, and then reads the viewer, the Back and Forward buttons or the recorded messages.
 * An open help window is shared between calls, so tests that open one close it again at the end. A
 * closed window is deleted later by the event loop, which is why the tests hold it in a QPointer.
 */
#include "common/ui/testing/FakeServices.h"
#include "editor/window/HelpWindow.h"
#include "tests/support/Controls.h"
#include "tests/support/TestFiles.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QToolButton>

using namespace ruvel;

namespace {

// Writes a file into `dir` and returns its path; an empty path when it could not be written.
QString writeHelp(const QTemporaryDir &dir, const QString &name, const QByteArray &content)
{
    const QString path = dir.filePath(name);
    return writeBytes(path, content) ? path : QString();
}

// Counts windows the user can see; one that is closed but not yet deleted is left out because it
// is no longer visible.
int visibleHelpWindows()
{
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (qobject_cast<HelpWindow *>(widget) && widget->isVisible())
            ++count;
    return count;
}

QTextBrowser *viewer(const HelpWindow *window)
{
    return control<QTextBrowser>(window, "HelpViewer");
}

// Clicks the link that shows `text`, as the user does.
void clickLink(QTextBrowser *pages, const QString &text)
{
    // find() returns a cursor that selects the text, or a null cursor when the page does not
    // contain it.
    QTextCursor link = pages->document()->find(text);
    QVERIFY(!link.isNull());
    // The found cursor stands at the end of the link. One character past its start lies inside the
    // text, so the click cannot fall beside the link.
    link.setPosition(link.selectionStart() + 1);
    // cursorRect is given in the coordinates of the viewport, so the click has to go there and not
    // to the browser itself.
    const QPoint at = pages->cursorRect(link).center();
    QTest::mouseClick(pages->viewport(), Qt::LeftButton, {}, at);
}

} // namespace

class HelpTest : public QObject
{
    Q_OBJECT

private slots:
    void showHelp_showsHtmlFileMaximized();
    void backAndForward_retraceTheLinksFollowed();
    void escape_closesTheWindow();
    void missingHelpFile_saysSoAndOpensNothing();
};

void HelpTest::showHelp_showsHtmlFileMaximized()
{
    QTemporaryDir dir;
    // The content is HTML although the name ends in .hlp, so the window cannot rely on the
    // extension to choose how to show it.
    const QString help = writeHelp(dir, "Ruvel.hlp",
                                   "<html><head><title>Ruvel Help Contents</title></head><body>"
                                   "<h1>Making an image animation</h1>"
                                   "<p>Press <b>New</b> and choose a directory.</p>"
                                   "<a href=\"text.html\">Text animations</a></body></html>");
    QVERIFY(!help.isEmpty());
    ui::testing::FakeMessageBoxes boxes;

    QPointer<HelpWindow> window = HelpWindow::showHelp(help, boxes);
    QVERIFY(window);
    QCOMPARE(window->objectName(), QStringLiteral("HelpWindow"));
    QVERIFY(window->isVisible());
    QVERIFY(window->isMaximized());
    QVERIFY(window->isWindow());
    // Taken from the page's title element. The page written later has none, and the caption then
    // falls back to "Ruvel Help".
    QCOMPARE(window->windowTitle(), QStringLiteral("Ruvel Help Contents"));
    // Shown as HTML, not as its source text.
    const QString shown = viewer(window)->toPlainText();
    QVERIFY2(shown.contains("Making an image animation"), qPrintable(shown));
    QVERIFY(!shown.contains("<h1>"));
    // Links are taken relative to the help file.
    QCOMPARE(viewer(window)->source(), QUrl::fromLocalFile(help));
    QVERIFY(boxes.calls.isEmpty());

    // Help again: the same window, brought back with the file as it is now.
    const QString changed =
        writeHelp(dir, "Ruvel.hlp", "<html><body><h1>Frames and sounds</h1></body></html>");
    QVERIFY(!changed.isEmpty());
    // Leaves the maximized state first; otherwise the check after the second call would pass even
    // if showHelp did not maximize again.
    window->showNormal();
    QCOMPARE(HelpWindow::showHelp(help, boxes), window.data());
    QVERIFY(window->isMaximized());
    QVERIFY(viewer(window)->toPlainText().contains("Frames and sounds"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Ruvel Help"));
    QCOMPARE(visibleHelpWindows(), 1);
    window->close();
}

void HelpTest::backAndForward_retraceTheLinksFollowed()
{
    QTemporaryDir dir;
    const QString help = writeHelp(dir, "Ruvel.hlp",
                                   "<html><body><h1>Contents</h1>"
                                   "<a href=\"frames.html\">Frames</a></body></html>");
    const QString frames =
        writeHelp(dir, "frames.html", "<html><body><h1>Frames and sounds</h1></body></html>");
    QVERIFY(!help.isEmpty() && !frames.isEmpty());
    ui::testing::FakeMessageBoxes boxes;
    QPointer<HelpWindow> window = HelpWindow::showHelp(help, boxes);
    QVERIFY(window);
    QTextBrowser *pages = viewer(window);
    auto *back = control<QToolButton>(window, "BackBtn");
    auto *forward = control<QToolButton>(window, "ForwardBtn");
    QCOMPARE(back->text(), QStringLiteral("&Back"));
    QCOMPARE(forward->text(), QStringLiteral("&Forward"));
    // The first page starts the history, so there is nothing to go to in either direction.
    QVERIFY(!back->isEnabled());
    QVERIFY(!forward->isEnabled());

    clickLink(pages, QStringLiteral("Frames"));
    QCOMPARE(pages->source(), QUrl::fromLocalFile(frames));
    QVERIFY(back->isEnabled());
    QVERIFY(!forward->isEnabled());

    QTest::mouseClick(back, Qt::LeftButton);
    QCOMPARE(pages->source(), QUrl::fromLocalFile(help));
    QVERIFY(pages->toPlainText().contains("Contents"));
    // Back at the first page, the two buttons have changed roles: only the page just left can be
    // reached.
    QVERIFY(!back->isEnabled());
    QVERIFY(forward->isEnabled());

    QTest::mouseClick(forward, Qt::LeftButton);
    QCOMPARE(pages->source(), QUrl::fromLocalFile(frames));
    QVERIFY(pages->toPlainText().contains("Frames and sounds"));
    QVERIFY(back->isEnabled());
    QVERIFY(!forward->isEnabled());
    QVERIFY(boxes.calls.isEmpty());
    window->close();
}

void HelpTest::escape_closesTheWindow()
{
    QTemporaryDir dir;
    const QString help = writeHelp(dir, "Ruvel.hlp", "<html><body><h1>Contents</h1></body></html>");
    QVERIFY(!help.isEmpty());
    ui::testing::FakeMessageBoxes boxes;
    QPointer<HelpWindow> window = HelpWindow::showHelp(help, boxes);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowActive(window));

    // Escape goes to the viewer, which covers the pages, so this also checks that the browser does
    // not keep the key from the window.
    QTest::keyClick(viewer(window), Qt::Key_Escape);
    // The window may be deleted already or only hidden, so the pointer is tested before it is
    // used.
    QVERIFY(!window || !window->isVisible());
    QTRY_VERIFY(window.isNull()); // a closed help window goes; Help makes a new one
    QCOMPARE(visibleHelpWindows(), 0);

    QPointer<HelpWindow> again = HelpWindow::showHelp(help, boxes);
    QVERIFY(again);
    QVERIFY(again->isVisible());
    again->close();
}

void HelpTest::missingHelpFile_saysSoAndOpensNothing()
{
    QTemporaryDir dir;
    const QString help = dir.filePath("Ruvel.hlp");
    ui::testing::FakeMessageBoxes boxes;
    // Compared with the count afterwards instead of zero, so a window left by another test does
    // not matter here.
    const int before = visibleHelpWindows();

    QCOMPARE(HelpWindow::showHelp(help, boxes), nullptr);
    QCOMPARE(boxes.messages(), QStringList{QStringLiteral("Ruvel cannot open its help file \"%1\".")
                                               .arg(QDir::toNativeSeparators(help))});
    QCOMPARE(visibleHelpWindows(), before);

    // A directory of that name is no help file either.
    QVERIFY(QDir(dir.path()).mkdir("Ruvel.hlp"));
    // The path now exists but cannot be read as a file, so a mere test for existence would not be
    // enough. The count of two shows that this call gave a message of its own.
    QCOMPARE(HelpWindow::showHelp(help, boxes), nullptr);
    QCOMPARE(boxes.messages().size(), 2);
}

QTEST_MAIN(HelpTest)
#include "tst_help.moc"
