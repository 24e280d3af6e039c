#include "common/ui/testing/FakeServices.h"
#include "editor/window/HelpWindow.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

using namespace ruvel;

namespace {

QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &content)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return QString();
    return path;
}

int visibleHelpWindows()
{
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (qobject_cast<HelpWindow *>(widget) && widget->isVisible())
            ++count;
    return count;
}

} // namespace

class HelpTest : public QObject
{
    Q_OBJECT

private slots:
    void showHelp_showsHtmlFileMaximized();
    void missingHelpFile_saysSoAndOpensNothing();
};

void HelpTest::showHelp_showsHtmlFileMaximized()
{
    QTemporaryDir dir;
    const QString help = writeFile(dir, "Ruvel.hlp",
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
    QCOMPARE(window->windowTitle(), QStringLiteral("Ruvel Help Contents"));
    // Shown as HTML, not as its source text.
    const QString shown = window->toPlainText();
    QVERIFY2(shown.contains("Making an image animation"), qPrintable(shown));
    QVERIFY(!shown.contains("<h1>"));
    // Links are taken relative to the help file.
    QCOMPARE(window->source(), QUrl::fromLocalFile(help));
    QVERIFY(boxes.calls.isEmpty());

    // Help again: the same window, brought back with the file as it is now.
    const QString changed =
        writeFile(dir, "Ruvel.hlp", "<html><body><h1>Frames and sounds</h1></body></html>");
    QVERIFY(!changed.isEmpty());
    window->showNormal();
    QCOMPARE(HelpWindow::showHelp(help, boxes), window.data());
    QVERIFY(window->isMaximized());
    QVERIFY(window->toPlainText().contains("Frames and sounds"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Ruvel Help"));
    QCOMPARE(visibleHelpWindows(), 1);
    window->close();
}

void HelpTest::missingHelpFile_saysSoAndOpensNothing()
{
    QTemporaryDir dir;
    const QString help = dir.filePath("Ruvel.hlp");
    ui::testing::FakeMessageBoxes boxes;
    const int before = visibleHelpWindows();

    QCOMPARE(HelpWindow::showHelp(help, boxes), nullptr);
    QCOMPARE(boxes.messages(), QStringList{QStringLiteral("Ruvel cannot open its help file \"%1\".")
                                               .arg(QDir::toNativeSeparators(help))});
    QCOMPARE(visibleHelpWindows(), before);

    // A directory of that name is no help file either.
    QVERIFY(QDir(dir.path()).mkdir("Ruvel.hlp"));
    QCOMPARE(HelpWindow::showHelp(help, boxes), nullptr);
    QCOMPARE(boxes.messages().size(), 2);
}

QTEST_MAIN(HelpTest)
#include "tst_help.moc"
