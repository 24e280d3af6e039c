#include "QtServices.h"
#include "RunInstaller.h"
#include "Services.h"

#include <QApplication>
#include <cstdio>

namespace {

// Qt aborts when it cannot reach a display; say plainly what is missing instead.
bool displayReachable()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
#else
    return true;
#endif
}

} // namespace

int main(int argc, char *argv[])
{
    if (!displayReachable()) {
        std::fputs("Ruvel Installation needs a display to show its windows.\n", stderr);
        return 1;
    }
    QApplication app(argc, argv);
    ruvel::ui::setApplicationTitle(QStringLiteral("Ruvel Installation"));
    ruvel::ui::QtServices services;
    return ruvel::installer::runInstaller(services.services());
}
