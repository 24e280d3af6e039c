#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QTextStream;

// ruvel-build: the page build from the command line. Each project file is read by the editor's
// own reader into a widget-free document and built by the editor's own page build, so the pages
// are byte for byte those a preview in the editor writes.
namespace ruvel::cli {

constexpr int kAllBuilt = 0;
constexpr int kSomeFailed = 1;
constexpr int kUsageError = 2;

// What the command line asks for.
struct BuildRequest
{
    QString outDirectory; // empty: each file's own workspace
    bool appletOnly = false;
    QStringList files;
};

// The result of reading the arguments: a request, the usage on --help, or a usage error.
struct ParsedArguments
{
    std::optional<BuildRequest> request;
    bool help = false;
    QString usageError;
};

QString usageText();

// Reads the arguments after the program's name. "--" ends the options.
ParsedArguments parseArguments(const QStringList &arguments);

// Reads one project file and builds its pages; with an output directory that directory is set up
// as a new workspace first and becomes the document's workspace. Returns the pages written.
// Throws Error with the message the editor would show.
QStringList buildProject(const QString &file, const BuildRequest &request,
                         const QString &dataDirectory);

// The whole command: one line per page written on `out`, every error on `err`; returns the exit
// code (kAllBuilt, kSomeFailed or kUsageError). `dataDirectory` holds the shipped files (the
// applet classes and the web player) and ends with the separator.
int runPageBuild(const QStringList &arguments, const QString &dataDirectory, QTextStream &out,
                 QTextStream &err);

} // namespace ruvel::cli
