/*
 * Hands the arguments, without the program's name, and the standard streams to the page build; the
 * application object must exist before its arguments are read.
 */
#include "cli/PageBuildCommand.h"
#include "common/platform/Locations.h"

#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    return ruvel::cli::runPageBuild(arguments, ruvel::platform::dataDirectory(), out, err);
}
