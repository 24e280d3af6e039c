/*
 * Checks the page build command by its exit code, its two output streams and the files it leaves.
 * Each test creates its own World, a temporary directory with applet classes, a player and media,
 * writes project files into it and runs the command, in most tests in process through
 * World::run(). One test compares the result with the editor's own build, and the last one starts
 * the real program. The current directory belongs to the whole process, so the tests that use
 * relative paths set it themselves.
 */
#include "cli/PageBuildCommand.h"
#include "editor/page/AppletPage.h"
#include "editor/project/ProjectFile.h"
#include "editor/project/ProjectWriter.h"
#include "editor/workspace/NewWorkspace.h"
#include "tests/support/TestFiles.h"
#include "tests/window/tst_form1_fixture.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

using namespace ruvel;

namespace {

// The contents differ from each other, so a comparison also tells which file was copied.
const QByteArray kImageClass = "image applet class";
const QByteArray kTextClass = "text applet class";
const QByteArray kPlayer = "web player";

// What one run of the command gave.
struct Run
{
    int code = -1;
    QString out;
    QString err;
};

// A sandbox: the shipped files, the user's media and places for project files and workspaces.
struct World
{
    // Members are initialised in this order: root needs dir, and data and media need root. The
    // directory is deleted with the World, which must therefore outlive the use of every path
    // taken from it.
    QTemporaryDir dir;
    QString root = dir.path() + QLatin1Char('/');
    QString data = root + QStringLiteral("data/");
    QString media = root + QStringLiteral("media/");

    World()
    {
        QDir().mkpath(data);
        QDir().mkpath(media);
        writeFile(data + QStringLiteral("RImageAnim.class"), kImageClass);
        writeFile(data + QStringLiteral("RTextAnim.class"), kTextClass);
        writeFile(data + kPlayerFileName, kPlayer);
        // Each file holds its own name, so a staged copy such as Image3.jpg can be traced to
        // c.jpg. gone.gif must stay out of the list: brokenFileAmongGoodOnes() needs it missing.
        for (const char *name : {"a.gif", "b.gif", "c.jpg", "back.gif", "a.au", "c.au", "t.au"})
            writeFile(media + QLatin1String(name), QByteArray("bytes of ") + name);
    }

    // A workspace set up as the output directory dialog sets it up.
    QString workspace(const QString &name, AnimationKind kind) const
    {
        const QString path = root + name;
        QDir().mkpath(path);
        prepareWorkspace(path, kind, data);
        // The slash is part of the result, as callers append file names directly.
        return path + QLatin1Char('/');
    }

    // An image animation of three frames with sounds, a background image and both colours.
    DocumentValues imageDocument(const QString &workspace) const
    {
        DocumentValues v;
        v.kind = AnimationKind::Image;
        v.userDirectory = workspace;
        v.pageBackColor = 16711680;
        v.pageColorText = pageColorText(16711680);
        v.pageBackImage = media + QStringLiteral("back.gif");
        v.appletWidth = QStringLiteral("200");
        v.alignment = QStringLiteral("absmiddle");
        v.alignmentIndex = 2;
        v.appletBackColor = 255;
        v.appletColorText = appletColorText(255);
        v.duration = DurationChoice::Repeat;
        v.repeatTime = QStringLiteral("5");
        // The address contains an ampersand and double quotes, which have a meaning in HTML.
        v.url = QStringLiteral("http://example.com/next.html?a=1&b=\"2\"");
        // The second frame has no sound, so buildsIntoRecordedWorkspace() can expect Sound3.au
        // without a Sound2.au: files are numbered by frame, not by sound.
        v.frames = {{media + QStringLiteral("a.gif"), media + QStringLiteral("a.au"),
                     QStringLiteral("300"), QStringLiteral("10"), QStringLiteral("20")},
                    {media + QStringLiteral("b.gif"), QString(), QStringLiteral("150"),
                     QStringLiteral("30"), QStringLiteral("40")},
                    {media + QStringLiteral("c.jpg"), media + QStringLiteral("c.au"),
                     QStringLiteral("100"), QStringLiteral("0"), QStringLiteral("0")}};
        return v;
    }

    // A text animation with music, a style, a colour model and one bounce.
    DocumentValues textDocument(const QString &workspace) const
    {
        DocumentValues v;
        v.kind = AnimationKind::Text;
        v.userDirectory = workspace;
        v.duration = DurationChoice::Stop;
        v.stopTime = QStringLiteral("30");
        // The text mixes letters outside ASCII with angle brackets, an ampersand and quotes, which
        // have a meaning in HTML.
        v.text = QStringLiteral("Grüße <Ruvel> & \"friends\"");
        v.textSoundFile = media + QStringLiteral("t.au");
        v.fontName = QStringLiteral("Arial");
        v.fontSize = 24;
        v.fontColor = 32768;
        v.fontStyle = QStringLiteral("Italic");
        v.multiColor = QStringLiteral("Model 2");
        v.charWidth = QStringLiteral("12");
        v.textDelay = QStringLiteral("80");
        v.etv = false;
        return v;
    }

    QString project(const QString &name, const DocumentValues &values) const
    {
        // The extension in the name must fit the kind of the values, since the command chooses the
        // kind by extension.
        const QString path = root + name;
        writeProjectFile(path, values);
        return path;
    }

    Run run(const QStringList &arguments) const
    {
        Run result;
        QTextStream out(&result.out);
        QTextStream err(&result.err);
        result.code = cli::runPageBuild(arguments, data, out, err);
        // The streams buffer what is written, so without a flush the end of the text could be
        // missing from the result.
        out.flush();
        err.flush();
        return result;
    }
};

DocumentValues document(const World &w, bool image, const QString &workspace)
{
    return image ? w.imageDocument(workspace) : w.textDocument(workspace);
}

QString pageName(bool image)
{
    return image ? QStringLiteral("RImageAnim.html") : QStringLiteral("RTextAnim.html");
}

QString webPageName(bool image)
{
    return image ? QStringLiteral("RImageAnim-web.html") : QStringLiteral("RTextAnim-web.html");
}

// The lines the command prints for the pages of a workspace.
QStringList pagesIn(const QString &workspace, bool image, bool webPage = true)
{
    // The applet page comes first and the web page second, the order in which the command prints
    // them.
    QStringList pages{QDir::toNativeSeparators(workspace + pageName(image))};
    if (webPage)
        pages << QDir::toNativeSeparators(workspace + webPageName(image));
    return pages;
}

// Every file below `directory` with its bytes, by relative path.
QMap<QString, QByteArray> tree(const QString &directory)
{
    // Relative paths as keys let trees in two places compare equal. Only files are recorded: an
    // empty directory is not seen, and a directory that does not exist gives an empty map.
    QMap<QString, QByteArray> files;
    QDirIterator it(directory, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(directory).relativeFilePath(path), readFile(path));
    }
    return files;
}

// The two kinds, as a table's rows.
void kinds()
{
    QTest::addColumn<bool>("image");
    QTest::newRow("image animation") << true;
    QTest::newRow("text animation") << false;
}

QStringList lines(const QString &text)
{
    // Text that ends in a newline gives no empty last entry, so one line of output yields a list
    // of one.
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

// Qt Test runs each private slot as a test; a slot whose name ends in _data fills the rows for the
// slot without that ending, which then runs once per row.
class PageBuildTest : public QObject
{
    Q_OBJECT

private slots:
    void buildsIntoRecordedWorkspace_data();
    void buildsIntoRecordedWorkspace();
    void sameBytesAsEditor_data();
    void sameBytesAsEditor();
    void outDirectoryIsSetUp_data();
    void outDirectoryIsSetUp();
    void appletOnly_data();
    void appletOnly();
    void brokenFileAmongGoodOnes();
    void refusedFrameFailsTheFile();
    void usage_data();
    void usage();
    void programFromMedium();
};

void PageBuildTest::buildsIntoRecordedWorkspace_data()
{
    QTest::addColumn<bool>("image");
    QTest::addColumn<QString>("name");
    QTest::newRow("image animation") << true << "anim.RIA";
    QTest::newRow("text animation") << false << "anim.RTA";
    // Names from a command line are matched in any letter case, as Ruvel FILE matches them.
    QTest::newRow("lower-case .ria") << true << "anim.ria";
    QTest::newRow("mixed-case .Rta") << false << "anim.Rta";
}

// Without --out the pages go to the directory recorded in the project file, here the workspace
// just set up.
void PageBuildTest::buildsIntoRecordedWorkspace()
{
    QFETCH(bool, image);
    QFETCH(QString, name);
    World w;
    const QString ws =
        w.workspace(QStringLiteral("anim"), image ? AnimationKind::Image : AnimationKind::Text);
    const QString file = w.project(name, document(w, image, ws));
    const Run run = w.run({file});
    QCOMPARE(run.err, QString());
    QCOMPARE(run.code, cli::kAllBuilt);
    QCOMPARE(lines(run.out), pagesIn(ws, image));
    // The two pages are told apart by their first line, and both end it with CR LF.
    QVERIFY(readFile(ws + pageName(image)).startsWith("<html>\r\n"));
    QVERIFY(readFile(ws + webPageName(image)).startsWith("<!DOCTYPE html>\r\n"));
    QCOMPARE(readFile(ws + kPlayerFileName), kPlayer);
    if (image) {
        QCOMPARE(readFile(ws + QStringLiteral("Image/Image3.jpg")), QByteArray("bytes of c.jpg"));
        QCOMPARE(readFile(ws + QStringLiteral("Sound/Sound3.au")), QByteArray("bytes of c.au"));
        QVERIFY(!QFileInfo::exists(ws + QStringLiteral("Sound/Sound2.au")));
    } else {
        QCOMPARE(readFile(ws + QStringLiteral("Music.au")), QByteArray("bytes of t.au"));
    }
}

void PageBuildTest::sameBytesAsEditor_data()
{
    kinds();
}

// One saved document read by the editor window and built as its preview does, and built by the
// command: the workspaces hold the same files with the same bytes.
void PageBuildTest::sameBytesAsEditor()
{
    QFETCH(bool, image);
    World w;
    const AnimationKind kind = image ? AnimationKind::Image : AnimationKind::Text;
    // The recorded directory is not created here; each build is pointed to a directory of its own
    // instead.
    const QString file =
        w.project(image ? QStringLiteral("saved.RIA") : QStringLiteral("saved.RTA"),
                  document(w, image, w.root + QStringLiteral("elsewhere/")));

    Editor editor;
    openProjectFile(file, *editor.form);
    DocumentValues values = editor.form->documentValues();
    QCOMPARE(values.kind, kind);
    // The editor's workspace replaces the recorded one before the build, as --out does for the
    // command.
    values.userDirectory = w.workspace(QStringLiteral("editor"), kind);
    qint32 staged = 0;
    QString htmlFileText;
    BuildAppletPage(values, staged, htmlFileText, PageBuildOptions{w.data + kPlayerFileName, true});

    const QString out = w.root + QStringLiteral("command");
    const Run run = w.run({QStringLiteral("--out"), out, file});
    QCOMPARE(run.err, QString());
    QCOMPARE(run.code, cli::kAllBuilt);

    const QMap<QString, QByteArray> built = tree(out);
    // These two checks keep the comparison from passing on two empty trees.
    QVERIFY(built.contains(pageName(image)));
    QVERIFY(built.contains(webPageName(image)));
    QCOMPARE(built, tree(values.userDirectory));
}

void PageBuildTest::outDirectoryIsSetUp_data()
{
    kinds();
}

void PageBuildTest::outDirectoryIsSetUp()
{
    QFETCH(bool, image);
    World w;
    // Kind None leaves this workspace without files, so any file found in it later would come from
    // the command.
    const QString recorded = w.workspace(QStringLiteral("recorded"), AnimationKind::None);
    const DocumentValues values = document(w, image, recorded);
    const QString file =
        w.project(image ? QStringLiteral("a.RIA") : QStringLiteral("a.RTA"), values);
    // A directory that does not exist yet, two levels deep, given relative to the current one.
    QDir::setCurrent(w.root);
    const Run run = w.run({QStringLiteral("--out"), QStringLiteral("site/anim"), file});
    QCOMPARE(run.err, QString());
    QCOMPARE(run.code, cli::kAllBuilt);

    const QString out = w.root + QStringLiteral("site/anim/");
    QCOMPARE(lines(run.out), pagesIn(out, image));
    QCOMPARE(readFile(out + kPlayerFileName), kPlayer);
    QCOMPARE(readFile(out + (image ? QStringLiteral("RImageAnim.class")
                                   : QStringLiteral("RTextAnim.class"))),
             image ? kImageClass : kTextClass);
    // The Sound directory belongs to image animations only, and only the class of the file's own
    // kind is copied.
    QCOMPARE(QFileInfo(out + QStringLiteral("Sound")).isDir(), image);
    QVERIFY(!QFileInfo::exists(
        out + (image ? QStringLiteral("RTextAnim.class") : QStringLiteral("RImageAnim.class"))));
    // The workspace recorded in the file is left alone, and so is the file.
    QCOMPARE(tree(recorded), (QMap<QString, QByteArray>()));
    // Building elsewhere must not rewrite the project file with the new directory.
    QCOMPARE(readFile(file), projectBytes(values));
}

void PageBuildTest::appletOnly_data()
{
    kinds();
}

void PageBuildTest::appletOnly()
{
    QFETCH(bool, image);
    World w;
    // No workspace is recorded, so --out is the only place to build in.
    const QString file = w.project(image ? QStringLiteral("a.RIA") : QStringLiteral("a.RTA"),
                                   document(w, image, QString()));
    const QString out = w.root + QStringLiteral("out/");
    // The options follow the file, and --out takes its directory after an equals sign; other tests
    // pass it as the next argument.
    const Run run = w.run({file, QStringLiteral("--applet-only"), QStringLiteral("--out=") + out});
    QCOMPARE(run.err, QString());
    QCOMPARE(run.code, cli::kAllBuilt);
    QCOMPARE(lines(run.out), pagesIn(out, image, false));
    QVERIFY(QFileInfo(out + pageName(image)).isFile());
    QVERIFY(!QFileInfo::exists(out + webPageName(image)));
    // With no web page built, the player is not copied either.
    QVERIFY(!QFileInfo::exists(out + kPlayerFileName));
}

void PageBuildTest::brokenFileAmongGoodOnes()
{
    World w;
    const QString imageWs = w.workspace(QStringLiteral("image"), AnimationKind::Image);
    const QString textWs = w.workspace(QStringLiteral("text"), AnimationKind::Text);
    const QString good1 = w.project(QStringLiteral("good.RIA"), w.imageDocument(imageWs));
    const QString good2 = w.project(QStringLiteral("good.RTA"), w.textDocument(textWs));
    // Line 6, the alignment, is not a number.
    QByteArray bytes = projectBytes(w.imageDocument(imageWs));
    // Splitting at CR LF makes index 5 the sixth line, the number the message must name.
    QStringList fileLines = QString::fromLocal8Bit(bytes).split(QStringLiteral("\r\n"));
    fileLines[5] = QStringLiteral("middle");
    const QString broken = w.root + QStringLiteral("broken.RIA");
    writeFile(broken, fileLines.join(QStringLiteral("\r\n")).toLocal8Bit());
    const QString missing = w.root + QStringLiteral("missing.RTA");
    // A frame's image that is gone fails when the page build stages it.
    DocumentValues gone =
        w.imageDocument(w.workspace(QStringLiteral("gone"), AnimationKind::Image));
    gone.frames[1].image = w.media + QStringLiteral("gone.gif");
    const QString goneFile = w.project(QStringLiteral("gone.RIA"), gone);

    // Open reads only the head of a file whose extension is neither .RIA nor .RTA.
    const QString other = w.root + QStringLiteral("anim.txt");
    // This is a copy of a good file, so only its extension can make it fail.
    QVERIFY(QFile::copy(good1, other));

    // A good file stands first and another last, so the pages of good2 prove that the four
    // failures between them do not stop the run.
    const Run run = w.run({good1, broken, missing, goneFile, other, good2});
    QCOMPARE(run.code, cli::kSomeFailed);
    QCOMPARE(lines(run.out), pagesIn(imageWs, true) + pagesIn(textWs, false));
    QCOMPARE(lines(run.err),
             (QStringList{
                 // The reader's message names the file and its line, as the editor shows it; a
                 // message that names the file is not given the file name a second time.
                 QStringLiteral("ruvel-build: %1, line 6: 'middle' is not a valid integer value.")
                     .arg(broken),
                 QStringLiteral("ruvel-build: Can not read the project file \"%1\": No such "
                                "file or directory.")
                     .arg(QDir::toNativeSeparators(missing)),
                 QStringLiteral("ruvel-build: %1: Cannot open file %2gone.gif.")
                     .arg(goneFile, QDir::toNativeSeparators(w.media)),
                 QStringLiteral("ruvel-build: %1: The extension \".txt\" names no kind of "
                                "animation: Ruvel reads .RIA files as image animations and .RTA "
                                "files as text animations.")
                     .arg(other),
             }));
}

// The editor shows Next's refusal and goes on without the frame; the command does not build a
// page that lacks one of the file's frames.
void PageBuildTest::refusedFrameFailsTheFile()
{
    World w;
    const QString ws = w.workspace(QStringLiteral("anim"), AnimationKind::Image);
    DocumentValues values = w.imageDocument(ws);
    // The third frame keeps its sound and numbers and lacks only the image, so it is not an empty
    // frame that could be passed over.
    values.frames[2].image.clear();
    const QString file = w.project(QStringLiteral("anim.RIA"), values);
    const Run run = w.run({file});
    QCOMPARE(run.code, cli::kSomeFailed);
    // The refused frame leaves no partial result: no page is reported here, and none exists in the
    // workspace below.
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err, QStringLiteral("ruvel-build: %1: You must set current image file path "
                                     "before going to next image.\n")
                          .arg(file));
    QVERIFY(!QFileInfo::exists(ws + QStringLiteral("RImageAnim.html")));
}

void PageBuildTest::usage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("firstErrorLine");
    QTest::newRow("no arguments") << QStringList{} << cli::kUsageError
                                  << "ruvel-build: no project file given";
    QTest::newRow("options only") << QStringList{"--applet-only"} << cli::kUsageError
                                  << "ruvel-build: no project file given";
    // Here --out is the last argument and has nothing after it; the next row gives it an empty
    // directory. Both end in the same message.
    QTest::newRow("--out without its directory")
        << QStringList{"FILE.RIA", "--out"} << cli::kUsageError
        << "ruvel-build: --out needs a directory";
    QTest::newRow("--out= empty") << QStringList{"--out=", "FILE.RIA"} << cli::kUsageError
                                  << "ruvel-build: --out needs a directory";
    QTest::newRow("unknown option after a file")
        << QStringList{"FILE.RIA", "--fast"} << cli::kUsageError
        << "ruvel-build: unknown option --fast";
    QTest::newRow("unknown short option")
        << QStringList{"-x", "FILE.RIA"} << cli::kUsageError << "ruvel-build: unknown option -x";
    QTest::newRow("help wins") << QStringList{"FILE.RIA", "--help", "--fast"} << cli::kAllBuilt
                               << QString();
    QTest::newRow("-h") << QStringList{"-h"} << cli::kAllBuilt << QString();
}

void PageBuildTest::usage()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QFETCH(QString, firstErrorLine);
    World w;
    const QString ws = w.workspace(QStringLiteral("anim"), AnimationKind::Image);
    // The file is valid and lies in the current directory under the name the rows use, so the
    // command line alone keeps its page from being built.
    const QString file = w.project(QStringLiteral("FILE.RIA"), w.imageDocument(ws));
    QDir::setCurrent(w.root);
    const Run run = w.run(arguments);
    QCOMPARE(run.code, code);
    // Nothing is built when the command line is wrong or asks for help.
    QVERIFY(!QFileInfo::exists(ws + QStringLiteral("RImageAnim.html")));
    // A wrong command line writes two lines to the error stream and nothing to the output; a
    // request for help does the reverse, with the usage text as the output.
    if (code == cli::kUsageError) {
        QCOMPARE(run.out, QString());
        QCOMPARE(lines(run.err),
                 (QStringList{firstErrorLine, "Try 'ruvel-build --help' for more information."}));
    } else {
        QCOMPARE(run.err, QString());
        QCOMPARE(run.out, cli::usageText());
        QVERIFY(run.out.startsWith(
            QStringLiteral("Usage: ruvel-build [--out DIR] [--applet-only] FILE...\n")));
    }
}

// The program as a shell runs it, finding the applet classes beside itself in the medium.
// (The whole build, web page and player included, is run from an installation in the
// packaging tests.)
void PageBuildTest::programFromMedium()
{
    World w;
    const QString file = w.project(QStringLiteral("anim.RTA"), w.textDocument(QString()));
    const QString out = w.root + QStringLiteral("out");
    QProcess process;
    // With one good file and one missing file, the run prints a page, reports an error and ends
    // with kSomeFailed.
    process.start(QStringLiteral(RUVEL_BUILD_PROGRAM),
                  {QStringLiteral("--applet-only"), QStringLiteral("--out"), out, file,
                   w.root + QStringLiteral("none.RIA")});
    QVERIFY(process.waitForFinished(30000));
    // The exit code has a meaning only after a normal exit, so the status is checked first.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), cli::kSomeFailed);
    QCOMPARE(QString::fromLocal8Bit(process.readAllStandardOutput()),
             pagesIn(out + QLatin1Char('/'), false, false).join(QLatin1Char('\n')) +
                 QLatin1Char('\n'));
    // Only the start is compared; the reason that follows the file name is left open.
    QVERIFY(
        QString::fromLocal8Bit(process.readAllStandardError())
            .startsWith(QStringLiteral("ruvel-build: Can not read the project file \"%1none.RIA\"")
                            .arg(QDir::toNativeSeparators(w.root))));
    // The variable must name the directory the program under test takes its applet classes from;
    // the class copied into the output directory must match the one there byte for byte.
    const QString medium = qEnvironmentVariable("RUVEL_MEDIUM_DIR");
    QCOMPARE(readFile(out + QStringLiteral("/RTextAnim.class")),
             readFile(medium + QStringLiteral("/RTextAnim.class")));

    // One QProcess can be started again once the earlier run has finished. Without arguments the
    // program reports a usage error and leaves standard output empty.
    process.start(QStringLiteral(RUVEL_BUILD_PROGRAM), {});
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), cli::kUsageError);
    QCOMPARE(process.readAllStandardOutput(), QByteArray());
}

// QTEST_MAIN creates the application object that the editor window in sameBytesAsEditor() needs.
// The moc file is included because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(PageBuildTest)
#include "tst_pagebuild.moc"
