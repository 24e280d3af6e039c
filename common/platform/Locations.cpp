#include "common/platform/Locations.h"

#include "common/platform/Platform.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace ruvel::platform {

namespace {

QString withSeparator(const QString &path)
{
    QString dir = QDir::toNativeSeparators(path);
    if (!dir.endsWith(separator()))
        dir += separator();
    return dir;
}

} // namespace

QString dataDirectory()
{
    return dataDirectoryFor(programDirectory());
}

QString dataDirectoryFor(const QString &programDirectory)
{
    if (QFileInfo(programDirectory + QStringLiteral("RImageAnim.class")).isFile())
        return programDirectory;
    const QString installed = QDir::cleanPath(QDir::fromNativeSeparators(programDirectory) +
                                              QStringLiteral("/../share/ruvel"));
    if (QFileInfo(installed).isDir())
        return withSeparator(installed);
    return programDirectory;
}

QString settingsDirectory()
{
    // Named here rather than taken from the application's name, so the editor and the
    // command-line page build share one folder.
    return withSeparator(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                         QStringLiteral("/Ruvel"));
}

} // namespace ruvel::platform
