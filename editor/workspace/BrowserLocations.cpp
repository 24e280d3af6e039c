#include "editor/workspace/BrowserLocations.h"

#include "common/Error.h"
#include "common/platform/Locations.h"
#include "common/platform/Platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace ruvel {

QString browserFilePath(const QString &dataDirectory)
{
    const QString beside = dataDirectory + QStringLiteral("browser.txt");
    const QFileInfo file(beside);
    if ((file.isFile() && file.isWritable()) || QFileInfo(dataDirectory).isWritable())
        return beside;
    return platform::settingsDirectory() + QStringLiteral("browser.txt");
}

BrowserLocations::BrowserLocations(const QString &dataDirectory)
    : path_(browserFilePath(dataDirectory))
{
}

bool BrowserLocations::exists() const
{
    return QFileInfo(path_).isFile();
}

QString BrowserLocations::location(Browser browser) const
{
    return line(static_cast<int>(browser));
}

QString BrowserLocations::line(int number) const
{
    if (!exists())
        return QString();
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("Cannot open file %1").arg(path_));
    QStringDecoder decode(QStringDecoder::System);
    for (int current = 1; !file.atEnd(); ++current) {
        QByteArray bytes = file.readLine();
        if (bytes.endsWith('\n'))
            bytes.chop(1);
        if (bytes.endsWith('\r'))
            bytes.chop(1);
        if (current == number)
            return decode(bytes);
    }
    if (file.error() != QFileDevice::NoError)
        throw Error(QStringLiteral("Cannot read file %1").arg(path_));
    return QString();
}

void BrowserLocations::write(const QStringList &lines) const
{
    // Each location is one line of the file: a line break inside one would split it and push
    // the other browser's line out.
    for (const QString &text : lines) {
        if (text.contains(u'\r') || text.contains(u'\n'))
            throw Error(QStringLiteral("The browser location \"%1\" holds a line break; a "
                                       "location must be a single line")
                            .arg(QString(text).replace(u'\r', u' ').replace(u'\n', u' ')));
    }
    // The user's configuration folder may not exist before the first location is set.
    QDir().mkpath(QFileInfo(path_).absolutePath());
    QSaveFile file(path_);
    // A browser.txt an administrator prepared in a folder the user cannot write to is still
    // rewritten, in place, when the file itself is writable.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly))
        throw Error(QStringLiteral("Cannot create file %1").arg(path_));
    QStringEncoder encode(QStringEncoder::System);
    QByteArray bytes;
    for (const QString &text : lines) {
        bytes += encode(text);
        bytes += "\r\n";
    }
    // flush() is checked on its own: a write the system cuts short shows only there, and
    // commit() would otherwise put the shortened file in place.
    if (file.write(bytes) != bytes.size() || !file.flush() || !file.commit())
        throw Error(QStringLiteral("Cannot write file %1").arg(path_));
    platform::clearAttributes(path_);
}

} // namespace ruvel
