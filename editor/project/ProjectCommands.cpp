#include "editor/project/ProjectCommands.h"

#include "common/Error.h"
#include "editor/project/ProjectWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ruvel {

namespace {

// A file, not a directory, exists at the path.
bool fileExists(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

QString absolutePath(const QString &name)
{
    return QDir::toNativeSeparators(QFileInfo(name).absoluteFilePath());
}

QString saveExtension(AnimationKind kind)
{
    switch (kind) {
    case AnimationKind::Image:
        return QStringLiteral(".RIA");
    case AnimationKind::Text:
        return QStringLiteral(".RTA");
    case AnimationKind::None:
        break;
    }
    return QString();
}

} // namespace

bool SaveBtnClick(QWidget *parent, const ui::Services &services, ui::FileDialogRequest &SaveDialog1,
                  const DocumentValues &values)
{
    SaveDialog1.title = kSaveDialogTitle;
    SaveDialog1.filter = values.kind == AnimationKind::Image ? kImageSaveFilter : kTextSaveFilter;
    // The dialog opens in the workspace when it still exists, else in the current directory.
    QDir::setCurrent(values.userDirectory);
    SaveDialog1.directory = QDir::currentPath();
    const std::optional<QString> chosen = services.files->save(parent, SaveDialog1);
    if (!chosen)
        return false;
    SaveDialog1.fileName = *chosen;

    QString path = absolutePath(*chosen);
    // Only the existence of the chosen name counts; its own extension is not looked at.
    if (!fileExists(path))
        path += saveExtension(values.kind);
    if (fileExists(path) && !services.boxes->confirm(parent, kReplaceQuestion))
        return false;
    writeProjectFile(path, values);
    return true;
}

void OpenBtnClick(QWidget *parent, const ui::Services &services, ui::FileDialogRequest &OpenDialog1,
                  ProjectTarget &target)
{
    OpenDialog1.title = kOpenDialogTitle;
    OpenDialog1.filter = kOpenFilter;
    const std::optional<QString> chosen = services.files->open(parent, OpenDialog1);
    if (!chosen)
        return;
    OpenDialog1.fileName = *chosen;
    openProjectFile(*chosen, target);
}

} // namespace ruvel
