/*
 * Answers questions about paths, attributes, programs, memory and volumes, with the differences
 * between systems settled here by compile-time branches or by Qt. The functions keep no state
 * between calls and report failure through their return values: all attribute bits, a shell-style
 * code, zero, or the path unchanged. Callers have to know which of these means failure, since none
 * of them throws an error of its own.
 */
#include "common/platform/Platform.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStorageInfo>
#include <QUrl>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <sys/utsname.h>
#include <unistd.h>
#endif

namespace ruvel::platform {

QChar separator()
{
    return QDir::separator();
}

qsizetype fileNameStart(const QString &path)
{
    qsizetype cut = path.lastIndexOf(separator());
    // With drive letters the last of several marks counts: "C:a.txt" has its colon at 1, so the
    // name starts at 2. With no mark at all the cut is -1 and the result 0.
    if (hasDriveLetters()) {
        cut = std::max({cut, path.lastIndexOf(QLatin1Char('\\')),
                        path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char(':'))});
    }
    return cut + 1;
}

QString programDirectory()
{
    QString dir = QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
    if (!dir.endsWith(separator()))
        dir += separator();
    return dir;
}

quint32 attributeWord(const QString &path)
{
    const QFileInfo info(path);
    // With all bits set, a test for any single attribute succeeds, so a missing path also passes
    // as a directory.
    if (path.isEmpty() || !info.exists())
        return kAllAttributes;
    // A writable, visible directory gives 0x10; a read-only, visible file gives 0x01 | 0x20 =
    // 0x21.
    quint32 word = 0;
    if (!info.isWritable())
        word |= ReadOnly;
    if (info.isHidden())
        word |= Hidden;
    if (info.isDir())
        word |= Directory;
    else
        word |= Archive;
    return word;
}

bool clearAttributes(const QString &path)
{
    QFile file(path);
    if (!file.exists())
        return false;
    // Adds the owner's write permission to those already there, so the others are kept.
    return file.setPermissions(file.permissions() | QFileDevice::WriteOwner);
}

QString resolveCaseInsensitive(const QString &path)
{
    const QFileInfo info(path);
    // An exact match wins, so where names differ only in case the one asked for is found first.
    if (path.isEmpty() || info.exists())
        return path;
    const QDir dir = info.absoluteDir();
    if (!dir.exists())
        return path;
    const QString wanted = info.fileName();
    // Hidden and System bring in dot files and, on Unix, FIFOs, sockets and devices; a check for
    // regular files that resolves its path here needs to see those too.
    const QStringList entries = dir.entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System);
    for (const QString &entry : entries) {
        // The first entry listed that matches is taken if several differ only in case.
        if (entry.compare(wanted, Qt::CaseInsensitive) == 0) {
            // Keep the caller's directory text; only the file name is replaced.
            return path.left(path.size() - wanted.size()) + entry;
        }
    }
    return path;
}

bool isProgram(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return false;
#ifdef Q_OS_WIN
    // On Windows the suffix decides; elsewhere the execute permission does.
    const QString suffix = info.suffix().toLower();
    return suffix == QLatin1String("exe") || suffix == QLatin1String("com") ||
           suffix == QLatin1String("bat") || suffix == QLatin1String("cmd");
#else
    return info.isExecutable();
#endif
}

int startProgram(const QString &program, const QString &argument, const QString &workingDir)
{
    // Checked beforehand so that a missing program (2) can be told from one that would not start
    // (31).
    if (!QFileInfo(program).isFile())
        return kShellFileNotFound;
    QStringList arguments;
    if (!argument.isEmpty())
        arguments << argument;
    return QProcess::startDetached(program, arguments, workingDir) ? kShellOk : kShellNoAssociation;
}

int openDocument(const QString &path)
{
    if (path.isEmpty() || !QFileInfo::exists(path))
        return kShellFileNotFound;
    // Made absolute because a file URL has no current directory to complete a relative path from.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()))
               ? kShellOk
               : kShellNoAssociation;
}

OsFigures osFigures()
{
    OsFigures figures;
#ifdef Q_OS_UNIX
    struct utsname names {};
    if (uname(&names) == 0) {
        figures.name = QString::fromLocal8Bit(names.sysname);
        // A release of "6.8.0-31-generic" splits into "6", "8" and the rest, giving 6 and 8. In
        // "5.10-rc1" the second part is "10-rc1", and cutting at the dash leaves 10. A part that
        // is absent reads as 0.
        const QStringList parts = QString::fromLocal8Bit(names.release).split(QLatin1Char('.'));
        figures.major = parts.value(0).toInt();
        figures.minor = parts.value(1).section(QLatin1Char('-'), 0, 0).toInt();
    }
#else
    figures.name = QSysInfo::kernelType();
    const QStringList parts = QSysInfo::kernelVersion().split(QLatin1Char('.'));
    figures.major = parts.value(0).toInt();
    figures.minor = parts.value(1).toInt();
    figures.build = parts.value(2).toUInt();
    figures.family = OsFigures::WindowsNT;
    figures.name = QStringLiteral("Windows NT");
#endif
    return figures;
}

quint64 totalPhysicalMemory()
{
#ifdef Q_OS_UNIX
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    // sysconf answers -1 when it does not know, so both are tested before the cast to unsigned.
    // Multiplying in 64 bits avoids overflow where long has 32.
    if (pages > 0 && pageSize > 0)
        return quint64(pages) * quint64(pageSize);
#endif
    // Zero means the amount is unknown.
    return 0;
}

QStringList volumeRoots()
{
    QStringList roots;
#ifdef Q_OS_WIN
    for (const QFileInfo &drive : QDir::drives())
        roots << QDir::toNativeSeparators(drive.absolutePath()).toUpper();
#else
    // Put in first to lead the list; the duplicate test below then skips it when the mounted
    // volumes name it again.
    roots << QStringLiteral("/");
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        const QString root = volume.rootPath();
        if (!volume.isValid() || roots.contains(root))
            continue;
        // Only volumes a user would store files on: skip the kernel's pseudo file systems.
        if (root.startsWith(QLatin1String("/proc")) || root.startsWith(QLatin1String("/sys")) ||
            root.startsWith(QLatin1String("/dev")) || root.startsWith(QLatin1String("/run")))
            continue;
        roots << root;
    }
#endif
    return roots;
}

bool rootReady(const QString &root)
{
    const QDir dir(root);
    return dir.exists() && dir.isReadable();
}

QString defaultInstallDirectory()
{
#ifdef Q_OS_WIN
    return QStringLiteral("C:\\Program Files\\Ruvel");
#else
    // The effective user decides: root gets the shared location, others a folder in their home.
    if (geteuid() == 0)
        return QStringLiteral("/opt/Ruvel");
    return QDir::toNativeSeparators(QDir::homePath() + QStringLiteral("/Ruvel"));
#endif
}

QString executableName(const QString &base)
{
#ifdef Q_OS_WIN
    return base + QStringLiteral(".exe");
#else
    return base;
#endif
}

} // namespace ruvel::platform
