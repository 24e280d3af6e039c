/*
 * Turns a chosen name into an absolute path and its extension, then passes both to the project
 * reader, which picks the layout by that extension.
 */
#include "editor/project/ProjectFile.h"

#include "common/Error.h"
#include "editor/project/ProjectReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ruvel {

QString projectExtension(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot);
}

void openProjectFile(const QString &chosenName, ProjectTarget &target, ExtensionCase extensionCase)
{
    target.disableNewAndOpen();
    const QString path = QDir::toNativeSeparators(QFileInfo(chosenName).absoluteFilePath());
    const QString extension = projectExtension(path);
    // The reader matches only upper-case ".RIA" and ".RTA", so "a.ria" gets its frames read under
    // Any but not under Exact.
    readProjectFile(path, extensionCase == ExtensionCase::Any ? extension.toUpper() : extension,
                    target);
}

} // namespace ruvel
