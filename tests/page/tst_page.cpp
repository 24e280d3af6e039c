/*
 * Builds applet pages into throwaway workspaces and compares what comes out byte by byte: the
 * page, the staged media, the image count and the error text. A Sandbox owns the temporary
 * directory, imageDocument() or textDocument() supplies starting values for it, a row's Arrange
 * function changes them, and build() runs BuildAppletPage() and reads back the page that is on
 * disk afterwards. before() and from() cut out the block a test is about. The values hold paths
 * into the sandbox, so it must exist before they are arranged and outlive the checks.
 */
#include "common/Error.h"
#include "common/platform/Platform.h"
#include "editor/document/Document.h"
#include "editor/page/AppletPage.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <initializer_list>

using namespace ruvel;

namespace {

// Lines joined with CR LF, each one ended by it, as the page holds them.
QByteArray crlf(std::initializer_list<const char *> lines)
{
    // The last line gets its ending as well: two lines "a" and "b" give the six bytes a CR LF b CR
    // LF. A page that lacks its final line break therefore does not compare equal.
    QByteArray bytes;
    for (const char *line : lines)
        bytes += QByteArray(line) + "\r\n";
    return bytes;
}

// Binary bytes that tell each source apart; CR LF and NUL inside catch a copy made as text.
QByteArray contentOf(const QString &relativePath)
{
    // The length has to be given because the data starts with a NUL, where a plain conversion
    // would stop. 6 counts the five escaped bytes and the literal's own closing NUL. The text
    // includes the path, so a check must pass the same spelling that source() was given.
    return "media of " + relativePath.toUtf8() + QByteArray("\0\r\n\x1a\xff", 6);
}

// A workspace in a temporary directory, with a place for the user's own media beside it.
// Relative paths below are relative to the temporary directory and use "/".
class Sandbox
{
public:
    // Pass false for a text animation's workspace, which has neither an Image nor a Sound
    // directory; some tests check that the build copes without them.
    explicit Sandbox(bool imageWorkspace = true)
    {
        QDir root(dir_.path());
        root.mkpath(QStringLiteral("ws"));
        if (imageWorkspace) {
            root.mkpath(QStringLiteral("ws/Image"));
            root.mkpath(QStringLiteral("ws/Sound"));
        }
        // Ends with the separator because the tests append file names to it directly.
        ws = path(QStringLiteral("ws")) + platform::separator();
    }

    // The native path of a relative path; an empty text stays empty.
    QString path(const QString &relative) const
    {
        // A frame without a sound has an empty path. Without this case it would turn into the path
        // of the temporary directory itself, and the build would try to stage that.
        if (relative.isEmpty())
            return QString();
        return QDir::toNativeSeparators(dir_.path() + QLatin1Char('/') + relative);
    }

    // Creates a source file holding contentOf(relative) and returns its native path.
    QString source(const QString &relative) const
    {
        const QString native = path(relative);
        // Makes the parent directories too, so a row can name files in folders such as other or
        // src.d without preparing them.
        QDir().mkpath(QFileInfo(native).absolutePath());
        // Aborts the whole test program: with a missing source the following checks would blame
        // the page build.
        if (!writeBytes(native, contentOf(relative)))
            qFatal("cannot write %s", qPrintable(native));
        return native;
    }

    // Every file under the workspace's Image and Sound directories, as "Image/Image1.gif".
    QStringList stagedFiles() const
    {
        // Image files come before Sound files, each group sorted by name, and expected lists have
        // to be written in that order. A directory that does not exist adds nothing, so this also
        // works after a test has removed one.
        QStringList names;
        for (const char *sub : {"Image", "Sound"}) {
            const QDir dir(path(QStringLiteral("ws/") + QLatin1String(sub)));
            for (const QString &name : dir.entryList(QDir::Files, QDir::Name))
                names << QLatin1String(sub) + QLatin1Char('/') + name;
        }
        return names;
    }

    QString ws;

private:
    // Deletes the directory with all its content when the sandbox goes out of scope. It cannot be
    // copied, and so neither can a Sandbox, which is why the helpers take it by reference.
    QTemporaryDir dir_;
};

// Has no frames yet; the caller adds them. Fields not set here keep the defaults of
// DocumentValues, which the rows named "initial texts" pin down.
DocumentValues imageDocument(const Sandbox &box)
{
    DocumentValues values;
    values.kind = AnimationKind::Image;
    values.userDirectory = box.ws;
    return values;
}

DocumentValues textDocument(const Sandbox &box)
{
    DocumentValues values;
    values.kind = AnimationKind::Text;
    values.userDirectory = box.ws;
    // Rows that leave the text alone meet this "Hi" again in the Text parameter and in the web
    // page's title.
    values.text = QStringLiteral("Hi");
    return values;
}

// The defaults explain the 300 and 10 in expected pages where a test passes nothing but an image.
// Pass empty texts to leave out the delay or position lines.
FrameTexts frame(const QString &image, const QString &sound = QString(),
                 const QString &delay = QStringLiteral("300"),
                 const QString &x = QStringLiteral("10"), const QString &y = QStringLiteral("10"))
{
    return FrameTexts{image, sound, delay, x, y};
}

// The page's bytes before the first line that starts with `marker`, or from it to the end.
QByteArray before(const QByteArray &page, const QByteArray &marker)
{
    // The line break in front of the marker restricts the match to line starts, so the page's very
    // first line is never found. Adding 2 keeps that break in the result: for "a CR LF b" and
    // marker "b" the position is 1 and three bytes are returned. Without a match the whole page
    // comes back, which makes a comparison show everything.
    const qsizetype at = page.indexOf("\r\n" + marker);
    return at < 0 ? page : page.left(at + 2);
}
// The counterpart of before(): when the marker is found, the two results joined give the page
// again. Without a match the result is empty, so a comparison with an expected block fails.
QByteArray from(const QByteArray &page, const QByteArray &marker)
{
    const qsizetype at = page.indexOf("\r\n" + marker);
    return at < 0 ? QByteArray() : page.mid(at + 2);
}

// Builds into the sandbox's workspace; the page or the error message comes back.
struct BuildResult
{
    QByteArray page;
    QString error;
    // Starts at -1 to tell "the build never set a count" from "no image was staged", which is 0.
    // The failure rows rely on that difference.
    qint32 stagedImageCount = -1;
    QString htmlFileText;
};
BuildResult build(const DocumentValues &values)
{
    BuildResult result;
    try {
        // Both output arguments are members of result, so what the build stored in them before
        // throwing is still there to be checked. The options ask for no player and no web page.
        BuildAppletPage(values, result.stagedImageCount, result.htmlFileText,
                        PageBuildOptions{QString(), false});
    } catch (const Error &error) {
        result.error = error.message();
    }
    // Read after a failure too, since that is how the tests see whether an older page survived. On
    // failure this is therefore not the page of this build.
    result.page = readFile(pagePath(values));
    return result;
}

} // namespace

using Arrange = std::function<void(DocumentValues &, const Sandbox &)>;
// Lets a test table store the function type as a column and QFETCH get it back. The macro has to
// stand outside any namespace, hence its place after the anonymous one.
Q_DECLARE_METATYPE(Arrange)

class PageTest : public QObject
{
    Q_OBJECT

private slots:
    void imagePage_twoFrameExample();
    void textPage_everyLineOfItsBlock();
    void pageHead_data();
    void pageHead();
    void backgroundImage_data();
    void backgroundImage();
    void frameStaging_data();
    void frameStaging();
    void textBlock_data();
    void textBlock();
    void failedBuild_keepsOldPage_data();
    void failedBuild_keepsOldPage();
    void temporaryPageNotWritable_keepsOldPage();
    void diskFullWhileWriting_keepsOldPage();
    void oldPageNotReplaceable_failsNamingThePage_data();
    void oldPageNotReplaceable_failsNamingThePage();
    void webPage_sameAppletElementInAnHtml5Document();
    void webPage_titleAndStyle_data();
    void webPage_titleAndStyle();
    void staging_keepsPreviousFileUntilReplacementIsComplete();
    void extension_data();
    void extension();
};

void PageTest::imagePage_twoFrameExample()
{
    Sandbox box;
    DocumentValues values = imageDocument(box);
    // The first frame sets its own delay and the second takes the default, so the two Delay lines
    // differ and a mix-up of frames would show.
    values.frames = {frame(box.source("src/a.gif"), QString(), QStringLiteral("100")),
                     frame(box.source("src/b.jpg"))};
    // An earlier build's page and a longer leftover temporary page are both replaced.
    QVERIFY(writeBytes(box.ws + "RImageAnim.html", "old page\r\n"));
    // Longer than the new page on purpose: if the build wrote over this file without truncating
    // it, the rest of the x characters would follow the closing html line.
    QVERIFY(writeBytes(box.ws + "Ruvel.txt", QByteArray(4000, 'x')));

    const BuildResult result = build(values);

    // Checked first, so a failed build reports its message rather than a long difference between
    // pages.
    QCOMPARE(result.error, QString());
    QCOMPARE(pagePath(values), box.ws + "RImageAnim.html");
    // Parameters are grouped by kind, not by frame: all images, then the delays, then the x and y
    // positions. The values use a backslash whatever the platform, though the files lie in an
    // ordinary Image directory. With no page colour or background there is no opening body tag,
    // while the closing one is written regardless.
    QCOMPARE(result.page, crlf({
                              "<html>",
                              "<applet code=RImageAnim.class id=RImageAnim",
                              "width = 150 height = 100",
                              R"(align = "top" hspace = "0" vspace = "0">)",
                              R"(<Param name = "ADuration" Value = "CONTINUOUS">)",
                              R"(<Param name = "TotalImages" Value = "2">)",
                              R"(<Param name = "Image1" Value = "Image\Image1.gif">)",
                              R"(<Param name = "Image2" Value = "Image\Image2.jpg">)",
                              R"(<Param name = "Delay1" Value = "100">)",
                              R"(<Param name = "Delay2" Value = "300">)",
                              R"(<Param name = "XPos1" Value = "10">)",
                              R"(<Param name = "XPos2" Value = "10">)",
                              R"(<Param name = "YPos1" Value = "10">)",
                              R"(<Param name = "YPos2" Value = "10">)",
                              "</applet>",
                              "</body>",
                              "</html>",
                          }));
    QCOMPARE(result.stagedImageCount, 2);
    // This text is not a usable path: it has a blank before and after the name and spells Html
    // with a capital, unlike the file on disk.
    QCOMPARE(result.htmlFileText, box.ws + " RImageAnim.Html ");
    QCOMPARE(box.stagedFiles(), QStringList({"Image/Image1.gif", "Image/Image2.jpg"}));
    QCOMPARE(readFile(box.path("ws/Image/Image1.gif")), contentOf("src/a.gif"));
    QCOMPARE(readFile(box.path("ws/Image/Image2.jpg")), contentOf("src/b.jpg"));
    // The user's own file must come out of the build unchanged, as staging copies and does not
    // move.
    QCOMPARE(readFile(box.path("src/a.gif")), contentOf("src/a.gif"));
    // The temporary page must be gone after a successful build.
    QVERIFY(!QFile::exists(box.ws + "Ruvel.txt"));
}

void PageTest::textPage_everyLineOfItsBlock()
{
    Sandbox box(false); // a text workspace has no Image or Sound directory
    DocumentValues values = textDocument(box);
    values.pageColorText = QStringLiteral("FF0000");
    values.appletWidth = QStringLiteral("300");
    values.appletHeight = QStringLiteral("40");
    values.alignment = QStringLiteral("middle");
    values.hSpacing = QStringLiteral("5");
    values.vSpacing = QStringLiteral("6");
    values.appletBackColor = 255;
    // The number and its text are separate fields, so a test has to set both. The text is padded
    // with blanks to six characters: 255 becomes three blanks and "255", and the page keeps those
    // blanks.
    values.appletColorText = appletColorText(255);
    values.duration = DurationChoice::Repeat;
    // With Repeat chosen the count is written as ADurationT in place of the continuous ADuration
    // line.
    values.repeatTime = QStringLiteral("3");
    values.url = QStringLiteral("http://example.com/next.html");
    values.text = QStringLiteral("Welcome to Ruvel");
    // The capital extension has to survive into the staged name, which is Music.AU both in the
    // page and on disk.
    values.textSoundFile = box.source("src/tune.AU");
    values.fontName = QStringLiteral("StencilSans");
    values.fontSize = 12;
    values.fontColor = 65280;
    // Styles are written as numbers: Italic is 2 here, while the text block rows show 0 for the
    // regular style and 1 for Bold.
    values.fontStyle = QStringLiteral("Italic");
    values.charWidth = QStringLiteral("12");
    values.textDelay = QStringLiteral("50");

    const BuildResult result = build(values);

    QCOMPARE(result.error, QString());
    QCOMPARE(pagePath(values), box.ws + "RTextAnim.html");
    // Sets each text field that has a line of its own, so this comparison fixes the order of the
    // complete page. The head rows and block rows then vary one piece at a time.
    QCOMPARE(result.page, crlf({
                              "<html>",
                              "<body",
                              R"(bgcolor="#FF0000">)",
                              "<applet code=RTextAnim.class id=RTextAnim",
                              "width = 300 height = 40",
                              R"(align = "middle" hspace = "5" vspace = "6">)",
                              R"(<Param name = "ADurationT" Value = "3">)",
                              R"(<Param name = "ABackColor" Value = "   255">)",
                              R"(<Param name = "Link" Value = "http://example.com/next.html">)",
                              R"(<Param name = "Text" Value = "Welcome to Ruvel">)",
                              R"(<Param name = "Music" Value = "Music.AU">)",
                              R"(<Param name = "FontName" Value = "StencilSans">)",
                              R"(<Param name = "FontSize" Value = "12">)",
                              R"(<Param name = "FontStyle" Value = "2">)",
                              R"(<Param name = "CharWidth" Value = "12">)",
                              R"(<Param name = "FontColor" Value = "65280">)",
                              R"(<Param name = "Delay" Value = "50">)",
                              R"(<Param name = "ETH" Value = "1">)",
                              R"(<Param name = "ETV" Value = "1">)",
                              "</applet>",
                              "</body>",
                              "</html>",
                          }));
    QCOMPARE(result.htmlFileText, box.ws + " RTextAnim.Html ");
    // A text animation's sound goes directly into the workspace, not into a Sound directory.
    QCOMPARE(readFile(box.ws + "Music.AU"), contentOf("src/tune.AU"));
    // Nothing is staged into directories a text workspace does not have.
    QVERIFY(!QFileInfo::exists(box.path("ws/Image")));
}

// Everything a page writes before its parameter block, for one change to the initial texts.
void PageTest::pageHead_data()
{
    QTest::addColumn<Arrange>("arrange");
    QTest::addColumn<QByteArray>("head");

    // Lines shared by the rows. A row spells out just the lines its change affects, so a change to
    // one of these touches the whole table at once.
    const char *html = "<html>";
    const char *applet = "<applet code=RTextAnim.class id=RTextAnim";
    const char *placement = R"(align = "top" hspace = "0" vspace = "0">)";
    const char *continuous = R"(<Param name = "ADuration" Value = "CONTINUOUS">)";

    QTest::newRow("initial texts")
        << Arrange([](DocumentValues &, const Sandbox &) {})
        << crlf({html, applet, "width = 150 height = 100", placement, continuous});
    // An empty size falls back to the default, 150 here. The next row shows that an empty height
    // does so with a blank after the 100, which is part of the expected bytes.
    QTest::newRow("empty width") << Arrange([](DocumentValues &v, const Sandbox &) {
        v.appletWidth.clear();
    }) << crlf({html, applet, "width = 150 height = 100", placement, continuous});
    QTest::newRow("empty height has a trailing blank")
        << Arrange([](DocumentValues &v, const Sandbox &) { v.appletHeight.clear(); })
        << crlf({html, applet, "width = 150 height = 100 ", placement, continuous});
    QTest::newRow("typed width and height") << Arrange([](DocumentValues &v, const Sandbox &) {
        v.appletWidth = QStringLiteral("20");
        v.appletHeight = QStringLiteral("999");
    }) << crlf({html, applet, "width = 20 height = 999", placement, continuous});
    QTest::newRow("empty spacings and alignment")
        << Arrange([](DocumentValues &v, const Sandbox &) {
               // Alignment has no fallback and stays an empty quoted value, whereas empty spacings
               // become 0.
               v.alignment.clear();
               v.hSpacing.clear();
               v.vSpacing.clear();
           })
        << crlf({html, applet, "width = 150 height = 100",
                 R"(align = "" hspace = "0" vspace = "0">)", continuous});
    QTest::newRow("typed spacings and alignment")
        << Arrange([](DocumentValues &v, const Sandbox &) {
               v.alignment = QStringLiteral("absbottom");
               v.hSpacing = QStringLiteral("12");
               v.vSpacing = QStringLiteral("7");
           })
        << crlf({html, applet, "width = 150 height = 100",
                 R"(align = "absbottom" hspace = "12" vspace = "7">)", continuous});
    QTest::newRow("repeat with a count")
        << Arrange([](DocumentValues &v, const Sandbox &) {
               v.duration = DurationChoice::Repeat;
               v.repeatTime = QStringLiteral("25");
               // Filled in although Repeat is chosen, to show that the stop time of the other
               // choice is ignored.
               v.stopTime = QStringLiteral("9");
           })
        << crlf({html, applet, "width = 150 height = 100", placement,
                 R"(<Param name = "ADurationT" Value = "25">)"});
    QTest::newRow("repeat with an empty count") << Arrange([](DocumentValues &v, const Sandbox &) {
        v.duration = DurationChoice::Repeat;
        // An empty count means continuous play; the build must not fall back to this stop time.
        v.stopTime = QStringLiteral("9");
    }) << crlf({html, applet, "width = 150 height = 100", placement, continuous});
    QTest::newRow("stop after seconds")
        << Arrange([](DocumentValues &v, const Sandbox &) {
               // Stop writes the seconds under a third name, ADurationS.
               v.duration = DurationChoice::Stop;
               v.stopTime = QStringLiteral("60");
           })
        << crlf({html, applet, "width = 150 height = 100", placement,
                 R"(<Param name = "ADurationS" Value = "60">)"});
    QTest::newRow("stop with empty seconds") << Arrange([](DocumentValues &v, const Sandbox &) {
        v.duration = DurationChoice::Stop;
        v.repeatTime = QStringLiteral("4");
    }) << crlf({html, applet, "width = 150 height = 100", placement, continuous});
    QTest::newRow("silver applet colour writes no colour")
        << Arrange([](DocumentValues &v, const Sandbox &) {
               // Silver is treated as no choice of colour, so the page must equal the one with the
               // initial texts.
               v.appletBackColor = kSilver;
               v.appletColorText = appletColorText(kSilver);
           })
        << crlf({html, applet, "width = 150 height = 100", placement, continuous});
    QTest::newRow("applet colour keeps its leading blanks, then the link")
        << Arrange([](DocumentValues &v, const Sandbox &) {
               v.appletBackColor = 255;
               v.appletColorText = appletColorText(255);
               // Set together with the colour to fix the order of the two optional lines:
               // ABackColor comes before Link.
               v.url = QStringLiteral("next.html");
           })
        << crlf({html, applet, "width = 150 height = 100", placement, continuous,
                 R"(<Param name = "ABackColor" Value = "   255">)",
                 R"(<Param name = "Link" Value = "next.html">)"});
    QTest::newRow("page colour alone opens the body")
        << Arrange([](DocumentValues &v, const Sandbox &) {
               // The number holds red in its lowest byte and blue in its highest. 16711680 is
               // FF0000 in hexadecimal, so the text for the page comes out reversed as 0000FF,
               // which is blue.
               v.pageColorText = pageColorText(16711680);
           })
        << crlf({html, "<body", R"(bgcolor="#0000FF">)", applet, "width = 150 height = 100",
                 placement, continuous});
    // Width and height are written without quotes, where a blank would end the value and start a
    // new attribute. Blank, tab, apostrophe, equals sign and backtick therefore become numeric
    // references: "1 a" turns into 1, reference 32, a.
    QTest::newRow("unquoted width and height cannot add attributes")
        << Arrange([](DocumentValues &v, const Sandbox &) {
               v.appletWidth = QStringLiteral("1 a");
               v.appletHeight = QStringLiteral("2'=`\t&x");
           })
        << crlf({html, applet, "width = 1&#32;a height = 2&#39;&#61;&#96;&#9;&amp;x",
                 R"(align = "top" hspace = "0" vspace = "0">)", continuous});
    QTest::newRow("characters above 127 in the head")
        << Arrange([](DocumentValues &v, const Sandbox &) {
               // The escapes are UTF-8: C2 A0 is code point 160 and C3 A9 is 233. Each becomes a
               // decimal reference in the unquoted width, just as 246 does in the quoted alignment
               // and 8364 in the link.
               v.appletWidth = QString::fromUtf8("1\xC2\xA0\xC3\xA9");
               v.alignment = QString::fromUtf8("t\xC3\xB6p");
               v.url = QString::fromUtf8("http://x.org/\xE2\x82\xAC");
           })
        << crlf({html, applet, "width = 1&#160;&#233; height = 100",
                 R"(align = "t&#246;p" hspace = "0" vspace = "0">)", continuous,
                 R"(<Param name = "Link" Value = "http://x.org/&#8364;">)"});
    // The same character is escaped differently by place: a double quote is reference 34 in the
    // unquoted width but the named quot in a quoted value. One expected line needs a raw string
    // with its own delimiter, because its value contains a closing parenthesis followed by a
    // quote.
    QTest::newRow("typed markup is escaped")
        << Arrange([](DocumentValues &v, const Sandbox &) {
               v.appletWidth = QStringLiteral("1\"2");
               v.appletHeight = QStringLiteral("<3>");
               v.alignment = QStringLiteral("top\" onload=\"x()");
               v.hSpacing = QStringLiteral("a&b");
               v.vSpacing = QStringLiteral(">");
               v.url = QStringLiteral("go.html?a=\"1\"&b=<2>");
           })
        << crlf({html, applet, "width = 1&#34;2 height = &#60;3&#62;",
                 R"-(align = "top&quot; onload=&quot;x()" hspace = "a&amp;b" vspace = "&gt;">)-",
                 continuous,
                 R"(<Param name = "Link" Value = "go.html?a=&quot;1&quot;&amp;b=&lt;2&gt;">)"});
}

void PageTest::pageHead()
{
    QFETCH(Arrange, arrange);
    QFETCH(QByteArray, head);

    // A new sandbox per row keeps files staged for one row from influencing the next.
    Sandbox box(false);
    DocumentValues values = textDocument(box);
    // Runs after the starting values are in place, so a row overrides them and needs to name just
    // what it changes.
    arrange(values, box);
    const BuildResult result = build(values);

    QCOMPARE(result.error, QString());
    // The Text parameter is the first line of the text block, so everything ahead of it is the
    // head.
    QCOMPARE(before(result.page, R"(<Param name = "Text")"), head);
    // The closing lines are the same whatever the head contains, also in rows whose head has no
    // opening body tag.
    QVERIFY(result.page.endsWith("</applet>\r\n</body>\r\n</html>\r\n"));
}

void PageTest::backgroundImage_data()
{
    QTest::addColumn<bool>("imageWorkspace");
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("colorText");
    QTest::addColumn<QString>("stagedName");
    QTest::addColumn<QByteArray>("head");

    // The colour line also closes the body tag. With a background image it is therefore written
    // even when no colour was chosen, and then holds a bare number sign.
    QTest::newRow("without page colour the colour is only #")
        << true << "src/back.gif"
        << ""
        << "PBImage.gif"
        << crlf({"<html>", "<body", R"(background="Image\PBImage.gif")", R"(bgcolor="#">)"});
    // The sandbox is made without an Image directory here, so the build has to create it before it
    // can stage the background.
    QTest::newRow("text workspace gets an Image directory")
        << false << "src/back.JPG"
        << "00FF00"
        << "PBImage.JPG"
        << crlf({"<html>", "<body", R"(background="Image\PBImage.JPG")", R"(bgcolor="#00FF00">)"});
    // The staged name is PBImage plus whatever extension the source has; with none, nothing is
    // added, not even a dot.
    QTest::newRow("no extension") << true << "src/back"
                                  << ""
                                  << "PBImage"
                                  << crlf({"<html>", "<body", R"(background="Image\PBImage")",
                                           R"(bgcolor="#">)"});
}

void PageTest::backgroundImage()
{
    QFETCH(bool, imageWorkspace);
    QFETCH(QString, image);
    QFETCH(QString, colorText);
    QFETCH(QString, stagedName);
    QFETCH(QByteArray, head);

    // The flag chooses both the directories and the kind of document, so an image document always
    // meets an image workspace here.
    Sandbox box(imageWorkspace);
    DocumentValues values = imageWorkspace ? imageDocument(box) : textDocument(box);
    if (imageWorkspace)
        values.frames = {frame(box.source("src/a.gif"))};
    values.pageBackImage = box.source(image);
    values.pageColorText = colorText;
    const BuildResult result = build(values);

    QCOMPARE(result.error, QString());
    QCOMPARE(before(result.page, "<applet"), head);
    // Compares with the bytes of the source, so a staged file that is merely present under the
    // right name does not pass.
    QCOMPARE(readFile(box.path("ws/Image/" + stagedName)), contentOf(image));
}

// Frames as relative paths; "staged" pairs each staged file with the source whose bytes it holds.
void PageTest::frameStaging_data()
{
    // Files created before the build. A frame may deliberately name something else, as the row
    // about letter case does.
    QTest::addColumn<QStringList>("sources");
    QTest::addColumn<std::vector<FrameTexts>>("frames");
    QTest::addColumn<QStringList>("staged");
    QTest::addColumn<QByteArray>("params");

    // Frame 2 has no sound, so there is no Sound2 and the third sound keeps number 3 instead of
    // moving up. Empty texts leave out their lines in the same way: the second frame writes
    // neither a delay nor an x position, just YPos2.
    QTest::newRow("sounds on frames 1 and 3 keep their frame numbers")
        << QStringList{"src/a.gif", "src/b.gif", "src/c.gif", "src/s1.au", "src/s3.au"}
        << std::vector<FrameTexts>{frame("src/a.gif", "src/s1.au", "100", "10", ""),
                                   frame("src/b.gif", "", "", "", "5"),
                                   frame("src/c.gif", "src/s3.au", "300", "", "")}
        << QStringList{"Image/Image1.gif=src/a.gif", "Image/Image2.gif=src/b.gif",
                       "Image/Image3.gif=src/c.gif", "Sound/Sound1.au=src/s1.au",
                       "Sound/Sound3.au=src/s3.au"}
        << crlf({R"(<Param name = "TotalImages" Value = "3">)",
                 R"(<Param name = "Image1" Value = "Image\Image1.gif">)",
                 R"(<Param name = "Image2" Value = "Image\Image2.gif">)",
                 R"(<Param name = "Image3" Value = "Image\Image3.gif">)",
                 R"(<Param name = "Sound1" Value = "Sound\Sound1.au">)",
                 R"(<Param name = "Sound3" Value = "Sound\Sound3.au">)",
                 R"(<Param name = "Delay1" Value = "100">)",
                 R"(<Param name = "Delay3" Value = "300">)",
                 R"(<Param name = "XPos1" Value = "10">)",
                 R"(<Param name = "YPos2" Value = "5">)"});
    // The dot in src.d belongs to the directory. Taking it for an extension would give the staged
    // image a name with a path in it.
    QTest::newRow("upper-case and missing extensions")
        << QStringList{"src/a.GIF", "src.d/picture", "src/s.AU", "src/noise"}
        << std::vector<FrameTexts>{frame("src/a.GIF", "src/s.AU", "", "", ""),
                                   frame("src.d/picture", "src/noise", "", "", "")}
        << QStringList{"Image/Image1.GIF=src/a.GIF", "Image/Image2=src.d/picture",
                       "Sound/Sound1.AU=src/s.AU", "Sound/Sound2=src/noise"}
        << crlf({R"(<Param name = "TotalImages" Value = "2">)",
                 R"(<Param name = "Image1" Value = "Image\Image1.GIF">)",
                 R"(<Param name = "Image2" Value = "Image\Image2">)",
                 R"(<Param name = "Sound1" Value = "Sound\Sound1.AU">)",
                 R"(<Param name = "Sound2" Value = "Sound\Sound2">)"});
    // Staging goes by frame, not by source file, so the same picture is copied once per frame and
    // counted twice.
    QTest::newRow("one image in two frames gives two copies")
        << QStringList{"src/a.gif"}
        << std::vector<FrameTexts>{frame("src/a.gif", "", "", "", ""),
                                   frame("src/a.gif", "", "", "", "")}
        << QStringList{"Image/Image1.gif=src/a.gif", "Image/Image2.gif=src/a.gif"}
        << crlf({R"(<Param name = "TotalImages" Value = "2">)",
                 R"(<Param name = "Image1" Value = "Image\Image1.gif">)",
                 R"(<Param name = "Image2" Value = "Image\Image2.gif">)"});
    // The second source shares its file name with the first staged file but lies elsewhere. If
    // sources were told apart by name alone, frame 2 would get the bytes of src/a.gif.
    QTest::newRow("a later source named like an earlier staged file")
        << QStringList{"src/a.gif", "other/Image1.gif"}
        << std::vector<FrameTexts>{frame("src/a.gif", "", "", "", ""),
                                   frame("other/Image1.gif", "", "", "", "")}
        << QStringList{"Image/Image1.gif=src/a.gif", "Image/Image2.gif=other/Image1.gif"}
        << crlf({R"(<Param name = "TotalImages" Value = "2">)",
                 R"(<Param name = "Image1" Value = "Image\Image1.gif">)",
                 R"(<Param name = "Image2" Value = "Image\Image2.gif">)"});
    // Source and target are the same file. Copying onto it could empty it before it was read, so
    // its content must come out unchanged.
    QTest::newRow("the workspace's own staged file stays in place")
        << QStringList{"ws/Image/Image1.gif", "ws/Sound/Sound1.au"}
        << std::vector<FrameTexts>{frame("ws/Image/Image1.gif", "ws/Sound/Sound1.au", "", "", "")}
        << QStringList{"Image/Image1.gif=ws/Image/Image1.gif", "Sound/Sound1.au=ws/Sound/Sound1.au"}
        << crlf({R"(<Param name = "TotalImages" Value = "1">)",
                 R"(<Param name = "Image1" Value = "Image\Image1.gif">)",
                 R"(<Param name = "Sound1" Value = "Sound\Sound1.au">)"});
    // On a file system that distinguishes letter case no file has the name the frame gives. The
    // build must still succeed, and Image1.gif must keep both its name and its content.
    QTest::newRow("own staged file named in other letter case")
        << QStringList{"ws/Image/Image1.gif"}
        << std::vector<FrameTexts>{frame("ws/Image/image1.gif", "", "", "", "")}
        << QStringList{"Image/Image1.gif=ws/Image/Image1.gif"}
        << crlf({R"(<Param name = "TotalImages" Value = "1">)",
                 R"(<Param name = "Image1" Value = "Image\Image1.gif">)"});
    // The second source plays the part of an earlier build's output. After the build that name
    // must hold the bytes of src/a.gif.
    QTest::newRow("an earlier build's staged file is replaced")
        << QStringList{"src/a.gif", "ws/Image/Image1.gif"}
        << std::vector<FrameTexts>{frame("src/a.gif", "", "", "", "")}
        << QStringList{"Image/Image1.gif=src/a.gif"}
        << crlf({R"(<Param name = "TotalImages" Value = "1">)",
                 R"(<Param name = "Image1" Value = "Image\Image1.gif">)"});
}

void PageTest::frameStaging()
{
    QFETCH(QStringList, sources);
    QFETCH(std::vector<FrameTexts>, frames);
    QFETCH(QStringList, staged);
    QFETCH(QByteArray, params);

    Sandbox box;
    for (const QString &source : sources)
        box.source(source);
    DocumentValues values = imageDocument(box);
    // Taken by value because the row's relative paths are rewritten to native ones; empty paths
    // stay empty, so frames without a sound remain so.
    for (FrameTexts f : frames) {
        f.image = box.path(f.image);
        f.sound = box.path(f.sound);
        values.frames.push_back(f);
    }
    const BuildResult result = build(values);

    QCOMPARE(result.error, QString());
    QCOMPARE(result.stagedImageCount, qint32(frames.size()));
    // Cuts at the closing applet tag first and then drops the head, which leaves the complete
    // parameter list. An extra line in it fails too.
    QCOMPARE(from(before(result.page, "</applet>"), R"(<Param name = "TotalImages")"), params);
    QStringList names;
    for (const QString &pair : staged)
        names << pair.section(QLatin1Char('='), 0, 0);
    // Compares the full listing, so a leftover or additional staged file is noticed before any
    // content is looked at. The pairs must be in the order stagedFiles() uses.
    QCOMPARE(box.stagedFiles(), names);
    for (const QString &pair : staged) {
        const QString name = pair.section(QLatin1Char('='), 0, 0);
        // Takes everything after the first equals sign.
        const QString source = pair.section(QLatin1Char('='), 1);
        QCOMPARE(readFile(box.path("ws/" + name)), contentOf(source));
    }
}

// The text block from its first line to its last, for one change to the initial texts.
void PageTest::textBlock_data()
{
    QTest::addColumn<Arrange>("arrange");
    QTest::addColumn<QByteArray>("block");

    // The nine lines of an unchanged text animation, in page order. Rows leave one out or put a
    // literal in its place, so the position of a changed line is checked as well.
    const char *text = R"(<Param name = "Text" Value = "Hi">)";
    const char *font = R"(<Param name = "FontName" Value = "MS Sans Serif">)";
    const char *size = R"(<Param name = "FontSize" Value = "8">)";
    const char *regular = R"(<Param name = "FontStyle" Value = "0">)";
    const char *width = R"(<Param name = "CharWidth" Value = "10">)";
    const char *black = R"(<Param name = "FontColor" Value = "0">)";
    const char *delay = R"(<Param name = "Delay" Value = "100">)";
    const char *eth = R"(<Param name = "ETH" Value = "1">)";
    const char *etv = R"(<Param name = "ETV" Value = "1">)";

    QTest::newRow("initial texts")
        << Arrange([](DocumentValues &, const Sandbox &) {})
        << crlf({text, font, size, regular, width, black, delay, eth, etv});
    // Bold is style number 1, written in the same place as the regular style's 0.
    QTest::newRow("Bold") << Arrange([](DocumentValues &v, const Sandbox &) {
        v.fontStyle = QStringLiteral("Bold");
    })
                          << crlf({text, font, size, R"(<Param name = "FontStyle" Value = "1">)",
                                   width, black, delay, eth, etv});
    // Style names are matched exactly. An unknown spelling does not fall back to the regular
    // style; its line is left out.
    QTest::newRow("lower-case bold writes no style")
        << Arrange([](DocumentValues &v, const Sandbox &) { v.fontStyle = QStringLiteral("bold"); })
        << crlf({text, font, size, width, black, delay, eth, etv});
    QTest::newRow("Model 2 replaces the font colour")
        << Arrange([](DocumentValues &v, const Sandbox &) {
               v.multiColor = QStringLiteral("Model 2");
               // Set to a colour that must not show up: the model line takes the place of the
               // FontColor line.
               v.fontColor = 255;
           })
        << crlf({text, font, size, regular, width, R"(<Param name = "FontColorModel" Value = "2">)",
                 delay, eth, etv});
    // The comparison is exact here too. The lower-case text is neither a known model nor the
    // choice of a single colour, so both lines are missing.
    QTest::newRow("a typed colour model writes neither colour line")
        << Arrange(
               [](DocumentValues &v, const Sandbox &) { v.multiColor = QStringLiteral("model 1"); })
        << crlf({text, font, size, regular, width, delay, eth, etv});
    QTest::newRow("(none) in lower case writes neither colour line")
        << Arrange(
               [](DocumentValues &v, const Sandbox &) { v.multiColor = QStringLiteral("(none)"); })
        << crlf({text, font, size, regular, width, delay, eth, etv});
    // Unlike the page colour, the font colour is written as the plain decimal number, without
    // turning it into red, green and blue digits.
    QTest::newRow("single colour in decimal")
        << Arrange([](DocumentValues &v, const Sandbox &) { v.fontColor = 16711680; })
        << crlf({text, font, size, regular, width,
                 R"(<Param name = "FontColor" Value = "16711680">)", delay, eth, etv});
    QTest::newRow("unticked bounce boxes write nothing")
        << Arrange([](DocumentValues &v, const Sandbox &) {
               // Both are ticked in the starting values. An unticked box has no line at all,
               // rather than a line with the value 0.
               v.eth = false;
               v.etv = false;
           })
        << crlf({text, font, size, regular, width, black, delay});
    // Shows that the two boxes are independent of each other.
    QTest::newRow("only ETV ticked")
        << Arrange([](DocumentValues &v, const Sandbox &) { v.eth = false; })
        << crlf({text, font, size, regular, width, black, delay, etv});
    QTest::newRow("typed markup is escaped")
        << Arrange([](DocumentValues &v, const Sandbox &) {
               // The ampersand must be escaped just once: the less-than sign becomes lt with a
               // single ampersand, not a reference whose own ampersand was escaped again.
               v.text = QStringLiteral("Say \"hi\" & <b>bye</b>");
               v.fontName = QStringLiteral("A\"B");
               v.charWidth = QStringLiteral("<");
               v.textDelay = QStringLiteral("&");
           })
        << crlf(
               {R"(<Param name = "Text" Value = "Say &quot;hi&quot; &amp; &lt;b&gt;bye&lt;/b&gt;">)",
                R"(<Param name = "FontName" Value = "A&quot;B">)", size, regular,
                R"(<Param name = "CharWidth" Value = "&lt;">)", black,
                R"(<Param name = "Delay" Value = "&amp;">)", eth, etv});
    // The page is ASCII: a character above 127 is one numeric reference per code point, so the
    // page reads the same whatever charset a server declares; ASCII keeps its bytes.
    QTest::newRow("characters above 127 as references")
        << Arrange([](DocumentValues &v, const Sandbox &) {
               // The four bytes F0 9F 98 80 are one code point, 128512, which a QString stores as
               // two units; it must not become two references. The accent after the e stays a
               // separate 769. The reference typed by the user gets its ampersand escaped, so a
               // browser shows it as typed.
               v.text = QString::fromUtf8("Grüße \xF0\x9F\x98\x80 e\xCC\x81 &#233;");
               v.fontName = QString::fromUtf8("Caf\xC3\xA9");
           })
        << crlf({R"(<Param name = "Text" Value = "Gr&#252;&#223;e &#128512; e&#769; &amp;#233;">)",
                 R"(<Param name = "FontName" Value = "Caf&#233;">)", size, regular, width, black,
                 delay, eth, etv});
}

void PageTest::textBlock()
{
    QFETCH(Arrange, arrange);
    QFETCH(QByteArray, block);

    Sandbox box(false);
    DocumentValues values = textDocument(box);
    arrange(values, box);
    const BuildResult result = build(values);

    QCOMPARE(result.error, QString());
    // The Text line starts the block and the closing applet tag ends it, so the expected bytes
    // cover each line in between.
    QCOMPARE(from(before(result.page, "</applet>"), R"(<Param name = "Text")"), block);
}

// A build that fails part-way: the message, what was staged before it, and the old page kept.
void PageTest::failedBuild_keepsOldPage_data()
{
    QTest::addColumn<Arrange>("arrange");
    QTest::addColumn<QString>("message");     // %1 is the native path of `messagePath`
    QTest::addColumn<QString>("messagePath"); // relative; empty stays empty
    QTest::addColumn<int>("stagedImageCount");
    QTest::addColumn<QStringList>("staged");

    // The third of four frames is missing. Two images are staged, the fourth is not reached, and
    // neither is the sound of frame 1, because the images are handled before the sounds.
    QTest::newRow("missing image mid-build") << Arrange([](DocumentValues &v, const Sandbox &box) {
        v.frames = {frame(box.source("src/a.gif"), box.source("src/s.au")),
                    frame(box.source("src/b.gif")), frame(box.path("src/missing.gif")),
                    frame(box.source("src/d.gif"))};
    }) << "Cannot open file %1"
                                             << "src/missing.gif" << 2
                                             << QStringList{"Image/Image1.gif", "Image/Image2.gif"};
    // An empty path is reported like a missing file; with nothing to put in for %1 the message
    // ends in a blank.
    QTest::newRow("empty image text") << Arrange([](DocumentValues &v, const Sandbox &box) {
        v.frames = {frame(box.source("src/a.gif")), frame(QString())};
    }) << "Cannot open file %1"
                                      << "" << 1 << QStringList{"Image/Image1.gif"};
    QTest::newRow("missing Image directory") << Arrange([](DocumentValues &v, const Sandbox &box) {
        // Removed here because the sandbox has already created it. The expected count is 0 rather
        // than -1: the build sets the counter before it stages the first image.
        QDir(box.path("ws/Image")).removeRecursively();
        v.frames = {frame(box.source("src/a.gif")), frame(box.source("src/b.gif"))};
    }) << "Cannot create file %1"
                                             << "ws/Image/Image1.gif" << 0 << QStringList();
    QTest::newRow("missing Sound directory") << Arrange([](DocumentValues &v, const Sandbox &box) {
        // Both images are already staged when the sound fails, so the count is 2 although the
        // build as a whole did not succeed.
        QDir(box.path("ws/Sound")).removeRecursively();
        v.frames = {frame(box.source("src/a.gif"), box.source("src/s.au")),
                    frame(box.source("src/b.gif"))};
    }) << "Cannot create file %1"
                                             << "ws/Sound/Sound1.au" << 2
                                             << QStringList{"Image/Image1.gif", "Image/Image2.gif"};
    QTest::newRow("missing background image") << Arrange([](DocumentValues &v, const Sandbox &box) {
        v.frames = {frame(box.source("src/a.gif"))};
        // The path is named but no file is created. The count of 1 shows that the background is
        // staged after the frames.
        v.pageBackImage = box.path("src/back.gif");
    }) << "Cannot open file %1"
                                              << "src/back.gif" << 1
                                              << QStringList{"Image/Image1.gif"};
    QTest::newRow("missing text sound") << Arrange([](DocumentValues &v, const Sandbox &box) {
        // Turns the image document into a text one. The count stays at the -1 from BuildResult,
        // since a text build that fails here has not touched it.
        v.kind = AnimationKind::Text;
        v.text = QStringLiteral("Hi");
        v.textSoundFile = box.path("src/tune.au");
    }) << "Cannot open file %1"
                                        << "src/tune.au" << -1 << QStringList();
}

void PageTest::failedBuild_keepsOldPage()
{
    QFETCH(Arrange, arrange);
    QFETCH(QString, message);
    QFETCH(QString, messagePath);
    QFETCH(int, stagedImageCount);
    QFETCH(QStringList, staged);

    Sandbox box;
    DocumentValues values = imageDocument(box);
    // Must come before the old page is written: a row may change the kind, and pagePath() depends
    // on it. In the other order the last row would put its old page under the image animation's
    // name.
    arrange(values, box);
    QVERIFY(writeBytes(pagePath(values), "old page\r\n"));
    const BuildResult result = build(values);

    // Fills the native path into the message. An empty messagePath stays empty, because
    // Sandbox::path() does not turn it into the directory.
    QCOMPARE(result.error, message.arg(box.path(messagePath)));
    QCOMPARE(result.page, QByteArray("old page\r\n"));
    QCOMPARE(result.stagedImageCount, stagedImageCount);
    QCOMPARE(box.stagedFiles(), staged);
    const bool image = values.kind == AnimationKind::Image;
    // The text is set even when the build fails, with the name that goes with the document's kind.
    QCOMPARE(result.htmlFileText, box.ws + (image ? " RImageAnim.Html " : " RTextAnim.Html "));
}

void PageTest::temporaryPageNotWritable_keepsOldPage()
{
    Sandbox box(false);
    const DocumentValues values = textDocument(box);
    QVERIFY(writeBytes(pagePath(values), "old page\r\n"));
    QVERIFY(QDir().mkdir(box.ws + "Ruvel.txt")); // a directory cannot be opened as the file

    const BuildResult result = build(values);

    // The error names the temporary page, not the final one: the new page is first written under
    // that name, which is why the old page is still intact.
    QCOMPARE(result.error, "Cannot create file " + box.ws + "Ruvel.txt");
    QCOMPARE(result.page, QByteArray("old page\r\n"));
}

void PageTest::diskFullWhileWriting_keepsOldPage()
{
    // A Linux device that can be opened for writing but answers each write with "no space left".
    // On other systems the test is skipped.
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        QSKIP("needs a device that refuses every write");
    Sandbox box(false);
    const DocumentValues values = textDocument(box);
    QVERIFY(writeBytes(pagePath(values), "old page\r\n"));
    // The link lets opening the temporary page succeed, so the failure comes from writing. That is
    // why the expected message says "Cannot write" where the test before has "Cannot create".
    QVERIFY(QFile::link(QStringLiteral("/dev/full"), box.ws + "Ruvel.txt"));

    const BuildResult result = build(values);

    QCOMPARE(result.error, "Cannot write file " + box.ws + "Ruvel.txt");
    QCOMPARE(result.page, QByteArray("old page\r\n"));
}

void PageTest::oldPageNotReplaceable_failsNamingThePage_data()
{
    QTest::addColumn<QString>("obstacle");
    QTest::addColumn<QString>("reason");
    QTest::newRow("directory in its place") << "directory"
                                            << "a directory of that name is in its place";
    QTest::newRow("read-only old page") << "read-only"
                                        << "the page is read-only";
}

void PageTest::oldPageNotReplaceable_failsNamingThePage()
{
    QFETCH(QString, obstacle);
    QFETCH(QString, reason);
    Sandbox box(false);
    const DocumentValues values = textDocument(box);
    const QString page = pagePath(values);
    if (obstacle == u"directory") {
        // The inner directory makes the obstacle non-empty, so it cannot simply be removed as an
        // empty directory. It is looked for again afterwards, to show that the user's content was
        // left alone.
        QVERIFY(QDir().mkpath(page + "/kept"));
    } else {
        QVERIFY(writeBytes(page, "old page\r\n"));
        // On Unix a rename over a read-only file succeeds if the directory is writable, so the
        // build has to look at the page's own permission to give this error.
        QVERIFY(QFile::setPermissions(page, QFile::ReadOwner | QFile::ReadUser));
    }

    const BuildResult result = build(values);

    // A failure, not a success that leaves the old page for the browser to show.
    QCOMPARE(result.error, "Cannot replace the page " + page + ": " + reason);
    if (obstacle == u"directory")
        QVERIFY(QFileInfo(page + "/kept").isDir());
    else
        QCOMPARE(result.page, QByteArray("old page\r\n"));
    // The finished temporary page must not stay behind when it could not take the old one's place.
    QVERIFY(!QFile::exists(box.ws + "Ruvel.txt"));
    QFile::setPermissions(page, QFile::ReadOwner | QFile::WriteOwner);
}

void PageTest::webPage_sameAppletElementInAnHtml5Document()
{
    Sandbox box;
    DocumentValues values = imageDocument(box);
    values.frames = {frame(box.source("src/a.gif"), box.source("src/s.au"), QStringLiteral("100")),
                     frame(box.source("src/b.jpg"))};
    values.pageColorText = QStringLiteral("0000FF");
    values.pageBackImage = box.source("src/back.gif");
    values.url = QString::fromUtf8("caf\xC3\xA9.html?\"a\"");
    // An ordinary sandbox file stands in for the script. The build copies whatever file the option
    // names, so its content does not matter here.
    const QString player = box.source("prog/ruvel-player.js");
    qint32 staged = 0;
    QString htmlFile;
    // Called directly because build() switches the web page off. An Error thrown here is not
    // caught, so it ends the test run.
    BuildAppletPage(values, staged, htmlFile, PageBuildOptions{player, true});

    const QByteArray page = readFile(pagePath(values));
    const QByteArray web = readFile(webPagePath(values));
    QCOMPARE(webPagePath(values), box.ws + "RImageAnim-web.html");
    // The applet element is taken from the applet page and expected unchanged inside the web page.
    // Both pages thus have to carry identical bytes for it, down to the line endings.
    const QByteArray element = from(before(page, "</body>"), "<applet ");
    // The background's address uses a forward slash, as a URL needs, while the applet page names
    // the same file with a backslash.
    QCOMPARE(
        web,
        crlf(
            {"<!DOCTYPE html>", R"(<html lang="en">)", "<head>", R"(<meta charset="utf-8">)",
             R"(<meta name="viewport" content="width=device-width, initial-scale=1">)",
             "<title>Image animation</title>",
             R"(<style>body { background-color: #0000FF; background-image: url("Image/PBImage.gif"); }</style>)",
             R"(<script src="ruvel-player.js" defer></script>)", "</head>", "<body>"}) +
            element + crlf({"</body>", "</html>"}));
    // from() gives an empty result if the applet tag is missing, and the comparison above would
    // then prove little. These three checks make sure that the element really is there, complete
    // with its link.
    QVERIFY(element.startsWith("<applet code=RImageAnim.class id=RImageAnim\r\n"));
    QVERIFY(element.contains(R"(<Param name = "Link" Value = "caf&#233;.html?&quot;a&quot;">)"));
    QVERIFY(element.endsWith("</applet>\r\n"));
    // The page loads the script by its bare name, so a copy has to lie beside the page in the
    // workspace.
    QCOMPARE(readFile(box.ws + "ruvel-player.js"), contentOf("prog/ruvel-player.js"));

    // Without the web page only the applet page is written.
    QFile::remove(webPagePath(values));
    BuildAppletPage(values, staged, htmlFile, PageBuildOptions{player, false});
    QVERIFY(!QFile::exists(webPagePath(values)));
}

void PageTest::webPage_titleAndStyle_data()
{
    QTest::addColumn<Arrange>("arrange");
    QTest::addColumn<QByteArray>("title");
    QTest::addColumn<QByteArray>("style"); // empty: no style line
    QTest::newRow("text animation shows its text, escaped and ASCII")
        << Arrange([](DocumentValues &v, const Sandbox &) {
               // C3 BC is code point 252 and C3 9F is 223. The title is escaped like the
               // parameters, so it stays ASCII although the web page declares UTF-8.
               v.text = QString::fromUtf8("<Gr\xC3\xBC\xC3\x9F> & hi");
           })
        << QByteArray("<title>&lt;Gr&#252;&#223;&gt; &amp; hi</title>") << QByteArray();
    // Without a text the title falls back to a fixed one, as an empty title would say nothing; the
    // image page's counterpart is "Image animation".
    QTest::newRow("empty text") << Arrange(
                                       [](DocumentValues &v, const Sandbox &) { v.text.clear(); })
                                << QByteArray("<title>Text animation</title>") << QByteArray();
    // With just a colour the style rule has no background-image part.
    QTest::newRow("colour alone") << Arrange([](DocumentValues &v, const Sandbox &) {
        v.pageColorText = QStringLiteral("C0C0C0");
    }) << QByteArray("<title>Hi</title>")
                                  << QByteArray(
                                         "<style>body { background-color: #C0C0C0; }</style>");
    QTest::newRow("background extension cannot end the CSS string or the style")
        << Arrange([](DocumentValues &v, const Sandbox &box) {
               // The extension is everything after the last dot, so quote, parenthesis and angle
               // brackets reach the staged name and the style sheet. CSS escapes are a backslash
               // with the hexadecimal code and a closing blank: 22 for the quote, e9 for the
               // accented letter. The blank keeps a following letter or digit from being read as
               // part of the code.
               v.pageBackImage = box.source(QString::fromUtf8("src/back.g\")<style>\xC3\xA9"));
           })
        << QByteArray("<title>Hi</title>")
        << QByteArray(
               R"(<style>body { background-image: url("Image/PBImage.g\22 \29 \3c style\3e \e9 "); }</style>)");
}

void PageTest::webPage_titleAndStyle()
{
    QFETCH(Arrange, arrange);
    QFETCH(QByteArray, title);
    QFETCH(QByteArray, style);
    Sandbox box(false);
    DocumentValues values = textDocument(box);
    arrange(values, box);
    qint32 staged = 0;
    QString htmlFile;
    // No player is given, yet the script line is still expected in the page; just the copy of the
    // file is left out.
    BuildAppletPage(values, staged, htmlFile, PageBuildOptions{QString(), true});
    const QList<QByteArray> lines = readFile(webPagePath(values)).split('\n');
    // Splitting at the line feed leaves the carriage return at the end of each piece. Counting
    // from 0, five fixed lines come first, so the title has index 5.
    QCOMPARE(lines.at(5), title + '\r');
    // The style line is optional and stands right after the title. When there is none the script
    // line moves up to index 6, which proves that no empty style was written.
    QCOMPARE(
        lines.at(6),
        (style.isEmpty() ? QByteArray(R"(<script src="ruvel-player.js" defer></script>)") : style) +
            '\r');
}

void PageTest::staging_keepsPreviousFileUntilReplacementIsComplete()
{
    // On Linux this file can be opened, but reading from its start fails because no memory is
    // mapped at address 0. Where it does not exist the test is skipped.
    if (!QFileInfo::exists(QStringLiteral("/proc/self/mem")))
        QSKIP("needs a file whose reading fails");
    Sandbox box;
    DocumentValues values = imageDocument(box);
    values.frames = {frame(box.source("src/a.gif"))};
    QVERIFY(writeBytes(box.path("ws/Image/Image1.gif"), "previous build"));
    // A source that fails while it is read stands for a copy that cannot be completed.
    values.frames[0].image = QStringLiteral("/proc/self/mem");
    const BuildResult result = build(values);
    QVERIFY(!result.error.isEmpty());
    QCOMPARE(readFile(box.path("ws/Image/Image1.gif")), QByteArray("previous build"));
    QCOMPARE(box.stagedFiles(), QStringList{"Image/Image1.gif"});
    // Hidden files are counted too, so an unfinished copy left under a hidden temporary name would
    // make this 2.
    QCOMPARE(QDir(box.path("ws/Image")).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

void PageTest::extension_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("extension");

    // The native separator is used because that is what extensionOf() is given in the build, and
    // it decides where the file name starts.
    const QString s = QString(platform::separator());
    QTest::newRow("case kept") << "dir" + s + "a.GIF"
                               << ".GIF";
    // Just the text from the last dot counts, so the .tar part is dropped.
    QTest::newRow("last dot only") << "a.tar.gz"
                                   << ".gz";
    QTest::newRow("no dot") << "dir" + s + "picture"
                            << "";
    // A search for the last dot in the whole path would return ".dir" with the rest of the path
    // behind it.
    QTest::newRow("dot only in a directory") << "my.dir" + s + "picture"
                                             << "";
    // A closing dot counts as an extension of its own, which differs from having none: the result
    // is a dot, not an empty text.
    QTest::newRow("trailing dot") << "picture."
                                  << ".";
}

void PageTest::extension()
{
    QFETCH(QString, path);
    QFETCH(QString, extension);
    QCOMPARE(extensionOf(path), extension);
}

// Runs with a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(PageTest)
#include "tst_page.moc"
