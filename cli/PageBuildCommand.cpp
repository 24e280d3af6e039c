/*
 * Reads the arguments into a request, then takes the named files one at a time: each is opened
 * into a document, checked, pointed at the output directory if one was given, and built. Functions
 * below the command loop report trouble by throwing, and the loop turns what it catches into one
 * error line and goes on with the next file. Usage errors travel differently: they come back as
 * text in the parsed result, before a file is touched. Page paths and errors go to separate
 * streams, so a script can read the pages alone.
 */
#include "cli/PageBuildCommand.h"

#include "common/Error.h"
#include "common/platform/Platform.h"
#include "editor/page/AppletPage.h"
#include "editor/project/DocumentTarget.h"
#include "editor/project/ProjectFile.h"
#include "editor/workspace/NewWorkspace.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>
#include <optional>

namespace ruvel::cli {

namespace {

const QString kProgram = QStringLiteral("ruvel-build");

const QString kNoKindMessage =
    QStringLiteral("The extension \"%1\" names no kind of animation: Ruvel reads .RIA files as "
                   "image animations and .RTA files as text animations");

// The output directory as a workspace path: absolute, native separators, ending with one.
QString prepareOutDirectory(const QString &directory, AnimationKind kind,
                            const QString &dataDirectory)
{
    // Made absolute first, so the workspace no longer depends on the current directory: "out"
    // given in /work becomes "/work/out", returned as "/work/out/".
    const QString absolute = QDir::toNativeSeparators(QFileInfo(directory).absoluteFilePath());
    // mkpath also creates missing parents. A plain file of that name is no directory and makes
    // mkpath fail, which ends in the error.
    if (!QFileInfo(absolute).isDir() && !QDir().mkpath(absolute))
        throw Error(QStringLiteral(" Can not create %1 ").arg(absolute));
    // Runs once per project file, so several files sharing one output directory prepare it again
    // each time, with that file's own kind.
    prepareWorkspace(absolute, kind, dataDirectory);
    return absolute.endsWith(platform::separator()) ? absolute : absolute + platform::separator();
}

} // namespace

QString usageText()
{
    return QStringLiteral(
        "Usage: ruvel-build [--out DIR] [--applet-only] FILE...\n"
        "Builds the pages of Ruvel project files (.RIA image animations, .RTA text\n"
        "animations) as the editor's preview builds them.\n"
        "\n"
        "  --out DIR      build into DIR, set up as a new workspace, instead of the\n"
        "                 workspace recorded in each file\n"
        "  --applet-only  write only the applet page, not the web page beside it\n"
        "  --help         show this text\n"
        "\n"
        "Prints each page written. Exit status: 0 when every file was built, 1 when\n"
        "any failed, 2 on a usage error.\n");
}

ParsedArguments parseArguments(const QStringList &arguments)
{
    ParsedArguments parsed;
    BuildRequest request;
    // Turned off by the first "--". After it, arguments such as "-x" or a second "--" are taken as
    // file names.
    bool options = true;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (options && argument == QLatin1String("--")) {
            options = false;
        } else if (options &&
                   (argument == QLatin1String("--help") || argument == QLatin1String("-h"))) {
            // Returns at once with no request, so help needs no file. An error found earlier wins:
            // "--bad --help" is still a usage error.
            parsed.help = true;
            return parsed;
        } else if (options && argument == QLatin1String("--applet-only")) {
            request.appletOnly = true;
        } else if (options && argument == QLatin1String("--out")) {
            // The next argument is taken as the directory whatever it looks like, even with a
            // leading dash; ++i below steps over it so that it is not read again as a file.
            if (i + 1 >= arguments.size() || arguments.at(i + 1).isEmpty()) {
                parsed.usageError = QStringLiteral("--out needs a directory");
                return parsed;
            }
            request.outDirectory = arguments.at(++i);
        } else if (options && argument.startsWith(QLatin1String("--out="))) {
            // 6 is the length of "--out=", so "--out=web" yields "web".
            request.outDirectory = argument.mid(6);
            if (request.outDirectory.isEmpty()) {
                parsed.usageError = QStringLiteral("--out needs a directory");
                return parsed;
            }
        } else if (options && argument.startsWith(QLatin1Char('-')) && argument.size() > 1) {
            parsed.usageError = QStringLiteral("unknown option %1").arg(argument);
            return parsed;
        } else {
            // A lone "-" also lands here, because the option test above asks for more than one
            // character.
            request.files << argument;
        }
    }
    if (request.files.isEmpty()) {
        parsed.usageError = QStringLiteral("no project file given");
        return parsed;
    }
    // Set only on this path; the caller tells success from a usage error by whether a request is
    // present.
    parsed.request = request;
    return parsed;
}

QStringList buildProject(const QString &file, const BuildRequest &request,
                         const QString &dataDirectory)
{
    // A fresh document per file, so messages left by one file cannot refuse the next.
    DocumentTarget target;
    // A name given on a command line is matched in any letter case, as `Ruvel FILE` and the
    // desktop's file types match it.
    openProjectFile(file, target, ExtensionCase::Any);
    // The editor shows Next's refusal of a frame and goes on without it; a page built here would
    // silently lack that frame, so the file is not built.
    if (!target.messages.isEmpty())
        throw Error(target.messages.first());
    DocumentValues values = target.document();
    // Open reads the head lines of such a file and leaves the editor with no animation; the
    // page build's own message would not tell why.
    if (values.kind == AnimationKind::None)
        throw Error(kNoKindMessage.arg(projectExtension(file)));
    // The workspace is replaced before the build and before the page paths are worked out, since
    // both read it from the same values.
    if (!request.outDirectory.isEmpty())
        values.userDirectory =
            prepareOutDirectory(request.outDirectory, values.kind, dataDirectory);

    PageBuildOptions options;
    // The names are joined directly, which is why the data directory must already end with the
    // separator.
    options.playerSource = dataDirectory + kPlayerFileName;
    options.webPage = !request.appletOnly;
    qint32 stagedImageCount = 0;
    QString htmlFileText;
    BuildAppletPage(values, stagedImageCount, htmlFileText, options);
    // Listed after the build returns: a build that throws reports no pages.
    QStringList pages{pagePath(values)};
    if (options.webPage)
        pages << webPagePath(values);
    return pages;
}

int runPageBuild(const QStringList &arguments, const QString &dataDirectory, QTextStream &out,
                 QTextStream &err)
{
    const ParsedArguments parsed = parseArguments(arguments);
    // Tested before the request, which is missing for help as well.
    if (parsed.help) {
        out << usageText();
        return kAllBuilt;
    }
    if (!parsed.request) {
        err << kProgram << ": " << parsed.usageError << '\n'
            << "Try '" << kProgram << " --help' for more information.\n";
        return kUsageError;
    }

    int code = kAllBuilt;
    for (const QString &file : parsed.request->files) {
        // The message is held back until the page lines are flushed, so both streams keep their
        // order on a shared terminal.
        std::optional<QString> failure;
        try {
            for (const QString &page : buildProject(file, *parsed.request, dataDirectory))
                out << page << '\n';
        } catch (...) {
            // Catching everything keeps a failure in one file, even running out of memory, from
            // ending the whole run.
            failure = failureMessage(std::current_exception());
        }
        out.flush();
        if (failure) {
            // A message that names the project file already says which one failed.
            const bool named =
                failure->contains(file) || failure->contains(QDir::toNativeSeparators(file));
            err << kProgram << ": ";
            if (!named)
                err << file << ": ";
            err << errorBoxText(*failure) << '\n';
            err.flush();
            // Not reset by a later success: one failed file among many decides the exit code.
            code = kSomeFailed;
        }
    }
    return code;
}

} // namespace ruvel::cli
