#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// The operating-system layer: everything where Ruvel's behaviour depends on the system it runs on.
namespace ruvel::platform {

// The path separator Ruvel joins paths with: backslash on Windows, the native one elsewhere.
QChar separator();

// True on systems with drive letters.
constexpr bool hasDriveLetters()
{
#ifdef Q_OS_WIN
    return true;
#else
    return false;
#endif
}

// Where the file name starts in `path`: the index just past the last separator (and, on systems
// with drive letters, past the last '\\', '/' or drive colon); 0 when the path has none.
qsizetype fileNameStart(const QString &path);

// The directory of the running program, ending with the separator.
QString programDirectory();

// Attribute bits as Windows reports them.
enum Attribute : quint32 {
    ReadOnly = 0x01,
    Hidden = 0x02,
    Directory = 0x10,
    Archive = 0x20,
};
constexpr quint32 kAllAttributes = 0xFFFFFFFFu;

// The attribute word of a path; all bits set when the path cannot be read.
quint32 attributeWord(const QString &path);

// Clears every attribute: the file becomes writable by its owner and nothing else changes.
bool clearAttributes(const QString &path);

// The existing file that `path` names, found without regard to letter case in its file name
// when the exact name does not exist. Returns `path` unchanged when nothing matches.
QString resolveCaseInsensitive(const QString &path);

// Shell-style result codes: above 32 means success.
constexpr int kShellOk = 42;
constexpr int kShellFileNotFound = 2;
constexpr int kShellNoAssociation = 31;

// Starts a program with `argument` as its one argument (none when empty), without a shell.
int startProgram(const QString &program, const QString &argument, const QString &workingDir);

// Opens a document with the desktop's default application.
int openDocument(const QString &path);

// True when `path` is a program that can be started directly.
bool isProgram(const QString &path);

// The figures the About box turns into its system text.
struct OsFigures
{
    enum Family { Windows95, WindowsNT, Other } family = Other;
    QString name; // the kernel's name on systems outside the Windows families
    int major = 0;
    int minor = 0;
    quint32 build = 0;
    QString servicePack;
};
OsFigures osFigures();

// Total physical memory of the machine in bytes.
quint64 totalPhysicalMemory();

// The roots a drive list offers: drive letters on Windows, mounted volumes' roots elsewhere
// ("/" first).
QStringList volumeRoots();

// True when a drive or volume root exists and can be listed.
bool rootReady(const QString &root);

// Where the installer puts Ruvel unless the user browses elsewhere.
QString defaultInstallDirectory();

// A program's file name with the platform's executable suffix ("Ruvel" -> "Ruvel.exe" on Windows).
QString executableName(const QString &base);

} // namespace ruvel::platform
