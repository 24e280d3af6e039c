/*
 * Starts the editor and returns its result as the exit status, or 1 when no display is available.
 */
#include "common/platform/Locations.h"
#include "common/ui/QtServices.h"
#include "editor/window/RunEditor.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    // Checked before QApplication is built, because its constructor aborts the process when no
    // platform plugin can start.
    if (!ruvel::ui::displayAvailable(argc, argv)) {
        std::fputs("Ruvel needs a graphical display to show its windows.\n", stderr);
        return 1;
    }
    QApplication app(argc, argv); // takes Qt's own options (-platform and others) out
    ruvel::ui::QtServices services;
    return ruvel::runEditor(services.services(),
                            {.programDirectory = ruvel::platform::dataDirectory(),
                             .projectFile = ruvel::projectFileArgument(app.arguments())});
}
