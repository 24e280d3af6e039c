// The editor's command line: which argument names the project file to open. Runs with a
// QApplication of its own, made from a command line as a user or the desktop types it.
#include "common/ui/Services.h"
#include "editor/window/RunEditor.h"

#include <QApplication>
#include <QTest>
#include <array>
#include <vector>

using namespace ruvel;

// Tests how arguments are read, both for the project file to open and for a display named by the
// user.
class CommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    void qtOptions_areNotTheFile();
    void displayNamedOnCommandLine_data();
    void displayNamedOnCommandLine();
    void projectFileArgument_data();
    void projectFileArgument();
};

void CommandLineTest::qtOptions_areNotTheFile()
{
    // QApplication took its own options out before the editor looks at the rest.
    QCOMPARE(QApplication::platformName(), QStringLiteral("offscreen"));
    // The expected path is the last entry of the line built in main(). Had "-platform" or "-style"
    // been left in the arguments, "offscreen" or "fusion" would be the first word that looks like
    // a file.
    QCOMPARE(ruvel::projectFileArgument(QApplication::arguments()),
             QStringLiteral("/home/me/My Clip.ria"));
}

void CommandLineTest::displayNamedOnCommandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("available");
    QTest::newRow("nothing") << QStringList{"Ruvel", "clip.RIA"} << false;
    QTest::newRow("-platform") << QStringList{"Ruvel", "-platform", "offscreen"} << true;
    QTest::newRow("--platform") << QStringList{"Ruvel", "--platform", "offscreen"} << true;
    QTest::newRow("-display") << QStringList{"Ruvel", "-display", ":1", "clip.RIA"} << true;
    // An option that comes last names no display, since its value is absent.
    QTest::newRow("an option without its value") << QStringList{"Ruvel", "-platform"} << false;
    QTest::newRow("a look-alike") << QStringList{"Ruvel", "-platformish", "x"} << false;
}

void CommandLineTest::displayNamedOnCommandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, available);
    // Without any display in the environment, only the command line can name one.
    const QByteArray saved[] = {qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY"),
                                qgetenv("QT_QPA_PLATFORM")};
    // All three variables must go: any of them could make a display look available on the machine
    // that runs the test.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        qunsetenv(name);
    // Owns the characters that argv points into, so it must stay alive and unchanged until
    // displayAvailable has returned.
    QList<QByteArray> bytes;
    std::vector<const char *> argv;
    for (const QString &argument : arguments)
        bytes << argument.toLocal8Bit();
    for (const QByteArray &argument : bytes)
        argv.push_back(argument.constData());
    // Both answers are taken before the environment is put back and compared after it. A failing
    // QCOMPARE returns at once and would otherwise leave the variables unset for the tests that
    // follow.
    const bool result = ui::displayAvailable(int(argv.size()), argv.data());
    const bool none = ui::displayAvailable();
    const char *names[] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
    for (int i = 0; i < 3; ++i)
        if (!saved[i].isEmpty())
            qputenv(names[i], saved[i]);
    QCOMPARE(result, available);
    QVERIFY(!none);
}

void CommandLineTest::projectFileArgument_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file");
    QTest::newRow("none") << QStringList{"Ruvel"} << QString();
    QTest::newRow("a file") << QStringList{"Ruvel", "clip.RIA"} << "clip.RIA";
    QTest::newRow("the first of two") << QStringList{"Ruvel", "a.RTA", "b.RTA"} << "a.RTA";
    // A word with a leading dash is passed over even when no one knows it; the search goes on with
    // the next word.
    QTest::newRow("an option of no one's") << QStringList{"Ruvel", "--fast", "a.rta"} << "a.rta";
    // After "--" a leading dash no longer marks an option, so such a file can still be opened.
    QTest::newRow("a name like an option, after --")
        << QStringList{"Ruvel", "--", "-odd.RIA"} << "-odd.RIA";
    QTest::newRow("nothing after --") << QStringList{"Ruvel", "--"} << QString();
}

void CommandLineTest::projectFileArgument()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);
    QCOMPARE(ruvel::projectFileArgument(arguments), file);
}

// Written by hand because two command lines are in play: the made-up one goes to QApplication, the
// real one to QTest, so options such as a test's name still work.
int main(int argc, char *argv[])
{
    // Qt's own options first, as the desktop's launchers may add them.
    std::array<char *, 6> line = {argv[0],
                                  const_cast<char *>("-platform"),
                                  const_cast<char *>("offscreen"),
                                  const_cast<char *>("-style"),
                                  const_cast<char *>("fusion"),
                                  const_cast<char *>("/home/me/My Clip.ria")};
    // QApplication keeps references to the count and the array and removes its own options from
    // them, so both must outlive it and cannot be constants.
    int count = int(line.size());
    QApplication app(count, line.data());
    CommandLineTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_commandline.moc"
