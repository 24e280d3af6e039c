#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <vector>

// The animation document: the frame table and its counters, the kind of animation, the colour
// texts and the defaults of every field.
namespace ruvel {

// The frame table holds this many frames; positions 0 to 49.
constexpr int kMaxFrames = 50;

enum class AnimationKind { None, Image, Text };

// The program-wide document record ("list"): five parallel columns of frame texts, the counters
// and the navigation flags.
struct DocumentRecord
{
    std::array<QString, kMaxFrames> image;
    std::array<QString, kMaxFrames> sound;
    std::array<QString, kMaxFrames> delay;
    std::array<QString, kMaxFrames> xpos;
    std::array<QString, kMaxFrames> ypos;
    qint32 FrameCount = 0;
    qint32 CurrentFrame = 0;
    qint32 StagedImageCount = 0;
    bool EditingStoredFrame = false;
    bool PreviousAllowed = false;

    // What a new editor window does to the record: counters and flags back to the start.
    // StagedImageCount keeps its value; the page build sets it before it is read.
    void resetForNewWindow();
};

// Colour values are red + 256 * green + 65536 * blue.
using ColorValue = quint32;
constexpr ColorValue kSilver = 12632256; // 0xC0C0C0
constexpr ColorValue kGray = 8421504;    // 0x808080
constexpr ColorValue kBlack = 0;

// The colour as the page's bgcolor wants it: six upper-case hex digits RRGGBB.
QString pageColorText(ColorValue value);
// The colour as the applet's ABackColor wants it: decimal, right-aligned to six characters with
// blanks; a longer number is written whole.
QString appletColorText(ColorValue value);
// The applet colour counts as chosen only when it is not silver.
constexpr bool isAppletColorSet(ColorValue value) { return value != kSilver; }

// Defaults and limits of the editor's fields.
namespace defaults {
inline const QString AppletWidth = QStringLiteral("150");
inline const QString AppletHeight = QStringLiteral("100");
inline const QString HSpacing = QStringLiteral("0");
inline const QString VSpacing = QStringLiteral("0");
inline const QString Alignment = QStringLiteral("top");
inline const QStringList AlignmentEntries = {
    QStringLiteral("top"),    QStringLiteral("middle"),    QStringLiteral("absmiddle"),
    QStringLiteral("bottom"), QStringLiteral("absbottom"), QStringLiteral("left"),
    QStringLiteral("right"),  QStringLiteral("texttop"),   QStringLiteral("baseline")};
inline const QString FirstImageDelay = QStringLiteral("100");
inline const QString NewFrameDelay = QStringLiteral("300");
inline const QString NewFrameX = QStringLiteral("10");
inline const QString NewFrameY = QStringLiteral("10");
inline const QString FontName = QStringLiteral("MS Sans Serif");
constexpr int FontSize = 8;
inline const QString FontStyle = QStringLiteral("Regular");
inline const QStringList FontStyleEntries = {QStringLiteral("Regular"), QStringLiteral("Bold"),
                                             QStringLiteral("Italic")};
inline const QString MultiColor = QStringLiteral("(None)");
inline const QStringList MultiColorEntries = {QStringLiteral("(None)"), QStringLiteral("Model 1"),
                                              QStringLiteral("Model 2"), QStringLiteral("Model 3")};
inline const QString CharWidth = QStringLiteral("10");
constexpr int CharWidthMin = 0;
constexpr int CharWidthMax = 100;
inline const QString TextDelay = QStringLiteral("100");
} // namespace defaults

namespace limits {
constexpr int AppletWidth = 3;
constexpr int AppletHeight = 3;
constexpr int HSpacing = 3;
constexpr int VSpacing = 3;
constexpr int Alignment = 9;
constexpr int RepeatTime = 4;
constexpr int StopTime = 4;
constexpr int ImageDelay = 5;
constexpr int XPos = 3;
constexpr int YPos = 3;
constexpr int CharWidth = 3;
constexpr int TextDelay = 5;
} // namespace limits

// One frame as five texts.
struct FrameTexts
{
    QString image;
    QString sound;
    QString delay;
    QString x;
    QString y;
    bool operator==(const FrameTexts &) const = default;
};

// The frames of the document, positions 0 to FrameCount - 1.
std::vector<FrameTexts> committedFrames(const DocumentRecord &record);

enum class DurationChoice { Continuous, Repeat, Stop };

// Every document value as read from the editor window's controls at one moment: what the page
// build and the project writer work from.
struct DocumentValues
{
    AnimationKind kind = AnimationKind::None;
    QString userDirectory; // the workspace, ending with the separator

    // Page properties.
    ColorValue pageBackColor = kSilver;
    QString pageColorText; // empty until a page colour is chosen or loaded
    QString pageBackImage;

    // Applet properties.
    QString appletWidth = defaults::AppletWidth;
    QString appletHeight = defaults::AppletHeight;
    QString hSpacing = defaults::HSpacing;
    QString vSpacing = defaults::VSpacing;
    QString alignment = defaults::Alignment; // the text the box shows
    int alignmentIndex = -1;                 // the selected entry, -1 for none
    ColorValue appletBackColor = kSilver;
    QString appletColorText;

    // Duration and link.
    DurationChoice duration = DurationChoice::Continuous;
    QString repeatTime;
    QString stopTime;
    QString url;

    // Image animation.
    std::vector<FrameTexts> frames;

    // Text animation.
    QString text;
    QString textSoundFile;
    QString fontName = defaults::FontName;
    int fontSize = defaults::FontSize;
    ColorValue fontColor = kBlack;
    QString fontStyle = defaults::FontStyle;
    QString multiColor = defaults::MultiColor;
    QString charWidth = defaults::CharWidth;
    QString textDelay = defaults::TextDelay;
    bool eth = true;
    bool etv = true;
};

} // namespace ruvel
