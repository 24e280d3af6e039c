#include "common/FmxUtils.h"

#include "common/Error.h"
#include "common/platform/Platform.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <memory>

namespace ruvel {

QString copyTargetPath(const QString &source, const QString &destination)
{
    const QString name = source.mid(platform::fileNameStart(source));
    if (HasAttributes(destination, platform::Directory))
        return destination + platform::separator() + name;
    return destination + name;
}

void requireRegularFile(const QString &path)
{
    const QFileInfo info(platform::resolveCaseInsensitive(path));
    if (!path.isEmpty() && info.exists() && !info.isFile())
        throw Error(QStringLiteral("%1 is not a regular file").arg(path));
}

void copyFileTo(const QString &source, const QString &target)
{
    requireRegularFile(source);
    // The buffer lives for the whole copy and goes on every way out.
    auto buffer = std::make_unique<char[]>(kCopyBufferSize);

    // An empty name names no file; Qt would only warn about it.
    QFile in(platform::resolveCaseInsensitive(source));
    if (source.isEmpty() || !in.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("Cannot open file %1").arg(source));

    // The copy is written under a temporary name beside the target and renamed over it only when
    // it is complete: a full disk or a failed read never leaves a truncated file in place of the
    // previous one, and the unfinished copy is removed again. Unbuffered, so a short write is
    // seen at once.
    // A link in the target's place is replaced, not written through: the file it points to may
    // be anything of the user's.
    if (QFileInfo(target).isSymLink())
        QFile::remove(target);
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw Error(QStringLiteral("Cannot create file %1").arg(target));
    const auto writeFailed = [&] {
        const QString reason = out.errorString();
        out.cancelWriting();
        return Error(QStringLiteral("Cannot write file %1: %2").arg(target, reason));
    };

    qint64 count = 0;
    do {
        count = in.read(buffer.get(), kCopyBufferSize);
        if (count > 0 && out.write(buffer.get(), count) != count)
            throw writeFailed();
    } while (count == kCopyBufferSize);
    if (count < 0) {
        out.cancelWriting();
        throw Error(QStringLiteral("Cannot read file %1: %2").arg(source, in.errorString()));
    }
    if (!out.commit())
        throw writeFailed();
    in.close();
}

void CopyIntoDirectory(const QString &source, const QString &destination)
{
    copyFileTo(source, copyTargetPath(source, destination));
}

bool HasAttributes(const QString &path, quint16 mask)
{
    const quint32 wanted = mask;
    return (platform::attributeWord(path) & wanted) == wanted;
}

int ShellOpen(const QString &file, const QString &parameters, const QString &directory,
              int showCommand)
{
    // The show command asks the shell for a window state; a started program chooses its own.
    Q_UNUSED(showCommand);
    if (platform::isProgram(file))
        return platform::startProgram(file, parameters, directory);
    return platform::openDocument(file);
}

} // namespace ruvel
