#include "editor/page/AppletPage.h"

#include "common/Error.h"
#include "common/FmxUtils.h"
#include "common/platform/Platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include <filesystem>
#include <system_error>

namespace ruvel {

namespace {

const QString kTemporaryPage = QStringLiteral("Ruvel.txt");

// Joins a directory and a file name with one separator, whether or not the directory text
// already ends with one (the workspace text does).
QString joined(const QString &directory, const QString &name)
{
    const QChar sep = platform::separator();
    return directory.endsWith(sep) ? directory + name : directory + sep + name;
}

QString imageDirectory(const DocumentValues &values)
{
    return values.userDirectory + QStringLiteral("Image");
}

QString soundDirectory(const DocumentValues &values)
{
    return values.userDirectory + QStringLiteral("Sound");
}

// True when both paths name one existing file. The source is looked up the way the copy opens
// it, so a source that differs from the target only in letter case is found to be the target.
bool sameFile(const QString &source, const QString &target)
{
    const QString a = QFileInfo(platform::resolveCaseInsensitive(source)).canonicalFilePath();
    const QString b = QFileInfo(target).canonicalFilePath();
    if (a.isEmpty() || b.isEmpty())
        return false;
    const auto cs = platform::hasDriveLetters() ? Qt::CaseInsensitive : Qt::CaseSensitive;
    return a.compare(b, cs) == 0;
}

void requireKind(const DocumentValues &values)
{
    if (values.kind == AnimationKind::None)
        throw Error(QStringLiteral("There is no animation to build a page for"));
}

// A user's text inside a quoted attribute: escaped so a typed quotation mark cannot end the
// attribute (the applet still receives the typed text).
QString quoted(const QString &text)
{
    return text.toHtmlEscaped();
}

// A user's text as an unquoted attribute value (width, height): besides the HTML specials,
// every character that would end or split the value is written as a reference, so a width of
// "1 a" cannot add an attribute "a".
QString unquoted(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        if (c == u'&')
            out += QStringLiteral("&amp;");
        else if (c.isSpace() || QStringView(u"\"'=<>`").contains(c))
            out += QStringLiteral("&#%1;").arg(c.unicode());
        else
            out += c;
    }
    return out;
}

// Characters above 127 as numeric character references, one per code point, so the page is
// ASCII and reads the same whatever charset a web server declares for it.
QString asciiOnly(const QString &line)
{
    QString out;
    out.reserve(line.size());
    for (const char32_t code : line.toUcs4()) {
        if (code < 128)
            out += QChar(char16_t(code));
        else
            out += QStringLiteral("&#%1;").arg(quint32(code));
    }
    return out;
}

// The temporary page, written line by line as ASCII with CR LF endings. It keeps the lines it
// wrote, so the web page can carry the very same applet element.
class PageFile
{
public:
    explicit PageFile(const QString &path) : file_(path)
    {
        if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw Error(QStringLiteral("Cannot create file %1").arg(path));
    }

    void line(const QString &text)
    {
        const QString ascii = asciiOnly(text);
        lines_ << ascii;
        const QByteArray bytes = ascii.toLatin1() + "\r\n";
        if (file_.write(bytes) != bytes.size())
            writeFailed();
    }

    void param(const QString &name, const QString &value)
    {
        line(QStringLiteral("<Param name = \"") + name + QStringLiteral("\" Value = \"") +
             quoted(value) + QStringLiteral("\">"));
    }

    const QStringList &lines() const { return lines_; }

    void close()
    {
        if (!file_.flush())
            writeFailed();
        file_.close();
        if (file_.error() != QFileDevice::NoError)
            writeFailed();
    }

private:
    [[noreturn]] void writeFailed()
    {
        throw Error(QStringLiteral("Cannot write file %1").arg(file_.fileName()));
    }

    QFile file_;
    QStringList lines_;
};

void writeBodyOpening(PageFile &page, const DocumentValues &values)
{
    if (values.pageBackImage.isEmpty() && values.pageColorText.isEmpty())
        return;
    page.line(QStringLiteral("<body"));
    if (!values.pageBackImage.isEmpty()) {
        // A text animation's workspace has no Image directory until it needs one.
        const QString directory = imageDirectory(values);
        if (!QFileInfo(directory).isDir())
            QDir().mkdir(directory);
        const QString ext = extensionOf(values.pageBackImage);
        StageFile(values.pageBackImage, directory, QStringLiteral("PBImage") + ext);
        page.line(QStringLiteral("background=\"Image\\PBImage") + quoted(ext) +
                  QStringLiteral("\""));
    }
    page.line(QStringLiteral("bgcolor=\"#") + quoted(values.pageColorText) + QStringLiteral("\">"));
}

void writeAppletTag(PageFile &page, const DocumentValues &values)
{
    if (values.kind == AnimationKind::Image)
        page.line(QStringLiteral("<applet code=RImageAnim.class id=RImageAnim"));
    else
        page.line(QStringLiteral("<applet code=RTextAnim.class id=RTextAnim"));

    // The defaults differ in their trailing blank: a typed height has none, the default has one.
    const QString width =
        values.appletWidth.isEmpty()
            ? QStringLiteral("width = 150 ")
            : QStringLiteral("width = ") + unquoted(values.appletWidth) + QStringLiteral(" ");
    const QString height = values.appletHeight.isEmpty()
                               ? QStringLiteral("height = 100 ")
                               : QStringLiteral("height = ") + unquoted(values.appletHeight);
    page.line(width + height);

    const auto spacing = [](const QString &text) {
        return text.isEmpty() ? QStringLiteral("0") : quoted(text);
    };
    page.line(QStringLiteral("align = \"") + quoted(values.alignment) +
              QStringLiteral("\" hspace = \"") + spacing(values.hSpacing) +
              QStringLiteral("\" vspace = \"") + spacing(values.vSpacing) + QStringLiteral("\">"));
}

void writeCommonParams(PageFile &page, const DocumentValues &values)
{
    if (values.duration == DurationChoice::Repeat && !values.repeatTime.isEmpty())
        page.param(QStringLiteral("ADurationT"), values.repeatTime);
    else if (values.duration == DurationChoice::Stop && !values.stopTime.isEmpty())
        page.param(QStringLiteral("ADurationS"), values.stopTime);
    else
        page.param(QStringLiteral("ADuration"), QStringLiteral("CONTINUOUS"));

    if (isAppletColorSet(values.appletBackColor))
        page.param(QStringLiteral("ABackColor"), values.appletColorText);
    if (!values.url.isEmpty())
        page.param(QStringLiteral("Link"), values.url);
}

void writeImageParams(PageFile &page, const DocumentValues &values, qint32 stagedImageCount)
{
    const auto &frames = values.frames;
    page.param(QStringLiteral("TotalImages"), QString::number(stagedImageCount));
    // Each group is complete before the next; n is always the frame's own number.
    for (size_t i = 0; i < frames.size(); ++i) {
        const QString n = QString::number(i + 1);
        page.param(QStringLiteral("Image") + n,
                   QStringLiteral("Image\\Image") + n + extensionOf(frames[i].image));
    }
    for (size_t i = 0; i < frames.size(); ++i) {
        const QString n = QString::number(i + 1);
        if (!frames[i].sound.isEmpty())
            page.param(QStringLiteral("Sound") + n,
                       QStringLiteral("Sound\\Sound") + n + extensionOf(frames[i].sound));
    }
    const auto writeColumn = [&](const QString &name, QString FrameTexts::*column) {
        for (size_t i = 0; i < frames.size(); ++i) {
            const QString &text = frames[i].*column;
            if (!text.isEmpty())
                page.param(name + QString::number(i + 1), text);
        }
    };
    writeColumn(QStringLiteral("Delay"), &FrameTexts::delay);
    writeColumn(QStringLiteral("XPos"), &FrameTexts::x);
    writeColumn(QStringLiteral("YPos"), &FrameTexts::y);
}

// The number a box's exact entry text stands for, or an empty text for anything else typed.
QString entryNumber(const QString &text, const QStringList &entries, int first)
{
    const qsizetype index = entries.indexOf(text);
    return index < 0 ? QString() : QString::number(index + first);
}

void writeTextParams(PageFile &page, const DocumentValues &values)
{
    page.param(QStringLiteral("Text"), values.text);
    if (!values.textSoundFile.isEmpty()) {
        const QString music = QStringLiteral("Music") + extensionOf(values.textSoundFile);
        StageFile(values.textSoundFile, values.userDirectory, music);
        page.param(QStringLiteral("Music"), music);
    }
    page.param(QStringLiteral("FontName"), values.fontName);
    page.param(QStringLiteral("FontSize"), QString::number(values.fontSize));

    const QString style = entryNumber(values.fontStyle, defaults::FontStyleEntries, 0);
    if (!style.isEmpty())
        page.param(QStringLiteral("FontStyle"), style);

    page.param(QStringLiteral("CharWidth"), values.charWidth);

    // "(None)" is entry 0 and means the single font colour; "Model n" is entry n.
    const QString model = entryNumber(values.multiColor, defaults::MultiColorEntries, 0);
    if (model == QStringLiteral("0"))
        page.param(QStringLiteral("FontColor"), QString::number(values.fontColor));
    else if (!model.isEmpty())
        page.param(QStringLiteral("FontColorModel"), model);

    page.param(QStringLiteral("Delay"), values.textDelay);
    if (values.eth)
        page.param(QStringLiteral("ETH"), QStringLiteral("1"));
    if (values.etv)
        page.param(QStringLiteral("ETV"), QStringLiteral("1"));
}

// Puts a finished page in place of the previous one. An old page that cannot be replaced (a
// directory in its place, a read-only file) ends the build with an error naming it, so no
// preview opens an old page as if it were the new one.
void replacePage(const QString &temporary, const QString &page)
{
    const QFileInfo old(page);
    QString reason;
    if (old.isDir())
        reason = QStringLiteral("a directory of that name is in its place");
    else if (old.exists() && !old.permission(QFileDevice::WriteOwner))
        reason = QStringLiteral("the page is read-only");
    if (reason.isEmpty()) {
        // Renaming over the old page replaces it in one step where the system allows it.
        std::error_code error;
        std::filesystem::rename(std::filesystem::path(temporary.toStdU16String()),
                                std::filesystem::path(page.toStdU16String()), error);
        if (!error)
            return;
        reason = QString::fromLocal8Bit(error.message());
    }
    QFile::remove(temporary);
    throw Error(QStringLiteral("Cannot replace the page %1: %2").arg(page, reason));
}

// A text inside a CSS string: everything but plain letters, digits and a few path characters
// as a CSS escape, so no value can end the string or the style element.
QString cssString(const QString &text)
{
    QString out;
    for (const char32_t code : text.toUcs4()) {
        const bool plain = (code >= u'a' && code <= u'z') || (code >= u'A' && code <= u'Z') ||
                           (code >= u'0' && code <= u'9') || code == u'.' || code == u'/' ||
                           code == u'_' || code == u'-';
        if (plain)
            out += QChar(char16_t(code));
        else
            out += QStringLiteral("\\%1 ").arg(quint32(code), 0, 16);
    }
    return out;
}

// The web page: an HTML5 document that carries the applet page's own applet element, so a
// browser that runs applets and the web player read the same markup, with the page colour and
// background image as CSS.
QStringList webPageLines(const DocumentValues &values, const QStringList &appletLines)
{
    QString title = values.kind == AnimationKind::Image ? QStringLiteral("Image animation")
                                                        : values.text.simplified();
    if (title.isEmpty())
        title = QStringLiteral("Text animation");

    QStringList style;
    if (!values.pageColorText.isEmpty())
        style << QStringLiteral("background-color: #") + cssString(values.pageColorText) +
                     QStringLiteral(";");
    if (!values.pageBackImage.isEmpty())
        style << QStringLiteral("background-image: url(\"Image/PBImage") +
                     cssString(extensionOf(values.pageBackImage)) + QStringLiteral("\");");

    QStringList lines{QStringLiteral("<!DOCTYPE html>"),
                      QStringLiteral("<html lang=\"en\">"),
                      QStringLiteral("<head>"),
                      QStringLiteral("<meta charset=\"utf-8\">"),
                      QStringLiteral("<meta name=\"viewport\" content=\"width=device-width, "
                                     "initial-scale=1\">"),
                      QStringLiteral("<title>") + asciiOnly(title.toHtmlEscaped()) +
                          QStringLiteral("</title>")};
    if (!style.isEmpty())
        lines << QStringLiteral("<style>body { ") + style.join(u' ') + QStringLiteral(" }</style>");
    lines << QStringLiteral("<script src=\"") + kPlayerFileName +
                 QStringLiteral("\" defer></script>")
          << QStringLiteral("</head>") << QStringLiteral("<body>") << appletLines
          << QStringLiteral("</body>") << QStringLiteral("</html>");
    return lines;
}

void writeWebPage(const DocumentValues &values, const QStringList &appletLines)
{
    const QString path = webPagePath(values);
    QByteArray bytes;
    for (const QString &line : webPageLines(values, appletLines))
        bytes += line.toLatin1() + "\r\n";
    // Written whole beside its place and then renamed over the previous web page.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw Error(QStringLiteral("Cannot create file %1").arg(path));
    if (file.write(bytes) != bytes.size() || !file.commit())
        throw Error(QStringLiteral("Cannot write file %1: %2").arg(path, file.errorString()));
}

// The applet element as the page holds it: from the applet line to its closing line.
QStringList appletElement(const QStringList &pageLines)
{
    qsizetype first = 0;
    while (first < pageLines.size() && !pageLines[first].startsWith(QStringLiteral("<applet ")))
        ++first;
    const qsizetype last = pageLines.indexOf(QStringLiteral("</applet>"), first);
    return pageLines.mid(first, last - first + 1);
}

void writePages(const DocumentValues &values, qint32 stagedImageCount,
                const PageBuildOptions &options)
{
    requireKind(values);
    const QString temporary = values.userDirectory + kTemporaryPage;
    QStringList written;
    {
        PageFile page(temporary);
        page.line(QStringLiteral("<html>"));
        writeBodyOpening(page, values);
        writeAppletTag(page, values);
        writeCommonParams(page, values);
        if (values.kind == AnimationKind::Image)
            writeImageParams(page, values, stagedImageCount);
        else
            writeTextParams(page, values);
        page.line(QStringLiteral("</applet>"));
        page.line(QStringLiteral("</body>"));
        page.line(QStringLiteral("</html>"));
        page.close();
        written = page.lines();
    }
    replacePage(temporary, pagePath(values));
    if (!options.webPage)
        return;
    writeWebPage(values, appletElement(written));
    if (!options.playerSource.isEmpty())
        StageFile(options.playerSource, values.userDirectory, kPlayerFileName);
}
} // namespace

QString extensionOf(const QString &path)
{
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return dot >= platform::fileNameStart(path) ? path.mid(dot) : QString();
}

QString webPagePath(const DocumentValues &values)
{
    switch (values.kind) {
    case AnimationKind::Image:
        return values.userDirectory + QStringLiteral("RImageAnim-web.html");
    case AnimationKind::Text:
        return values.userDirectory + QStringLiteral("RTextAnim-web.html");
    case AnimationKind::None:
        break;
    }
    return QString();
}

QString pagePath(const DocumentValues &values)
{
    switch (values.kind) {
    case AnimationKind::Image:
        return values.userDirectory + QStringLiteral("RImageAnim.html");
    case AnimationKind::Text:
        return values.userDirectory + QStringLiteral("RTextAnim.html");
    case AnimationKind::None:
        break;
    }
    return QString();
}

void StageFile(const QString &source, const QString &directory, const QString &stagedName)
{
    const QString target = joined(directory, stagedName);
    if (sameFile(source, target))
        return;
    // Straight to the staged name: no intermediate copy under the source's own name can replace
    // a file staged earlier in the same build. The copy replaces the previous build's file only
    // once it is complete.
    copyFileTo(source, target);
}

void StageFrameMedia(const DocumentValues &values, qint32 &stagedImageCount)
{
    const auto &frames = values.frames;
    // All images first, then the sounds; a frame with no sound leaves a gap in the numbers.
    for (size_t i = 0; i < frames.size(); ++i) {
        const QString n = QString::number(i + 1);
        StageFile(frames[i].image, imageDirectory(values),
                  QStringLiteral("Image") + n + extensionOf(frames[i].image));
        ++stagedImageCount;
    }
    for (size_t i = 0; i < frames.size(); ++i) {
        if (frames[i].sound.isEmpty())
            continue;
        const QString n = QString::number(i + 1);
        StageFile(frames[i].sound, soundDirectory(values),
                  QStringLiteral("Sound") + n + extensionOf(frames[i].sound));
    }
}

void WriteAppletPage(const DocumentValues &values, qint32 stagedImageCount)
{
    writePages(values, stagedImageCount, PageBuildOptions{QString(), false});
}

void BuildAppletPage(const DocumentValues &values, qint32 &stagedImageCount, QString &htmlFileText,
                     const PageBuildOptions &options)
{
    requireKind(values);
    if (values.kind == AnimationKind::Image) {
        htmlFileText = values.userDirectory + QStringLiteral(" RImageAnim.Html ");
        stagedImageCount = 0;
        StageFrameMedia(values, stagedImageCount);
    } else {
        htmlFileText = values.userDirectory + QStringLiteral(" RTextAnim.Html ");
    }
    writePages(values, stagedImageCount, options);
}

} // namespace ruvel
