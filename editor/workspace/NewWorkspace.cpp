#include "editor/workspace/NewWorkspace.h"

#include "common/FmxUtils.h"
#include "common/platform/Platform.h"

#include <QDir>
#include <QFileInfo>

namespace ruvel {

void prepareWorkspace(const QString &directory, AnimationKind kind, const QString &dataDirectory)
{
    switch (kind) {
    case AnimationKind::Image:
        CopyIntoDirectory(dataDirectory + QStringLiteral("RImageAnim.class"), directory);
        // A failure here (say a file of that name is in the way) is not the set-up's concern.
        for (const QString &name : {QStringLiteral("Image"), QStringLiteral("Sound")}) {
            const QString sub = directory + platform::separator() + name;
            if (!QFileInfo(sub).isDir())
                QDir().mkdir(sub);
        }
        break;
    case AnimationKind::Text:
        CopyIntoDirectory(dataDirectory + QStringLiteral("RTextAnim.class"), directory);
        break;
    case AnimationKind::None:
        break;
    }
}

} // namespace ruvel
