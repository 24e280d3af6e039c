#include "editor/page/AppletPage.h"

#include "common/Error.h"
#include "common/FmxUtils.h"
#include "common/platform/Platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>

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

// The temporary page, written line by line in the system's 8-bit encoding with CR LF endings.
class PageFile
{
public:
    explicit PageFile(const QString &path) : file_(path), encoder_(QStringConverter::System)
    {
        if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw Error(QStringLiteral("Cannot create file %1").arg(path));
    }

    void line(const QString &text)
    {
        const QByteArray bytes = encoder_(text + QStringLiteral("\r\n"));
        if (file_.write(bytes) != bytes.size())
            writeFailed();
    }

    // Values are escaped so a typed quotation mark cannot end the attribute; the applet
    // still receives the typed text.
    void param(const QString &name, const QString &value)
    {
        line(QStringLiteral("<Param name = \"") + name + QStringLiteral("\" Value = \"") +
             value.toHtmlEscaped() + QStringLiteral("\">"));
    }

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
    QStringEncoder encoder_;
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
        page.line(QStringLiteral("background=\"Image\\PBImage") + ext.toHtmlEscaped() +
                  QStringLiteral("\""));
    }
    page.line(QStringLiteral("bgcolor=\"#") + values.pageColorText.toHtmlEscaped() +
              QStringLiteral("\">"));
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
            : QStringLiteral("width = ") + values.appletWidth.toHtmlEscaped() + QStringLiteral(" ");
    const QString height = values.appletHeight.isEmpty()
                               ? QStringLiteral("height = 100 ")
                               : QStringLiteral("height = ") + values.appletHeight.toHtmlEscaped();
    page.line(width + height);

    const auto spacing = [](const QString &text) {
        return text.isEmpty() ? QStringLiteral("0") : text.toHtmlEscaped();
    };
    page.line(QStringLiteral("align = \"") + values.alignment.toHtmlEscaped() +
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

} // namespace

QString extensionOf(const QString &path)
{
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return dot >= platform::fileNameStart(path) ? path.mid(dot) : QString();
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
    // a file staged earlier in the same build.
    QFile::remove(target);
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
    requireKind(values);
    const QString temporary = values.userDirectory + kTemporaryPage;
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
    }
    // When the old page cannot be deleted the rename fails too, and the new page stays as
    // the temporary file; neither result is reported.
    const QString target = pagePath(values);
    QFile::remove(target);
    QFile::rename(temporary, target);
}

void BuildAppletPage(const DocumentValues &values, qint32 &stagedImageCount, QString &htmlFileText)
{
    requireKind(values);
    if (values.kind == AnimationKind::Image) {
        htmlFileText = values.userDirectory + QStringLiteral(" RImageAnim.Html ");
        stagedImageCount = 0;
        StageFrameMedia(values, stagedImageCount);
    } else {
        htmlFileText = values.userDirectory + QStringLiteral(" RTextAnim.Html ");
    }
    WriteAppletPage(values, stagedImageCount);
}

} // namespace ruvel
