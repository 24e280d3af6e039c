/*
 * Installs the finished build once into a temporary prefix and then examines that tree the way a
 * desktop, a package checker and a user would. initTestCase() fills prefix_, builds the MIME
 * database and points the XDG variables at it; the remaining test functions read that state, so it
 * has to succeed first. Programs are started through run(), which folds exit code and output into
 * a Result. The expected file list is assembled from a fixed part plus the build's macros for the
 * application id, icon sizes and the optional player.
 */
#include "common/platform/Locations.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QImageReader>
#include <QMimeDatabase>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

using namespace ruvel;

namespace {

// Names the desktop entry, metainfo, MIME package and icon files alike, so a changed id moves them
// together. The macro has to expand to a string literal, since QStringLiteral accepts nothing
// else.
const QString kAppId = QStringLiteral(RUVEL_APP_ID);

struct Result
{
    // Stays -1 when the program did not start, ran too long or crashed, so a comparison with an
    // expected exit code such as 0 or 2 fails without a separate check.
    int code = -1;
    QString out;
};

// Runs a program to its end; standard error is kept with the output.
Result run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    Result result;
    // The limit is in milliseconds, so a program gets 90 seconds. On this early return out stays
    // empty, and the QProcess destructor kills a program that is still running.
    if (!process.waitForFinished(90000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.code = process.exitCode();
    result.out = QString::fromLocal8Bit(process.readAll());
    return result;
}

// Every file and link below `root`, relative to it.
QStringList filesBelow(const QString &root)
{
    QStringList files;
    // System makes the iterator report links whose target is missing, which Files alone would
    // leave out. Directories are not reported, so an empty one goes unnoticed by layout().
    QDirIterator it(root, QDir::Files | QDir::System | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(root).relativeFilePath(it.next());
    // The iterator promises no order. expectedFiles() sorts in the same way, which lets the two
    // lists be compared element by element.
    files.sort();
    return files;
}

// Splits the comma-separated macro, so "16,32" gives "16" and "32". The pieces stay text because
// they go into paths; icons() turns them into numbers.
QStringList iconSizes()
{
    return QStringLiteral(RUVEL_ICON_SIZES).split(QLatin1Char(','));
}

// What an installation holds, file by file.
QStringList expectedFiles()
{
    // Paths are relative to the prefix and use forward slashes, as filesBelow() returns them.
    // Whatever the install rules add or drop has to be changed here too, or layout() fails.
    QStringList files = {
        "bin/Ruvel",
        "bin/ruvel-build",
        "bin/ruvel-viewer",
        "share/ruvel/RImageAnim.class",
        "share/ruvel/RTextAnim.class",
        "share/ruvel/RuvelViewer",
        "share/ruvel/RuvelViewer.class",
        "share/ruvel/RuvelPage.class",
        "share/ruvel/Ruvel.hlp",
        "share/ruvel/ReadMe.txt",
        "share/ruvel/Order.txt",
        "share/ruvel/Demo/RImageAnim.Html",
        "share/ruvel/Demo/RImageAnim-web.html",
        "share/ruvel/Demo/RTextAnim1.Html",
        "share/ruvel/Demo/RTextAnim1-web.html",
        "share/ruvel/Demo/RTextAnim2.Html",
        "share/ruvel/Demo/RTextAnim2-web.html",
        "share/ruvel/Demo/RTextAnim3.Html",
        "share/ruvel/Demo/RTextAnim3-web.html",
        "share/ruvel/Demo/RImageAnim.class",
        "share/ruvel/Demo/RTextAnim.class",
        "share/doc/ruvel/copyright",
        "share/doc/ruvel/changelog.gz",
        "share/man/man1/Ruvel.1.gz",
        "share/man/man1/ruvel-build.1.gz",
        "share/man/man1/ruvel-viewer.1.gz",
    };
    // An ordinary if, so the macro must always be defined with a value. The player is expected
    // twice: beside the classes and in the demo folder, whose pages load it from their own
    // directory.
    if (RUVEL_SHIPS_PLAYER)
        files << "share/ruvel/ruvel-player.js"
              << "share/ruvel/Demo/ruvel-player.js";
    // Ten pictures and ten sounds, numbered from 1, add twenty entries.
    for (int n = 1; n <= 10; ++n) {
        files << QStringLiteral("share/ruvel/Demo/Image/Image%1.gif").arg(n)
              << QStringLiteral("share/ruvel/Demo/Sound/Sound%1.au").arg(n);
    }
    files << "share/applications/" + kAppId + ".desktop"
          << "share/metainfo/" + kAppId + ".metainfo.xml"
          << "share/mime/packages/" + kAppId + ".xml"
          << "share/icons/hicolor/scalable/apps/" + kAppId + ".svg";
    // arg() replaces both %1 markers with the same text, so "48" becomes 48x48.
    for (const QString &size : iconSizes())
        files << QStringLiteral("share/icons/hicolor/%1x%1/apps/").arg(size) + kAppId + ".png";
    files.sort();
    return files;
}

} // namespace

// `cmake --install` into a temporary prefix, looked at as the desktop and a user would.
class InstallTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before the other functions and runs none of them if it fails.
    void initTestCase();
    void layout();
    void programsAreStartable();
    void validators_data();
    void validators();
    void desktopEntry();
    void icons();
    void mimeTypes_data();
    void mimeTypes();
    void installedProgramsFindTheirData();
    void installedPageBuild();
    void viewerLauncher();

private:
    // Owns everything the tests write and removes it at the end. The tests put their own files
    // beside the prefix, not inside it, so they cannot turn up in layout().
    QTemporaryDir dir_;
    QString prefix_;
};

void InstallTest::initTestCase()
{
    QVERIFY(dir_.isValid());
    prefix_ = dir_.path() + QStringLiteral("/prefix");
    const Result install = run(QStringLiteral(RUVEL_CMAKE),
                               {QStringLiteral("--install"), QStringLiteral(RUVEL_BUILD_DIR),
                                QStringLiteral("--prefix"), prefix_});
    QVERIFY2(install.code == 0, qPrintable(install.out));
    // The MIME database of the prefix, as a package's trigger makes it; the process reads it from
    // here on.
    const Result mime =
        run(QStringLiteral("update-mime-database"), {prefix_ + QStringLiteral("/share/mime")});
    QVERIFY2(mime.code == 0, qPrintable(mime.out));
    // Has to happen before the first QMimeDatabase lookup in this process. The prefix comes first,
    // and /usr/share stays in the list because the standard types such as text/plain are defined
    // there.
    qputenv("XDG_DATA_DIRS", (prefix_ + QStringLiteral("/share:/usr/share")).toLocal8Bit());
    // Points at a folder that was not created, which keeps MIME definitions in the home directory
    // of whoever runs the test out of the result.
    qputenv("XDG_DATA_HOME", (dir_.path() + QStringLiteral("/home-data")).toLocal8Bit());
}

// The comparison is exact, so an unexpected file fails just as a missing one does.
void InstallTest::layout()
{
    QStringList installed = filesBelow(prefix_);
    // What update-mime-database made is the database, not part of the installation.
    installed.removeIf([](const QString &file) {
        return file.startsWith(QLatin1String("share/mime/")) &&
               !file.startsWith(QLatin1String("share/mime/packages/"));
    });
    QCOMPARE(installed, expectedFiles());
}

void InstallTest::programsAreStartable()
{
    // The name is passed as the failure message, so the log tells which of the four programs lacks
    // its execute permission.
    for (const char *program : {"bin/Ruvel", "bin/ruvel-build", "bin/ruvel-viewer",
                                "share/ruvel/RuvelViewer"})
        QVERIFY2(QFileInfo(prefix_ + QLatin1Char('/') + QLatin1String(program)).isExecutable(),
                 program);
}

void InstallTest::validators_data()
{
    // Both checkers are looked up on the PATH. If one is not installed, run() returns -1 and the
    // row fails instead of being skipped.
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("desktop-file-validate")
        << "desktop-file-validate"
        << QStringList{prefix_ + "/share/applications/" + kAppId + ".desktop"};
    QTest::newRow("appstreamcli validate")
        << "appstreamcli"
        << QStringList{"validate", "--no-net",
                       prefix_ + "/share/metainfo/" + kAppId + ".metainfo.xml"};
}

// Both must pass without an error or a warning; what they only hint at is shown.
void InstallTest::validators()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    const Result result = run(program, arguments);
    // Printed before the checks, because the first failing check leaves the function and would
    // show just a single line.
    if (!result.out.trimmed().isEmpty())
        qInfo("%s says:\n%s", qPrintable(program), qPrintable(result.out.trimmed()));
    QCOMPARE(result.code, 0);
    // Exit code 0 is not enough, as a checker may print warnings and still succeed. Each line is
    // therefore searched for the words, and for the E: and W: prefixes.
    for (const QString &line : result.out.split(QLatin1Char('\n'))) {
        QVERIFY2(!line.contains(QLatin1String("error"), Qt::CaseInsensitive), qPrintable(line));
        QVERIFY2(!line.contains(QLatin1String("warning"), Qt::CaseInsensitive), qPrintable(line));
        QVERIFY2(!line.startsWith(QLatin1String("E:")) && !line.startsWith(QLatin1String("W:")),
                 qPrintable(line));
    }
}

void InstallTest::desktopEntry()
{
    QSettings entry(prefix_ + "/share/applications/" + kAppId + ".desktop", QSettings::IniFormat);
    entry.beginGroup(QStringLiteral("Desktop Entry"));
    QCOMPARE(entry.value("Type").toString(), QStringLiteral("Application"));
    QCOMPARE(entry.value("Name").toString(), QStringLiteral("Ruvel"));
    QCOMPARE(entry.value("Exec").toString(), QStringLiteral("Ruvel %f"));
    // An icon name, not a path: the desktop looks it up in the icon theme, where the installed
    // files carry the same id.
    QCOMPARE(entry.value("Icon").toString(), kAppId);
    // QSettings reads ';' as a list separator only in quoted values: compare the raw lines.
    const QByteArray text = readFile(prefix_ + "/share/applications/" + kAppId + ".desktop");
    // The line breaks on both sides make this match a complete line, so an extra or missing
    // category fails.
    QVERIFY(text.contains("\nCategories=Graphics;WebDevelopment;\n"));
    QVERIFY(text.contains(
        "\nMimeType=application/x-ruvel-image-animation;application/x-ruvel-text-animation;\n"));
}

void InstallTest::icons()
{
    for (const QString &size : iconSizes()) {
        QImageReader reader(prefix_ + QStringLiteral("/share/icons/hicolor/%1x%1/apps/").arg(size) +
                            kAppId + ".png");
        // The size comes from the file itself. A missing or unreadable file gives an invalid size,
        // which stops the test before a pixel is read.
        QCOMPARE(reader.size(), QSize(size.toInt(), size.toInt()));
        // A drawing, not an empty square: the centre of the tile is opaque.
        const QImage image = reader.read();
        QCOMPARE(qAlpha(image.pixel(image.width() / 2, image.height() / 2)), 255);
    }
    // The scalable icon is well-formed SVG of the drawing's size.
    const QByteArray svg =
        readFile(prefix_ + "/share/icons/hicolor/scalable/apps/" + kAppId + ".svg");
    QXmlStreamReader xml(svg);
    QVERIFY(xml.readNextStartElement());
    QCOMPARE(xml.name(), QStringLiteral("svg"));
    QCOMPARE(xml.attributes().value("viewBox"), QStringLiteral("0 0 64 64"));
    // Reading on to the end is what finds damage after the root element; atEnd() also becomes true
    // on an error, so the loop ends either way.
    while (!xml.atEnd())
        xml.readNext();
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
}

void InstallTest::mimeTypes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("types");
    const QByteArray project = "{DO NOT MODIFY THIS FILE MANUALLY}\r\n150\r\n100\r\n";
    const QStringList image{"application/x-ruvel-image-animation"};
    const QStringList text{"application/x-ruvel-text-animation"};
    QTest::newRow("clip.RIA") << "clip.RIA" << project << image;
    QTest::newRow("clip.ria") << "clip.ria" << project << image;
    QTest::newRow("clip.Ria") << "clip.Ria" << project << image;
    QTest::newRow("hello.RTA") << "hello.RTA" << project << text;
    QTest::newRow("hello.rta") << "hello.rta" << project << text;
    // The extension decides even when the first line is not Ruvel's.
    QTest::newRow("empty .RIA") << "empty.RIA" << QByteArray() << image;
    // Without an extension the first line still marks a Ruvel project (either kind).
    QTest::newRow("no extension") << "project" << project << image + text;
    // Shares its first 14 characters with the marker line and then differs, so a match on too
    // short a prefix would be caught.
    QTest::newRow("other text") << "notes" << QByteArray("{DO NOT MODIFY}\r\n")
                                << QStringList{"text/plain"};
}

void InstallTest::mimeTypes()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QStringList, types);
    const QString path = dir_.path() + QStringLiteral("/files/") + name;
    QDir().mkpath(QFileInfo(path).path());
    writeFile(path, content);
    // The default lookup uses the file name and, where that does not settle the type, the content,
    // which is why the file is really written.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path);
    QVERIFY2(types.contains(type.name()), qPrintable(type.name()));
}

// The installed programs find the classes, viewer and player in share/ruvel, as the editor's
// start-up and ruvel-build both ask platform::dataDirectory().
void InstallTest::installedProgramsFindTheirData()
{
    // The directory is passed with its closing separator, and the result is expected to end with
    // one too.
    const QString bin = QDir::toNativeSeparators(prefix_ + QStringLiteral("/bin/"));
    QCOMPARE(platform::dataDirectoryFor(bin),
             QDir::toNativeSeparators(prefix_ + QStringLiteral("/share/ruvel/")));
}

// ruvel-build from the installation builds the demo pictures into a new workspace with the
// installed applet class (and web player).
void InstallTest::installedPageBuild()
{
    const QString demo = prefix_ + QStringLiteral("/share/ruvel/Demo/");
    // Line order is the file format: 13 header lines, the last one the frame count, then five
    // lines per frame starting with the picture's path. Two frames make 13 + 2 * 5 = 23 lines,
    // each ended by CR LF.
    QStringList lines = {"{DO NOT MODIFY THIS FILE MANUALLY}",
                         "150",
                         "100",
                         "0",
                         "0",
                         "0",
                         "0",
                         "1",
                         "0",
                         "0",
                         "none",
                         "/nowhere/",
                         "2"};
    for (int n = 1; n <= 2; ++n)
        lines << demo + QStringLiteral("Image/Image%1.gif").arg(n) << "0"
              << "300"
              << "10"
              << "10";
    const QString project = dir_.path() + QStringLiteral("/demo.RIA");
    writeFile(project, (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLocal8Bit());
    const QString out = dir_.path() + QStringLiteral("/built");
    QStringList arguments{QStringLiteral("--out"), out, project};
    // Without a shipped player there is nothing to copy for the web page, so the program is asked
    // for the applet page alone.
    if (!RUVEL_SHIPS_PLAYER)
        arguments.prepend(QStringLiteral("--applet-only"));
    const Result result = run(prefix_ + QStringLiteral("/bin/ruvel-build"), arguments);
    QVERIFY2(result.code == 0, qPrintable(result.out));
    // The page's path must be the very first output. Because run() merges standard error, a
    // message printed ahead of it fails here too.
    QVERIFY(result.out.startsWith(
        QDir::toNativeSeparators(out + QStringLiteral("/RImageAnim.html\n"))));
    QCOMPARE(readFile(out + QStringLiteral("/RImageAnim.class")),
             readFile(prefix_ + QStringLiteral("/share/ruvel/RImageAnim.class")));
    QCOMPARE(readFile(out + QStringLiteral("/Image/Image2.gif")),
             readFile(demo + QStringLiteral("Image/Image2.gif")));
    if (RUVEL_SHIPS_PLAYER)
        QCOMPARE(readFile(out + QStringLiteral("/ruvel-player.js")),
                 readFile(prefix_ + QStringLiteral("/share/ruvel/ruvel-player.js")));
}

// bin/ruvel-viewer reaches the viewer in share/ruvel, also through a link to it from elsewhere:
// without a page the viewer answers with its usage.
void InstallTest::viewerLauncher()
{
    // Started through the link, the launcher sees a path outside the prefix, so it has to resolve
    // the link before it can locate share/ruvel.
    const QString link = dir_.path() + QStringLiteral("/ruvel-viewer-link");
    QVERIFY(QFile::link(prefix_ + QStringLiteral("/bin/ruvel-viewer"), link));
    for (const QString &launcher : {prefix_ + QStringLiteral("/bin/ruvel-viewer"), link}) {
        const Result result = run(launcher, {});
        // The exit code is checked together with the usage text, which shows that the viewer
        // itself was reached and answered.
        QCOMPARE(result.code, 2);
        QVERIFY2(result.out.startsWith(QLatin1String("usage: RuvelViewer")),
                 qPrintable(result.out));
    }
}

QTEST_GUILESS_MAIN(InstallTest)
#include "tst_install.moc"
