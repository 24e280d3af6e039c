/*
 * Checks for a display before it constructs QApplication, which aborts without one, then sets the
 * title, creates the services and returns the installer's exit code.
 */
#include "common/ui/QtServices.h"
#include "installer/RunInstaller.h"
#include "common/ui/Services.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    if (!ruvel::ui::displayAvailable()) {
        std::fputs("Ruvel Installation needs a display to show its windows.\n", stderr);
        return 1;
    }
    QApplication app(argc, argv);
    ruvel::ui::setApplicationTitle(QStringLiteral("Ruvel Installation"));
    ruvel::ui::QtServices services;
    return ruvel::installer::runInstaller(services.services());
}
