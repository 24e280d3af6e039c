/*
 * Checks how the bytes of a saved animation project become values in the editor, using a fake
 * target that records what the reader does to it. The first tests drive the line reader alone, to
 * fix where a line ends, what a single character read takes and which line number is reported. The
 * next ones read whole files and compare the target's recorded calls, in order, with lists built
 * from the shared head and tail constants. The last ones write a document, read it into a fresh
 * target, and compare either the bytes written again or the document then held. Each data row gets
 * its own reader or target, so no state passes from one to the next.
 */
#include "common/Error.h"
#include "editor/project/ProjectLineReader.h"
#include "editor/project/ProjectReader.h"
#include "editor/project/ProjectWriter.h"
#include "tests/project/FakeProjectTarget.h"
#include "tests/project/ProjectSamples.h"

#include <QTest>

using namespace ruvel;
using namespace ruvel::testing;

namespace {

// What Next shows for a frame without an image.
const QString kNoImageMessage =
    QStringLiteral("You must set current image file path before going to next image.");

// What reading the head of imageLines does.
const QStringList imageHeadCalls = {
    QStringLiteral("AppletWidth=200"),
    QStringLiteral("AppletHeight=120"),
    QStringLiteral("HSpacing=5"),
    QStringLiteral("VSpacing=6"),
    QStringLiteral("Alignment=2"),
    QStringLiteral("AppletBackColor=255"),
    QStringLiteral("Duration=Repeat:5"),
    QStringLiteral("Url=http://example.com/next.html"),
    QStringLiteral("PageBackColor=16711680"),
    QStringLiteral("PageBackImage=/media/back.gif"),
    QStringLiteral("UserDirectory=/work/anim/"),
    QStringLiteral("enableCloseCurAnim"),
};

// What reading the tail of textLines does.
const QStringList textTailCalls = {
    QStringLiteral("enableTextGroup"),
    QStringLiteral("Text=Hello, Ruvel!"),
    QStringLiteral("TextSoundFile=/media/t.au"),
    QStringLiteral("FontName=Arial"),
    QStringLiteral("FontSize=24"),
    QStringLiteral("FontColor=32768"),
    QStringLiteral("FontStyle=Italic"),
    QStringLiteral("MultiColor=Model 2"),
    QStringLiteral("CharWidth=12"),
    QStringLiteral("TextDelay=80"),
    QStringLiteral("ETH=1"),
    QStringLiteral("ETV=0"),
    QStringLiteral("enableOutputCommands"),
};

// The image head with the text tail: every one of its lines makes exactly one call, line n of
// the head the call at n - 2, line n of the tail the call at n.
const QStringList mixedLines = imageLines.mid(0, 12) + textLines.mid(12);
const QStringList mixedCalls = imageHeadCalls + textTailCalls;

// Builds five lines per frame, image first and sound second. Names start at 1, so the frame stored
// at position p is f(p+1).gif. A count of 0 gives an empty list.
QStringList frameLines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i) {
        // The "0" is the sound line's placeholder for no sound, not a file name.
        lines << QStringLiteral("f%1.gif").arg(i) << QStringLiteral("0") << QStringLiteral("300")
              << QStringLiteral("10") << QStringLiteral("10");
    }
    return lines;
}

// Reads and returns the error message, empty when none was thrown.
QString read(const QByteArray &bytes, const QString &extension, FakeProjectTarget &target)
{
    // Only Error is caught, so an exception of another type still fails the test. The target keeps
    // whatever was set before the throw, and failures() relies on that.
    try {
        readProject(bytes, extension, target);
    } catch (const Error &error) {
        return error.message();
    }
    return QString();
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data fills the
// table for the slot of the same name, which then runs once per row.
class ProjectReaderTest : public QObject
{
    Q_OBJECT

private slots:
    void lineRules_data();
    void lineRules();
    void readCharTakesOneCharacter();
    void lineNumbers();
    void readsImageAnimation();
    void readsTextAnimation();
    void placeholders_data();
    void placeholders();
    void otherExtensionReadsHeadOnly_data();
    void otherExtensionReadsHeadOnly();
    void failures_data();
    void failures();
    void frameCounts_data();
    void frameCounts();
    void refusedFrameKeepsPositions_data();
    void refusedFrameKeepsPositions();
    void roundTripBytes_data();
    void roundTripBytes();
    void openedValues_data();
    void openedValues();
};

// The rows pin one rule: CR ends a line and takes along a single LF directly after it, while an LF
// anywhere else is ordinary text. So "a\r\n\nb" gives "a" and "\nb", and "a\r\r\nb" has an empty
// line in the middle.
void ProjectReaderTest::lineRules_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("values");
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
    QTest::newRow("CR without LF") << QByteArray("a\rb\rc") << QStringList{"a", "b", "c"};
    QTest::newRow("CR LF LF") << QByteArray("a\r\n\nb\r\n") << QStringList{"a", "\nb"};
    QTest::newRow("CR CR LF") << QByteArray("a\r\r\nb") << QStringList{"a", "", "b"};
    QTest::newRow("LF only") << QByteArray("a\nb\nc\n") << QStringList{"a\nb\nc\n"};
    QTest::newRow("no final line end") << QByteArray("a\r\nb") << QStringList{"a", "b"};
    // Text in front of character 26 still counts as a value, and the line end and "c" behind it
    // are never returned.
    QTest::newRow("char 26 ends the file")
        << QByteArray("a\r\nb\x1a\r\nc\r\n") << QStringList{"a", "b"};
    // The literal is split because a hex escape takes as many hex digits as follow it: written in
    // one piece, the "a" would become part of the escape.
    QTest::newRow("char 26 first") << QByteArray("\x1a"
                                                 "a\r\n")
                                   << QStringList{};
    QTest::newRow("empty file") << QByteArray() << QStringList{};
    QTest::newRow("blanks kept") << QByteArray(" a \r\n\t\r\n") << QStringList{" a ", "\t"};
    // The bytes come from the platform's local 8-bit encoding, so this row holds only where the
    // reader decodes with the same one and that encoding has these letters.
    QTest::newRow("8-bit text") << (QStringLiteral("Grüße").toLocal8Bit() + "\r\n")
                                << QStringList{QStringLiteral("Grüße")};
}

// Each read moves the reader on, so the order of the comparisons is part of the test.
void ProjectReaderTest::lineRules()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, values);
    ProjectLineReader reader(bytes);
    for (const QString &value : values)
        QCOMPARE(reader.readLine(), value);
    // Checked straight after the last expected value, so a reader that yields more lines than the
    // row lists fails here. For an empty list it checks a reader that has not been read from.
    QVERIFY(reader.atEnd());
    // Past the end every value is empty.
    QCOMPARE(reader.readLine(), QString());
    QCOMPARE(reader.readLine(), QString());
    // A character read past the end gives the end marker, even after line reads have already gone
    // beyond it.
    QCOMPARE(reader.readChar(), ProjectLineReader::kEndOfFile);
}

// Mixes the two kinds of read as the duration line needs them: the character '2' picks the option
// and the following readLine() returns the rest, "5", as its count.
void ProjectReaderTest::readCharTakesOneCharacter()
{
    ProjectLineReader reader("25\r\nx\r\nlast\r\n");
    QCOMPARE(reader.readChar(), '2');
    QCOMPARE(reader.readLine(), QStringLiteral("5"));
    QCOMPARE(reader.readChar(), 'x');
    // A character read takes the CR alone. The LF stays behind and becomes the first character of
    // the next line, hence "\nlast" below.
    QCOMPARE(reader.readChar(), '\r');
    QCOMPARE(reader.readLine(), QStringLiteral("\nlast"));
    QCOMPARE(reader.readChar(), ProjectLineReader::kEndOfFile);
}

// The line each value came from, as errors name it; past the end the count goes on.
void ProjectReaderTest::lineNumbers()
{
    // Six lines with different ends: "a", "b" ended by a lone CR, "c2", two empty ones, and "x"
    // without an end.
    ProjectLineReader reader("a\r\nb\rc2\r\n\r\n\r\nx");
    // Zero means nothing has been read; the first read makes it 1.
    QCOMPARE(reader.line(), 0);
    QCOMPARE(reader.readLine(), QStringLiteral("a"));
    QCOMPARE(reader.line(), 1);
    QCOMPARE(reader.readLine(), QStringLiteral("b"));
    QCOMPARE(reader.line(), 2);
    QCOMPARE(reader.readChar(), 'c');
    QCOMPARE(reader.line(), 3);
    QCOMPARE(reader.readLine(), QStringLiteral("2"));
    QCOMPARE(reader.line(), 3);
    QCOMPARE(reader.readLine(), QString());
    QCOMPARE(reader.line(), 4);
    // A line end read as a character ends its line.
    QCOMPARE(reader.readChar(), '\r');
    QCOMPARE(reader.line(), 5);
    QCOMPARE(reader.readLine(), QStringLiteral("\nx"));
    QCOMPARE(reader.line(), 6);
    QCOMPARE(reader.readLine(), QString());
    // Since the count goes on past the end, an error for a file that is too short names the line
    // that would have held the value, as in the "short head" row of failures_data().
    QCOMPARE(reader.line(), 7);
    QCOMPARE(reader.readChar(), ProjectLineReader::kEndOfFile);
    QCOMPARE(reader.line(), 8);
}

// Reads a complete image file and checks the recorded calls as well as the state they leave
// behind.
void ProjectReaderTest::readsImageAnimation()
{
    FakeProjectTarget target;
    QCOMPARE(read(crlf(imageLines), QStringLiteral(".RIA"), target), QString());
    const QStringList tail = {
        QStringLiteral("enableImageGroup"),
        QStringLiteral("commitFrame 0=/media/a.gif|/media/a.au|300|10|20"),
        QStringLiteral("commitFrame 1=/media/b.gif||150|30|40"),
        QStringLiteral("commitFrame 2=/media/c.jpg|/media/c.au|100|0|0"),
    };
    QCOMPARE(target.calls, imageHeadCalls + tail);
    QCOMPARE(target.violations, QStringList());
    QCOMPARE(target.messages, QStringList());
    QCOMPARE(target.record.FrameCount, 3);
    // Positions count from 0, so after frames 0 to 2 are committed the current frame is 3, the
    // free position behind the last one.
    QCOMPARE(target.record.CurrentFrame, 3);
    QVERIFY(target.record.PreviousAllowed);
    QVERIFY(!target.record.EditingStoredFrame);
    // The flag is on although the expected calls hold no "enableOutputCommands". With images it
    // depends on the stored frames: in frameCounts_data() one frame leaves it off and two turn it
    // on.
    QVERIFY(target.outputCommandsEnabled);
    QVERIFY(target.closeCurAnimEnabled);
    QCOMPARE(target.values.kind, AnimationKind::Image);
}

// The text sample has placeholders for the link and the background image, so its head makes ten
// calls where the image head makes twelve.
void ProjectReaderTest::readsTextAnimation()
{
    FakeProjectTarget target;
    QCOMPARE(read(crlf(textLines), QStringLiteral(".RTA"), target), QString());
    // Line 9 "0" and line 11 "none" set nothing.
    const QStringList head = {
        QStringLiteral("AppletWidth=150"),
        QStringLiteral("AppletHeight=100"),
        QStringLiteral("HSpacing=0"),
        QStringLiteral("VSpacing=0"),
        QStringLiteral("Alignment=0"),
        QStringLiteral("AppletBackColor=12632256"),
        QStringLiteral("Duration=Stop:30"),
        QStringLiteral("PageBackColor=12632256"),
        QStringLiteral("UserDirectory=/work/text/"),
        QStringLiteral("enableCloseCurAnim"),
    };
    QCOMPARE(target.calls, head + textTailCalls);
    QCOMPARE(target.violations, QStringList());
    // A text animation has no frames to count, so here the output commands are switched on by the
    // explicit call that ends textTailCalls.
    QVERIFY(target.outputCommandsEnabled);
    QCOMPARE(target.record.FrameCount, 0);
    QCOMPARE(target.values.kind, AnimationKind::Text);
}

// One line of mixedLines replaced, and the calls that line makes instead of its usual one.
void ProjectReaderTest::placeholders_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lineCalls");

    QTest::newRow("alignment -1") << 6 << "-1" << QStringList{"Alignment=-1"};
    QTest::newRow("alignment with a blank") << 6 << " 3" << QStringList{"Alignment=3"};
    // The placeholder is matched as text, before any conversion: "0" sets nothing, while "00"
    // below is converted and sets colour 0.
    QTest::newRow("applet colour 0") << 7 << "0" << QStringList{};
    QTest::newRow("applet colour silver")
        << 7 << "12632256" << QStringList{"AppletBackColor=12632256"};
    QTest::newRow("applet colour 00") << 7 << "00" << QStringList{"AppletBackColor=0"};
    // Colours are read as signed 32-bit numbers and kept as unsigned ones, so -16777216 becomes
    // 4294967296 - 16777216 = 4278190080.
    QTest::newRow("applet colour negative")
        << 7 << "-16777216" << QStringList{"AppletBackColor=4278190080"};
    QTest::newRow("continuous") << 8 << "1" << QStringList{"Duration=Continuous"};
    // The first character alone decides: '1' means continuous, and the remaining "7x" is dropped
    // without being checked as a number.
    QTest::newRow("continuous, rest skipped") << 8 << "17x" << QStringList{"Duration=Continuous"};
    QTest::newRow("repeat 5") << 8 << "25" << QStringList{"Duration=Repeat:5"};
    // A missing count is no error; the option is set with an empty count.
    QTest::newRow("repeat, no count") << 8 << "2" << QStringList{"Duration=Repeat:"};
    QTest::newRow("stop 30") << 8 << "330" << QStringList{"Duration=Stop:30"};
    QTest::newRow("stop, no count") << 8 << "3" << QStringList{"Duration=Stop:"};
    QTest::newRow("URL 0") << 9 << "0" << QStringList{};
    // An empty line is not a placeholder. It makes the call with an empty value, whereas "0" makes
    // no call.
    QTest::newRow("URL empty") << 9 << "" << QStringList{"Url="};
    QTest::newRow("URL 00") << 9 << "00" << QStringList{"Url=00"};
    QTest::newRow("page colour 0") << 10 << "0" << QStringList{};
    QTest::newRow("page colour white") << 10 << "16777215" << QStringList{"PageBackColor=16777215"};
    QTest::newRow("background image none") << 11 << "none" << QStringList{};
    // The word "none" is matched with its case, so "None" is taken as a file name.
    QTest::newRow("background image None") << 11 << "None" << QStringList{"PageBackImage=None"};
    QTest::newRow("background image empty") << 11 << "" << QStringList{"PageBackImage="};
    QTest::newRow("directory empty") << 12 << "" << QStringList{"UserDirectory="};
    QTest::newRow("text sound empty") << 14 << "" << QStringList{"TextSoundFile="};
    // Unlike a frame's sound, the text sound has no placeholder, so "0" is set as it stands.
    // Compare the "sound typed as 0" row in openedValues_data().
    QTest::newRow("text sound 0") << 14 << "0" << QStringList{"TextSoundFile=0"};
    QTest::newRow("font size negative") << 16 << "-4" << QStringList{"FontSize=-4"};
    QTest::newRow("font colour negative") << 17 << "-1" << QStringList{"FontColor=4294967295"};
    // The style is stored as a digit and matched as exact text. In the rows for other text,
    // including "2 " with a blank and the name "Bold", no call is made and no error raised.
    QTest::newRow("style 1") << 18 << "1" << QStringList{"FontStyle=Regular"};
    QTest::newRow("style 2") << 18 << "2" << QStringList{"FontStyle=Bold"};
    QTest::newRow("style 3") << 18 << "3" << QStringList{"FontStyle=Italic"};
    QTest::newRow("style 4") << 18 << "4" << QStringList{};
    QTest::newRow("style empty") << 18 << "" << QStringList{};
    QTest::newRow("style 2 with a blank") << 18 << "2 " << QStringList{};
    QTest::newRow("style as a name") << 18 << "Bold" << QStringList{};
    QTest::newRow("ETH 1") << 22 << "1" << QStringList{"ETH=1"};
    QTest::newRow("ETH 0") << 22 << "0" << QStringList{"ETH=0"};
    // The line always makes its call: the exact text "1" gives 1, and each other text tried here
    // gives 0, with no number check.
    QTest::newRow("ETH empty") << 22 << "" << QStringList{"ETH=0"};
    QTest::newRow("ETH other text") << 22 << "yes" << QStringList{"ETH=0"};
    QTest::newRow("ETH 1 with a blank") << 22 << " 1" << QStringList{"ETH=0"};
    QTest::newRow("ETV 1") << 23 << "1" << QStringList{"ETV=1"};
    QTest::newRow("ETV 2") << 23 << "2" << QStringList{"ETV=0"};
}

void ProjectReaderTest::placeholders()
{
    QFETCH(int, line);
    QFETCH(QString, text);
    QFETCH(QStringList, lineCalls);
    QStringList expected = mixedCalls;
    const int at = line <= 12 ? line - 2 : line;
    expected.remove(at);
    // Inserting from last to first at one fixed index keeps the order of the row's calls. With an
    // empty list the usual call is simply gone.
    for (qsizetype i = lineCalls.size() - 1; i >= 0; --i)
        expected.insert(at, lineCalls.at(i));

    FakeProjectTarget target;
    QCOMPARE(read(crlf(replaced(mixedLines, line, text)), QStringLiteral(".RTA"), target),
             QString());
    QCOMPARE(target.calls, expected);
    QCOMPARE(target.violations, QStringList());
}

// None of these equals ".RIA" or ".RTA" exactly, and case, dot and blanks all matter.
void ProjectReaderTest::otherExtensionReadsHeadOnly_data()
{
    QTest::addColumn<QString>("extension");
    QTest::newRow("lower case ria") << ".ria";
    QTest::newRow("lower case rta") << ".rta";
    QTest::newRow("mixed case") << ".RIa";
    QTest::newRow("none") << "";
    QTest::newRow("without the dot") << "RIA";
    QTest::newRow("with a blank") << ".RIA ";
}

// An unknown extension is not an error: the head is applied, the closing command included, and
// reading stops there. No kind is set and the output commands stay off.
void ProjectReaderTest::otherExtensionReadsHeadOnly()
{
    QFETCH(QString, extension);
    FakeProjectTarget target;
    QCOMPARE(read(crlf(imageLines), extension, target), QString());
    QCOMPARE(target.calls, imageHeadCalls);
    QCOMPARE(target.values.kind, AnimationKind::None);
    QVERIFY(!target.outputCommandsEnabled);
}

// The last column lists what was already set when the error came. Reading does not undo it, so a
// failed open leaves the target partly filled.
void ProjectReaderTest::failures_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QStringList>("calls");

    const QString ria = QStringLiteral(".RIA");
    const QString rta = QStringLiteral(".RTA");
    const QStringList imageGroup = imageHeadCalls.mid(0, 12) << QStringLiteral("enableImageGroup");
    const QStringList emptyHead = {"AppletWidth=", "AppletHeight=", "HSpacing=", "VSpacing="};

    QTest::newRow("line 6 not a number")
        << crlf(replaced(imageLines, 6, "top")) << ria
        << "line 6: 'top' is not a valid integer value" << imageHeadCalls.mid(0, 4);
    QTest::newRow("line 7 not a number")
        << crlf(replaced(imageLines, 7, "silver")) << ria
        << "line 7: 'silver' is not a valid integer value" << imageHeadCalls.mid(0, 5);
    QTest::newRow("line 7 empty") << crlf(replaced(imageLines, 7, "")) << ria
                                  << "line 7: '' is not a valid integer value"
                                  << imageHeadCalls.mid(0, 5);
    QTest::newRow("line 10 not a number")
        << crlf(replaced(imageLines, 10, "red")) << ria
        << "line 10: 'red' is not a valid integer value" << imageHeadCalls.mid(0, 8);
    // The number must fit a signed 32-bit integer, so 4294967295 is refused here, although the
    // same colour written as -1 is accepted.
    QTest::newRow("line 10 out of range")
        << crlf(replaced(imageLines, 10, "4294967295")) << ria
        << "line 10: '4294967295' is not a valid integer value" << imageHeadCalls.mid(0, 8);
    QTest::newRow("line 13 not a number")
        << crlf(replaced(imageLines, 13, "three")) << ria
        << "line 13: 'three' is not a valid integer value" << imageGroup;
    QTest::newRow("line 16 not a number")
        << crlf(replaced(mixedLines, 16, "8pt")) << rta
        << "line 16: '8pt' is not a valid integer value" << mixedCalls.mid(0, 16);
    QTest::newRow("line 17 not a number")
        << crlf(replaced(mixedLines, 17, "black")) << rta
        << "line 17: 'black' is not a valid integer value" << mixedCalls.mid(0, 17);
    QTest::newRow("short head") << crlf(imageLines.mid(0, 5)) << ria
                                << "line 6: '' is not a valid integer value"
                                << imageHeadCalls.mid(0, 4);
    QTest::newRow("image file ends after the head")
        << crlf(imageLines.mid(0, 12)) << ria << "line 13: '' is not a valid integer value"
        << imageGroup;
    QTest::newRow("text file ends after the font name")
        << crlf(mixedLines.mid(0, 15)) << rta << "line 16: '' is not a valid integer value"
        << mixedCalls.mid(0, 16);
    // The rest of line 8 (empty here) is read as line 9, the link as line 10: the error names the
    // link's own line in the file.
    QTest::newRow("shifted duration line")
        << crlf(replaced(imageLines, 8, "x")) << ria
        << "line 9: 'http://example.com/next.html' is not a valid integer value"
        << (imageHeadCalls.mid(0, 6) << QStringLiteral("Url="));
    QTest::newRow("empty file") << QByteArray() << ria << "line 6: '' is not a valid integer value"
                                << emptyHead;
    QTest::newRow("char 26 in the head")
        << crlf(replaced(imageLines, 4, "5\x1a")) << ria
        << "line 6: '' is not a valid integer value"
        << QStringList{"AppletWidth=200", "AppletHeight=120", "HSpacing=5", "VSpacing="};
    QTest::newRow("LF-only file") << (imageLines.join(u'\n').toLocal8Bit() + '\n') << ria
                                  << "line 6: '' is not a valid integer value" << emptyHead;
    // The limit is checked on the count itself, so no frame is committed even though the first
    // fifty would fit.
    QTest::newRow("more than 50 frames")
        << crlf(imageLines.mid(0, 12) << QStringLiteral("51") << frameLines(51)) << ria
        << "line 13: The project file holds 51 frames; Ruvel can hold at most 50." << imageGroup;
}

void ProjectReaderTest::failures()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, extension);
    QFETCH(QString, error);
    QFETCH(QStringList, calls);
    FakeProjectTarget target;
    QCOMPARE(read(bytes, extension, target), error);
    QCOMPARE(target.calls, calls);
    QCOMPARE(target.violations, QStringList());
}

// The count line and the number of frames really present are separate columns, so that they can
// disagree.
void ProjectReaderTest::frameCounts_data()
{
    QTest::addColumn<QString>("countLine");
    QTest::addColumn<int>("present");
    QTest::addColumn<int>("frameCount");
    QTest::addColumn<bool>("outputEnabled");
    QTest::addColumn<QString>("error");
    // A count below 1 reads no frames and raises no error; the two frames in the file are left
    // unread.
    QTest::newRow("negative") << "-3" << 2 << 0 << false << "";
    QTest::newRow("zero") << "0" << 2 << 0 << false << "";
    QTest::newRow("one: Save stays disabled") << "1" << 1 << 1 << false << "";
    QTest::newRow("two: Save enabled") << "2" << 2 << 2 << true << "";
    QTest::newRow("with a leading blank") << " 3" << 3 << 3 << true << "";
    // The missing frames read as empty lines, which Next refuses; FrameCount still counts the
    // refused second frame because it is set from the loop counter before each commit.
    QTest::newRow("fewer frames than counted") << "3" << 1 << 2 << false << "";
    QTest::newRow("fifty") << "50" << 50 << 50 << true << "";
    QTest::newRow("fifty-one")
        << "51" << 51 << 0 << false
        << "line 13: The project file holds 51 frames; Ruvel can hold at most 50.";
    // With no frames present this shows that the error comes from the count alone.
    QTest::newRow("largest integer")
        << "2147483647" << 0 << 0 << false
        << "line 13: The project file holds 2147483647 frames; Ruvel can hold at most 50.";
}

void ProjectReaderTest::frameCounts()
{
    QFETCH(QString, countLine);
    QFETCH(int, present);
    QFETCH(int, frameCount);
    QFETCH(bool, outputEnabled);
    QFETCH(QString, error);
    FakeProjectTarget target;
    const QStringList lines = imageLines.mid(0, 12) << countLine << frameLines(present);
    QCOMPARE(read(crlf(lines), QStringLiteral(".RIA"), target), error);
    QCOMPARE(target.violations, QStringList());
    QCOMPARE(target.record.FrameCount, frameCount);
    QCOMPARE(target.outputCommandsEnabled, outputEnabled);
    // frameCount can exceed present: with a count of 3 and one frame in the file it is 2, but only
    // position 0 has an image name to compare.
    for (int p = 0; p < std::min(frameCount, present); ++p)
        QCOMPARE(target.record.image[std::size_t(p)], QStringLiteral("f%1.gif").arg(p + 1));
    // Each counted but missing frame gives one message: 3 - 1 = 2. The lower bound covers counts
    // below the frames present, such as -3 - 2. When the count itself is refused no frame is
    // tried, so no message is expected.
    const int refused = error.isEmpty() ? std::max(0, toInt(countLine) - present) : 0;
    QCOMPARE(target.messages.size(), refused);
}

void ProjectReaderTest::refusedFrameKeepsPositions_data()
{
    QTest::addColumn<int>("emptyFrame");
    QTest::addColumn<int>("frameCount");
    QTest::addColumn<QStringList>("images");
    // The refused frame keeps its position with an empty image, and the third frame is not moved
    // up.
    QTest::newRow("middle frame") << 2 << 3 << QStringList{"f1.gif", "", "f3.gif"};
    // The count was set to 2 before the third commit, and since that commit is refused nothing
    // raises it to 3.
    QTest::newRow("last frame") << 3 << 2 << QStringList{"f1.gif", "f2.gif"};
}

void ProjectReaderTest::refusedFrameKeepsPositions()
{
    QFETCH(int, emptyFrame);
    QFETCH(int, frameCount);
    QFETCH(QStringList, images);
    const QStringList lines =
        replaced(imageLines.mid(0, 12) << QStringLiteral("3") << frameLines(3),
                 13 + 5 * (emptyFrame - 1) + 1, QString());
    FakeProjectTarget target;
    QCOMPARE(read(crlf(lines), QStringLiteral(".RIA"), target), QString());
    // A refused frame shows its message and reading goes on; it does not end in an Error, so
    // read() returned an empty text above.
    QCOMPARE(target.messages, QStringList{kNoImageMessage});
    QCOMPARE(target.violations, QStringList());
    QCOMPARE(target.record.FrameCount, frameCount);
    QStringList stored;
    for (const FrameTexts &frame : target.document().frames)
        stored << frame.image;
    QCOMPARE(stored, images);
}

// Saved, opened in a fresh window and saved again: the same bytes.
void ProjectReaderTest::roundTripBytes_data()
{
    // Bytes are compared and not documents, because some values open differently and yet save the
    // same, as the plain text animation does with its alignment.
    QTest::addColumn<DocumentValues>("values");
    QTest::addColumn<QString>("extension");
    QTest::newRow("image animation") << imageDocument() << ".RIA";
    QTest::newRow("text animation") << textDocument() << ".RTA";

    DocumentValues text = textDocument();
    text.text = QStringLiteral("Grüße aus Köln");
    text.fontName = QStringLiteral("Ärial");
    text.fontStyle = QStringLiteral("Bold");
    text.fontColor = 16777215;
    text.duration = DurationChoice::Continuous;
    text.eth = false;
    text.etv = true;
    text.textSoundFile.clear();
    QTest::newRow("8-bit text") << text << ".RTA";

    DocumentValues fifty = imageDocument();
    fifty.frames.clear();
    // Positions 0, 3, 6 and so on have a sound and the rest have none, so both forms of the sound
    // line occur in a file filled to the limit.
    for (int i = 0; i < kMaxFrames; ++i) {
        fifty.frames.push_back({QStringLiteral("i%1.gif").arg(i), i % 3 ? QString() : "s.au",
                                QString::number(i * 10), QStringLiteral("1"), QString()});
    }
    fifty.duration = DurationChoice::Stop;
    // Stop without a count is saved too, and must come back as an empty count.
    fifty.stopTime.clear();
    QTest::newRow("fifty frames") << fifty << ".RIA";
}

void ProjectReaderTest::roundTripBytes()
{
    QFETCH(DocumentValues, values);
    QFETCH(QString, extension);
    const QByteArray saved = projectBytes(values);
    FakeProjectTarget target;
    QCOMPARE(read(saved, extension, target), QString());
    QCOMPARE(target.messages, QStringList());
    QCOMPARE(projectBytes(target.document()), saved);
}

// The document a fresh window holds after opening what was saved, with every value that the
// file's placeholders do not give back.
void ProjectReaderTest::openedValues_data()
{
    QTest::addColumn<DocumentValues>("saved");
    QTest::addColumn<DocumentValues>("opened");

    // Applies onSaved before copying, so its changes carry over into the opened document and
    // onOpened needs to state only what opening alters.
    const auto both = [](DocumentValues base, auto onSaved, auto onOpened) {
        DocumentValues saved = base;
        onSaved(saved);
        DocumentValues opened = saved;
        onOpened(opened);
        return std::pair{saved, opened};
    };
    const auto row = [](const char *name, const std::pair<DocumentValues, DocumentValues> &p) {
        QTest::newRow(name) << p.first << p.second;
    };

    row("image animation comes back whole", both(
                                                imageDocument(), [](auto &) {}, [](auto &) {}));
    row("text animation", both(
                              textDocument(), [](auto &) {},
                              [](DocumentValues &v) {
                                  // Silver is stored and read like a chosen colour; the unpicked
                                  // "top" comes back as its entry, picked.
                                  v.appletColorText = appletColorText(kSilver);
                                  v.pageColorText = pageColorText(kSilver);
                                  v.alignmentIndex = 0;
                              }));
    // A text that is no entry is saved as none, and the box comes back empty, as before.
    row("alignment typed, no entry", both(
                                         imageDocument(),
                                         [](DocumentValues &v) {
                                             v.alignment = "centre";
                                             v.alignmentIndex = -1;
                                         },
                                         [](DocumentValues &v) { v.alignment.clear(); }));
    row("applet colour black", both(
                                   imageDocument(),
                                   [](DocumentValues &v) {
                                       // A colour line of "0" sets nothing, so the fresh window
                                       // keeps its silver and an empty colour text.
                                       v.appletBackColor = kBlack;
                                       v.appletColorText = appletColorText(kBlack);
                                   },
                                   [](DocumentValues &v) {
                                       v.appletBackColor = kSilver;
                                       v.appletColorText.clear();
                                   }));
    row("page colour black", both(
                                 imageDocument(),
                                 [](DocumentValues &v) {
                                     v.pageBackColor = kBlack;
                                     v.pageColorText = pageColorText(kBlack);
                                 },
                                 [](DocumentValues &v) {
                                     v.pageBackColor = kSilver;
                                     v.pageColorText.clear();
                                 }));
    row("URL typed as 0", both(
                              imageDocument(), [](DocumentValues &v) { v.url = "0"; },
                              [](DocumentValues &v) { v.url.clear(); }));
    row("background image typed as none",
        both(
            imageDocument(), [](DocumentValues &v) { v.pageBackImage = "none"; },
            [](DocumentValues &v) { v.pageBackImage.clear(); }));
    row("sound typed as 0", both(
                                imageDocument(), [](DocumentValues &v) { v.frames[1].sound = "0"; },
                                [](DocumentValues &v) { v.frames[1].sound.clear(); }));
    row("count of the unchosen option", both(
                                            imageDocument(),
                                            [](DocumentValues &v) {
                                                // The duration line has room for the chosen option
                                                // and its own count only, "330" here, so the repeat
                                                // count "7" is lost.
                                                v.duration = DurationChoice::Stop;
                                                v.stopTime = "30";
                                                v.repeatTime = "7";
                                            },
                                            [](DocumentValues &v) { v.repeatTime.clear(); }));
    row("style typed in lower case", both(
                                         textDocument(),
                                         [](DocumentValues &v) {
                                             // A picked alignment and colours other than silver
                                             // come back unchanged, which leaves the style as the
                                             // one difference in this row.
                                             v.alignmentIndex = 4;
                                             v.alignment = "absbottom";
                                             v.appletBackColor = 255;
                                             v.appletColorText = appletColorText(255);
                                             v.pageBackColor = 65280;
                                             v.pageColorText = pageColorText(65280);
                                             // Style names are matched with their case when
                                             // saving, so "bold" comes back as Regular.
                                             v.fontStyle = "bold";
                                         },
                                         [](DocumentValues &v) { v.fontStyle = "Regular"; }));
}

void ProjectReaderTest::openedValues()
{
    QFETCH(DocumentValues, saved);
    QFETCH(DocumentValues, opened);
    FakeProjectTarget target;
    // Whatever is not an image document is read as text, so each row must have one of those two
    // kinds.
    const QString extension = saved.kind == AnimationKind::Image ? ".RIA" : ".RTA";
    QCOMPARE(read(projectBytes(saved), extension, target), QString());
    QCOMPARE(describe(target.document()), describe(opened));
}

// Runs without a GUI application object, so nothing used by these tests may create widgets. The
// include below is needed because a class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(ProjectReaderTest)
#include "tst_projectreader.moc"
