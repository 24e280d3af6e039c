#include "editor/project/ProjectWriter.h"

#include "common/Error.h"

#include <QDir>
#include <QSaveFile>

namespace ruvel {

namespace {

// Colours are written as the platform's signed 32-bit colour number, so that every value the
// reader's integer conversion accepts comes back unchanged.
QString colorLine(ColorValue value)
{
    return QString::number(qint32(value));
}

QString durationLine(const DocumentValues &values)
{
    switch (values.duration) {
    case DurationChoice::Continuous:
        return QStringLiteral("1");
    case DurationChoice::Repeat:
        return QStringLiteral("2") + values.repeatTime;
    case DurationChoice::Stop:
        return QStringLiteral("3") + values.stopTime;
    }
    return QStringLiteral("1");
}

// An empty text is written as a placeholder the reader knows.
QString orPlaceholder(const QString &text, const QString &placeholder)
{
    return text.isEmpty() ? placeholder : text;
}

QString styleCode(const QString &style)
{
    if (style == QLatin1String("Italic"))
        return QStringLiteral("3");
    if (style == QLatin1String("Bold"))
        return QStringLiteral("2");
    return QStringLiteral("1");
}

// The selected entry's index. An entry the box shows without it being picked from the list (the
// initial "top", or an entry's name typed in full) is saved as that entry, so it comes back; any
// other text saves -1, as nothing is selected.
int alignmentIndex(const DocumentValues &values)
{
    if (values.alignmentIndex >= 0)
        return values.alignmentIndex;
    return int(defaults::AlignmentEntries.indexOf(values.alignment));
}

QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

void appendImageTail(QStringList &lines, const DocumentValues &values)
{
    lines << QString::number(values.frames.size());
    for (const FrameTexts &frame : values.frames) {
        lines << frame.image << orPlaceholder(frame.sound, QStringLiteral("0")) << frame.delay
              << frame.x << frame.y;
    }
}

void appendTextTail(QStringList &lines, const DocumentValues &values)
{
    lines << values.text << values.textSoundFile << values.fontName
          << QString::number(values.fontSize) << colorLine(values.fontColor)
          << styleCode(values.fontStyle) << values.multiColor << values.charWidth
          << values.textDelay << flag(values.eth) << flag(values.etv);
}

} // namespace

QStringList projectLines(const DocumentValues &values)
{
    QStringList lines;
    lines << kProjectHeader << values.appletWidth << values.appletHeight << values.hSpacing
          << values.vSpacing << QString::number(alignmentIndex(values))
          << colorLine(values.appletBackColor) << durationLine(values)
          << orPlaceholder(values.url, QStringLiteral("0")) << colorLine(values.pageBackColor)
          << orPlaceholder(values.pageBackImage, QStringLiteral("none")) << values.userDirectory;
    if (values.kind == AnimationKind::Image)
        appendImageTail(lines, values);
    else if (values.kind == AnimationKind::Text)
        appendTextTail(lines, values);
    return lines;
}

QByteArray projectBytes(const DocumentValues &values)
{
    QByteArray bytes;
    for (const QString &line : projectLines(values)) {
        bytes += line.toLocal8Bit();
        bytes += "\r\n";
    }
    return bytes;
}

void writeProjectFile(const QString &path, const DocumentValues &values)
{
    const QByteArray bytes = projectBytes(values);
    QSaveFile file(path);
    const auto fail = [&](const QString &reason) {
        file.cancelWriting();
        throw Error(QStringLiteral("Can not save the project file \"%1\": %2")
                        .arg(QDir::toNativeSeparators(path), reason));
    };
    // commit() renames the finished file over the target; until then the target is untouched,
    // and a failed save removes the new file again. The writes are unbuffered because a short
    // write (a full disk) inside a buffered flush does not stop commit() from renaming the
    // truncated file over the old one; unbuffered, write() reports the short count itself.
    // In a folder the user cannot write to (a shared folder), a writable project file is still
    // saved, in place: only then is the temporary file impossible.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        fail(file.errorString());
    if (file.write(bytes) != bytes.size() || file.error() != QFileDevice::NoError) {
        fail(file.error() != QFileDevice::NoError
                 ? file.errorString()
                 : QStringLiteral("only part of it could be written; the disk may be full"));
    }
    if (!file.commit())
        fail(file.errorString());
}

} // namespace ruvel
