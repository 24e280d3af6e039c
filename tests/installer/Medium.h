#pragma once

#include "common/platform/Platform.h"
#include "tests/support/TestFiles.h"

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// An installation medium for tests: every file the installer copies, each with bytes of its
// own, written straight into one directory.
namespace medium {

inline QString sep()
{
    return QString(ruvel::platform::separator());
}

inline QString join(const QString &directory, const QString &relative)
{
    return directory + sep() + QDir::toNativeSeparators(relative);
}

// The installed layout in copy order: where each of the 32 copies ends up below the
// installation directory.
inline QStringList installedLayout()
{
    QStringList layout{QStringLiteral("RImageAnim.class"),
                       QStringLiteral("RTextAnim.class"),
                       ruvel::platform::executableName(QStringLiteral("Ruvel")),
                       QStringLiteral("Ruvel.hlp"),
                       QStringLiteral("ReadMe.txt"),
                       QStringLiteral("Order.txt"),
                       QStringLiteral("Demo/RImageAnim.Html"),
                       QStringLiteral("Demo/RTextAnim1.Html"),
                       QStringLiteral("Demo/RTextAnim2.Html"),
                       QStringLiteral("Demo/RTextAnim3.Html"),
                       QStringLiteral("Demo/RImageAnim.class"),
                       QStringLiteral("Demo/RTextAnim.class")};
    for (int i = 1; i <= 10; ++i)
        layout << QStringLiteral("Demo/Image/Image%1.gif").arg(i);
    for (int i = 1; i <= 10; ++i)
        layout << QStringLiteral("Demo/Sound/Sound%1.au").arg(i);
    return layout;
}

// The applet viewer's files, copied with the editor without pairs of their own.
inline QStringList viewerFiles()
{
    return {QStringLiteral("RuvelViewer"), QStringLiteral("RuvelViewer.class"),
            QStringLiteral("RuvelPage.class")};
}

// What is copied with a row of the layout without a pair of its own: the viewer and the web
// player with the editor, each demo page's web page with it (the first also brings the player).
inline QStringList companionFiles(const QString &relative)
{
    if (relative == ruvel::platform::executableName(QStringLiteral("Ruvel")))
        return viewerFiles() << QStringLiteral("ruvel-player.js");
    if (relative == QLatin1String("Demo/RImageAnim.Html"))
        return {QStringLiteral("Demo/RImageAnim-web.html"), QStringLiteral("Demo/ruvel-player.js")};
    if (relative.startsWith(QLatin1String("Demo/RTextAnim")) &&
        relative.endsWith(QLatin1String(".Html")))
        return {relative.chopped(5) + QStringLiteral("-web.html")};
    return {};
}

// Every file an installation holds once the first `rows` copies are done, sorted.
inline QStringList installedFiles(int rows = 32)
{
    QStringList files;
    for (const QString &relative : installedLayout().mid(0, rows))
        files << relative << companionFiles(relative);
    files.removeDuplicates();
    files.sort();
    return files;
}

// The file name on the medium, whatever the row's letter case ("RImageAnim.Html" is written
// as "RImageAnim.html" there, as the page build makes it).
inline QString mediumName(const QString &relative)
{
    QString name = relative.section(QLatin1Char('/'), -1);
    if (name.endsWith(QLatin1String(".Html")))
        name = name.left(name.size() - 4) + QStringLiteral("html");
    return name;
}

// Distinct bytes per file; the program is larger than one copy buffer.
inline QByteArray contentOf(const QString &name)
{
    QByteArray bytes = name.toLatin1() + "\r\n";
    const int size = name.startsWith(QLatin1String("Ruvel")) ? 20000 : 64 + name.size() * 13;
    for (int i = 0; i < size; ++i)
        bytes += char((i * 31 + name.size() * 7 + name.at(name.size() - 1).unicode()) & 0xFF);
    return bytes;
}

// Writes every medium file into `directory`; returns false when one could not be written.
inline bool write(const QString &directory)
{
    QStringList all;
    for (const QString &relative : installedLayout())
        all << relative << companionFiles(relative);
    for (const QString &relative : all) {
        const QString name = mediumName(relative);
        if (!writeBytes(join(directory, name), contentOf(name)))
            return false;
    }
    return true;
}

// Every file below `directory`, relative, with '/' separators, sorted.
inline QStringList filesBelow(const QString &directory)
{
    QStringList files;
    const QDir root(directory);
    QStringList pending{QString()};
    while (!pending.isEmpty()) {
        const QString sub = pending.takeFirst();
        const QDir dir(root.filePath(sub));
        for (const QFileInfo &info :
             dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::System)) {
            const QString relative =
                sub.isEmpty() ? info.fileName() : sub + QLatin1Char('/') + info.fileName();
            if (info.isDir() && !info.isSymLink())
                pending << relative;
            else
                files << relative;
        }
    }
    files.sort();
    return files;
}

// What every installer test works in: a temporary directory with the medium written whole into
// "medium" and, beside it, "Ruvel", the directory to install to.
class Sandbox
{
public:
    // False when the directory or the medium could not be written. The installation directory
    // is made (empty) only when asked: the dialog makes it itself.
    [[nodiscard]] bool prepare(bool makeInstallDirectory)
    {
        if (!dir_.isValid())
            return false;
        source = join(path(), QStringLiteral("medium"));
        install = join(path(), QStringLiteral("Ruvel"));
        if (makeInstallDirectory && !QDir().mkdir(install))
            return false;
        return QDir().mkdir(source) && write(source);
    }

    // The temporary directory, with native separators.
    QString path() const { return QDir::toNativeSeparators(dir_.path()); }

    QString source;
    QString install;

private:
    QTemporaryDir dir_;
};

} // namespace medium
