#include "editor/project/ProjectReader.h"

#include "common/Error.h"
#include "common/FmxUtils.h"
#include "editor/project/ProjectLineReader.h"

#include <QFile>

namespace ruvel {

namespace {

ColorValue toColor(const QString &text)
{
    return ColorValue(qint32(toInt(text)));
}

// Line 8: the first character picks the option. For any other character nothing changes and the
// rest of the line is left for the next value.
void readDuration(ProjectLineReader &reader, ProjectTarget &target)
{
    switch (reader.readChar()) {
    case '1':
        reader.readLine();
        target.setDuration(DurationChoice::Continuous, QString());
        break;
    case '2':
        target.setDuration(DurationChoice::Repeat, reader.readLine());
        break;
    case '3':
        target.setDuration(DurationChoice::Stop, reader.readLine());
        break;
    default:
        break;
    }
}

void readHead(ProjectLineReader &reader, ProjectTarget &target)
{
    reader.readLine(); // the header text, not checked
    target.setAppletWidth(reader.readLine());
    target.setAppletHeight(reader.readLine());
    target.setHSpacing(reader.readLine());
    target.setVSpacing(reader.readLine());
    target.setAlignmentIndex(toInt(reader.readLine()));
    // "0" stands for black and is not restored: the colour stays as a new window has it.
    if (const QString line = reader.readLine(); line != QLatin1String("0"))
        target.setAppletBackColor(toColor(line));
    readDuration(reader, target);
    if (const QString line = reader.readLine(); line != QLatin1String("0"))
        target.setUrl(line);
    if (const QString line = reader.readLine(); line != QLatin1String("0"))
        target.setPageBackColor(toColor(line));
    if (const QString line = reader.readLine(); line != QLatin1String("none"))
        target.setPageBackImage(line);
    target.setUserDirectory(reader.readLine());
    target.enableCloseCurAnim();
}

void readImageTail(ProjectLineReader &reader, ProjectTarget &target)
{
    target.enableImageGroup();
    const int count = toInt(reader.readLine());
    if (count > kMaxFrames)
        throw Error(tooManyFramesMessage(count));
    for (int i = 1; i <= count; ++i) {
        FrameTexts frame;
        frame.image = reader.readLine();
        frame.sound = reader.readLine();
        if (frame.sound == QLatin1String("0"))
            frame.sound.clear();
        frame.delay = reader.readLine();
        frame.x = reader.readLine();
        frame.y = reader.readLine();
        // The position comes from the loop counter, so a frame that Next refuses still leaves
        // the next frame at its own position.
        target.commitFrame(i - 1, frame);
    }
}

void readTextTail(ProjectLineReader &reader, ProjectTarget &target)
{
    target.enableTextGroup();
    target.setText(reader.readLine());
    target.setTextSoundFile(reader.readLine());
    target.setFontName(reader.readLine());
    target.setFontSize(toInt(reader.readLine()));
    target.setFontColor(toColor(reader.readLine()));
    const QString style = reader.readLine();
    if (style == QLatin1String("1"))
        target.setFontStyleText(QStringLiteral("Regular"));
    else if (style == QLatin1String("2"))
        target.setFontStyleText(QStringLiteral("Bold"));
    else if (style == QLatin1String("3"))
        target.setFontStyleText(QStringLiteral("Italic"));
    target.setMultiColor(reader.readLine());
    target.setCharWidth(reader.readLine());
    target.setTextDelay(reader.readLine());
    target.setETH(reader.readLine() == QLatin1String("1"));
    target.setETV(reader.readLine() == QLatin1String("1"));
    target.enableOutputCommands();
}

} // namespace

QString tooManyFramesMessage(int count)
{
    return QStringLiteral("The project file holds %1 frames; Ruvel can hold at most %2.")
        .arg(count)
        .arg(kMaxFrames);
}

QString projectTooLargeMessage(const QString &path, qint64 size)
{
    return QStringLiteral("The project file \"%1\" is %2 bytes, more than the 64 MB a project "
                          "file can hold")
        .arg(path)
        .arg(size);
}

void readProject(const QByteArray &bytes, const QString &extension, ProjectTarget &target)
{
    ProjectLineReader reader(bytes);
    try {
        readHead(reader, target);
        if (extension == QLatin1String(".RIA"))
            readImageTail(reader, target);
        else if (extension == QLatin1String(".RTA"))
            readTextTail(reader, target);
    } catch (const Error &error) {
        throw Error(QStringLiteral("line ") + QString::number(reader.line()) +
                    QStringLiteral(": ") + error.message());
    }
}

void readProjectFile(const QString &path, const QString &extension, ProjectTarget &target)
{
    // A FIFO or a device would block the window or never end; neither is a project.
    requireRegularFile(path);
    QFile file(path);
    const auto readFailure = [&] {
        return Error(QStringLiteral("Can not read the project file \"%1\": %2")
                         .arg(path, file.errorString()));
    };
    if (!file.open(QIODevice::ReadOnly))
        throw readFailure();
    if (file.size() > kMaxProjectFileSize)
        throw Error(projectTooLargeMessage(path, file.size()));
    // Read in pieces up to the limit, so a file that grows while it is read stops there too.
    constexpr qint64 kPiece = 64 * 1024;
    QByteArray bytes;
    for (;;) {
        const QByteArray piece = file.read(kPiece);
        if (file.error() != QFileDevice::NoError)
            throw readFailure();
        if (piece.isEmpty())
            break;
        bytes += piece;
        if (bytes.size() > kMaxProjectFileSize)
            throw Error(projectTooLargeMessage(path, std::max(file.size(), qint64(bytes.size()))));
    }
    file.close();
    try {
        readProject(bytes, extension, target);
    } catch (const Error &error) {
        throw Error(path + QStringLiteral(", ") + error.message());
    }
}

} // namespace ruvel
