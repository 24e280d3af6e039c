/*
 * Holds the installer's work as a table of rows and carries it out one row at a time. For each row
 * it runs the leading actions, shows the file pair, runs the middle actions, copies the file and
 * then its companions, and runs the closing actions. The same path helpers serve the display, the
 * checks and the copying, so these agree on where a file goes. An error ends the run at once and
 * leaves the files copied so far in place. Giving short file names their long form back is a
 * separate operation that runCopies does not call, so it has to come before the copying.
 */
#include "installer/CopyPlan.h"

#include "common/Error.h"
#include "common/FmxUtils.h"
#include "common/platform/Platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ruvel::installer {

namespace {

using A = PlanAction;
// Shorthands that keep the table readable; `milliseconds` stays 0 where the action is not a pause.
const A step{A::Step};
const A pause1000{A::Pause, 1000};
const A pause500{A::Pause, 500};
const A deleteOld{A::DeleteTarget};
const A makeDemo{A::MakeDemoDirectories};

// Path parts below the installation directory; the empty list means that directory itself. These
// lists are set up at program start in no fixed order relative to other source files, so
// copyPlan() must not be called from another file's static initializer.
const QStringList top;
const QStringList demo{QStringLiteral("Demo")};
const QStringList images{QStringLiteral("Demo"), QStringLiteral("Image")};
const QStringList sounds{QStringLiteral("Demo"), QStringLiteral("Sound")};

// The order of the rows matters: `makeDemo` hangs on Order.txt, the last file of the top
// directory, so the Demo directories are attempted before the first row that copies into them. The
// rows hold 18 steps in all and pauses of 4500 ms (three of 1000 and three of 500), so adding or
// removing an action changes how far the progress bar gets.
std::vector<CopyRow> buildPlan()
{
    auto s = [](const char *name) { return QString::fromLatin1(name); };
    const QString program = platform::executableName(s("Ruvel"));
    // The viewer and the web player travel with the editor; each demo page with its web page,
    // and the first with the player those web pages load.
    const QStringList editor{s("RuvelViewer"), s("RuvelViewer.class"), s("RuvelPage.class"),
                             s("ruvel-player.js")};
    const QStringList imageDemo{s("RImageAnim-web.html"), s("ruvel-player.js")};
    // clang-format off
    // file, directory, before showing, between showing and copying, after copying[, program]
    return {
        {s("RImageAnim.class"), top,    {deleteOld}, {},               {step, pause1000}},
        {s("RTextAnim.class"),  top,    {deleteOld}, {},               {step, step, pause1000}},
        {program,               top,    {deleteOld}, {},               {step, step, pause1000, step, step}, true, editor},
        {s("Ruvel.hlp"),        top,    {},          {step, pause500}, {}},
        {s("ReadMe.txt"),       top,    {},          {step, pause500}, {}},
        {s("Order.txt"),        top,    {},          {step, pause500}, {makeDemo}},
        {s("RImageAnim.Html"),  demo,   {},          {},               {},     false, imageDemo},
        {s("RTextAnim1.Html"),  demo,   {},          {},               {step}, false, {s("RTextAnim1-web.html")}},
        {s("RTextAnim2.Html"),  demo,   {},          {},               {},     false, {s("RTextAnim2-web.html")}},
        {s("RTextAnim3.Html"),  demo,   {},          {},               {},     false, {s("RTextAnim3-web.html")}},
        {s("RImageAnim.class"), demo,   {},          {},               {}},
        {s("RTextAnim.class"),  demo,   {},          {},               {step, step}},
        {s("Image1.gif"),       images, {},          {},               {}},
        {s("Image2.gif"),       images, {},          {},               {}},
        {s("Image3.gif"),       images, {},          {},               {step}},
        {s("Image4.gif"),       images, {},          {},               {}},
        {s("Image5.gif"),       images, {},          {},               {}},
        {s("Image6.gif"),       images, {},          {step},           {}},
        {s("Image7.gif"),       images, {},          {},               {}},
        {s("Image8.gif"),       images, {},          {},               {}},
        {s("Image9.gif"),       images, {},          {},               {}},
        {s("Image10.gif"),      images, {},          {},               {}},
        {s("Sound1.au"),        sounds, {},          {step},           {}},
        {s("Sound2.au"),        sounds, {},          {},               {}},
        {s("Sound3.au"),        sounds, {},          {},               {step}},
        {s("Sound4.au"),        sounds, {},          {},               {}},
        {s("Sound5.au"),        sounds, {},          {step},           {}},
        {s("Sound6.au"),        sounds, {},          {},               {}},
        {s("Sound7.au"),        sounds, {},          {},               {}},
        {s("Sound8.au"),        sounds, {},          {},               {}},
        {s("Sound9.au"),        sounds, {},          {},               {}},
        {s("Sound10.au"),       sounds, {},          {},               {}},
    };
    // clang-format on
}

// Puts a separator before each part: C:\Ruvel with Demo and Image gives C:\Ruvel\Demo\Image. An
// empty list returns the directory unchanged, and a directory that already ends with a separator
// would get a second one.
QString below(const QString &directory, const QStringList &parts)
{
    QString path = directory;
    for (const QString &part : parts)
        path += platform::separator() + part;
    return path;
}

bool sameFile(const QString &a, const QString &b)
{
    // The canonical path resolves links and dot parts, so two spellings of one file compare equal.
    // It is empty for a file that does not exist, and the test for that keeps two missing files
    // from counting as the same.
    const QString canonical = QFileInfo(a).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

// Installing into the medium itself would delete or truncate the very files it copies from.
void refuseCopyOntoItself(const QString &source, const QString &target)
{
    // Letter case is resolved first, so that a name spelled differently from the one on disk still
    // leads to its file. A target that does not exist yet passes, as in a first installation.
    if (sameFile(platform::resolveCaseInsensitive(source),
                 platform::resolveCaseInsensitive(target)))
        throw Error(QStringLiteral("Cannot copy file %1 onto itself").arg(source));
}

// A copy carries only the bytes; where programs need a permission to run, the installed
// editor gets it for everyone who may read it.
void makeExecutable(const QString &path)
{
    QFile::Permissions permissions = QFile::permissions(path);
    const std::pair<QFile::Permission, QFile::Permission> bits[] = {
        {QFile::ReadOwner, QFile::ExeOwner},
        {QFile::ReadUser, QFile::ExeUser},
        {QFile::ReadGroup, QFile::ExeGroup},
        {QFile::ReadOther, QFile::ExeOther}};
    // Each read permission brings the matching execute permission: 0644 becomes 0755, and 0640
    // becomes 0750. Bits already set are kept.
    for (const auto &[read, exe] : bits)
        if (permissions.testFlag(read))
            permissions |= exe;
    QFile::setPermissions(path, permissions);
}

// `demo` must stay first in the list, because the other two directories lie inside it. Directories
// left by an earlier installation make mkdir return false, which changes nothing here.
void makeDemoDirectories(const QString &installDirectory)
{
    // One level each, failures ignored: a Demo directory that could not be made shows up as
    // the create message of the first copy into it.
    for (const QStringList &parts : {demo, images, sounds})
        QDir().mkdir(below(installDirectory, parts));
}

// Runs one of the row's three action lists in order; an empty list does nothing. `source` matters
// only to DeleteTarget.
void perform(const std::vector<PlanAction> &actions, const CopyRow &row, const QString &source,
             const QString &installDirectory, CopyProgress &progress)
{
    for (const PlanAction &action : actions) {
        switch (action.kind) {
        case PlanAction::Step:
            progress.step();
            break;
        case PlanAction::Pause:
            progress.pause(action.milliseconds);
            break;
        case PlanAction::DeleteTarget: {
            // The old file is not deleted ahead of the copy: the copy replaces it only once it
            // is complete, so a failed upgrade leaves the installed program as it was.
            const QString target = below(targetDirectory(installDirectory, row), {row.file});
            // As part of a row's `before` list this check runs ahead of showing the pair, so the
            // refusal comes before the user sees the copy announced.
            refuseCopyOntoItself(source, target);
            break;
        }
        case PlanAction::MakeDemoDirectories:
            makeDemoDirectories(installDirectory);
            break;
        }
    }
}

} // namespace

bool isProgramCompanion(const QString &file)
{
    // The match is exact, so RuvelViewer.class, which travels in the same companion list, does not
    // count as a program.
    return file == QLatin1String("RuvelViewer");
}

const std::vector<CopyRow> &copyPlan()
{
    // Built on the first call and kept until the program ends, so references to its rows stay
    // valid between calls.
    static const std::vector<CopyRow> plan = buildPlan();
    return plan;
}

QString sourcePath(const QString &sourceDirectory, const CopyRow &row)
{
    return below(sourceDirectory, {row.file});
}

QString shownDestination(const QString &installDirectory, const CopyRow &row)
{
    return below(targetDirectory(installDirectory, row), {row.file});
}

// Gives the directory without the file name: a row for Image1.gif under C:\Ruvel yields
// C:\Ruvel\Demo\Image, and a row with no parts yields C:\Ruvel.
QString targetDirectory(const QString &installDirectory, const CopyRow &row)
{
    return below(installDirectory, row.directory);
}

const std::vector<ShortName> &shortNames()
{
    // The pairs are fixed, not worked out from the names. The number after the tilde is one higher
    // than the page's own digit: RTextAnim1.html is looked for as Rtexta~2.htm, and
    // RTextAnim3.html as Rtexta~4.htm.
    static const std::vector<ShortName> names = {
        {QStringLiteral("Rimage~1.cla"), QStringLiteral("RImageAnim.class")},
        {QStringLiteral("Rtexta~1.cla"), QStringLiteral("RTextAnim.class")},
        {QStringLiteral("Rimage~1.htm"), QStringLiteral("RImageAnim.html")},
        {QStringLiteral("Rtexta~2.htm"), QStringLiteral("RTextAnim1.html")},
        {QStringLiteral("Rtexta~3.htm"), QStringLiteral("RTextAnim2.html")},
        {QStringLiteral("Rtexta~4.htm"), QStringLiteral("RTextAnim3.html")},
    };
    return names;
}

void restoreLongNames(const QString &directory)
{
    // Running this again changes nothing, because an existing long name is enough to skip an
    // entry. That also covers Windows volumes where a long-named file answers to its short alias
    // as well.
    for (const ShortName &name : shortNames()) {
        const QString shortPath =
            platform::resolveCaseInsensitive(below(directory, {name.shortName}));
        const QString longPath = below(directory, {name.longName});
        // The long name in another letter case counts as existing, as it does on Windows.
        if (!QFileInfo::exists(shortPath) ||
            QFileInfo::exists(platform::resolveCaseInsensitive(longPath)))
            continue;
        QFile::rename(shortPath, longPath);
    }
}

void runCopies(const QString &sourceDirectory, const QString &installDirectory,
               CopyProgress &progress)
{
    // For the first row this means: check the old file, show the pair, copy, report the copy,
    // advance one step and wait 1000 ms.
    for (const CopyRow &row : copyPlan()) {
        const QString source = sourcePath(sourceDirectory, row);
        const QString into = targetDirectory(installDirectory, row);
        perform(row.before, row, source, installDirectory, progress);
        progress.showCopyPair(source, shownDestination(installDirectory, row));
        perform(row.between, row, source, installDirectory, progress);
        // Repeated here for every row, since only the first three have a DeleteTarget action; it
        // must come before the copy writes to the target.
        refuseCopyOntoItself(source, below(into, {row.file}));
        // One path serves both the permission change and the progress report, so both refer to the
        // same file.
        const QString target = copyTargetPath(source, into);
        CopyIntoDirectory(source, into);
        if (row.program)
            makeExecutable(target);
        progress.fileCopied(target);
        // Companions come after the main file has been reported and get no report of their own. If
        // one fails, the row's `after` actions are skipped too, so the progress bar does not
        // advance for an incomplete row.
        for (const QString &companion : row.companions) {
            const QString from = below(sourceDirectory, {companion});
            refuseCopyOntoItself(from, below(into, {companion}));
            CopyIntoDirectory(from, into);
            if (isProgramCompanion(companion))
                makeExecutable(below(into, {companion}));
        }
        // For Order.txt this creates the Demo directories, which has to happen before the next row
        // starts.
        perform(row.after, row, source, installDirectory, progress);
    }
}

} // namespace ruvel::installer
