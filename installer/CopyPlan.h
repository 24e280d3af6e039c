#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// What the installer copies, in which order and with which extra steps and pauses, and the
// file operations that carry it out. No widgets here: the progress window shows what this
// reports through CopyProgress.
namespace ruvel::installer {

// An extra action of a copy row.
struct PlanAction
{
    enum Kind {
        Step,                // advance the progress bar by one step
        Pause,               // wait `milliseconds`
        DeleteTarget,        // the row replaces the installation's file of its name, if any
        MakeDemoDirectories, // create Demo, Demo/Image and Demo/Sound under the installation
    };
    Kind kind;
    int milliseconds = 0;
};

// One file the installer copies. The source is the file's name directly in the source
// directory; the copy goes into `directory` (path parts below the installation directory,
// none for the installation directory itself) under the same name.
struct CopyRow
{
    QString file;
    QStringList directory;
    std::vector<PlanAction> before;  // before the pair is shown
    std::vector<PlanAction> between; // after showing the pair, before copying
    std::vector<PlanAction> after;   // after the copy
    bool program = false;            // the editor itself: the copy must stay startable
    // Files that travel with this one into the same directory, copied right after it without a
    // pair of their own: the applet viewer and the web player come with the editor, so page
    // authors can preview pages although no current browser runs applets; each demo page comes
    // with its web page.
    QStringList companions = {};
};

// The companion files that are programs and must stay startable.
bool isProgramCompanion(const QString &file);

// The 32 copies in their order.
const std::vector<CopyRow> &copyPlan();

// The paths of a row: the source file, the destination shown beside it, and the directory the
// file is copied into. Parts are joined with the native separator.
QString sourcePath(const QString &sourceDirectory, const CopyRow &row);
QString shownDestination(const QString &installDirectory, const CopyRow &row);
QString targetDirectory(const QString &installDirectory, const CopyRow &row);

// A file that reached the medium under a short 8.3 name and the name it is given back.
struct ShortName
{
    QString shortName;
    QString longName;
};
const std::vector<ShortName> &shortNames();

// Renames each short name found in `directory` to its long name. Names are matched without
// regard to letter case; a rename that fails (the long name exists, the medium is read-only)
// is ignored.
void restoreLongNames(const QString &directory);

// What the copying shows while it runs.
class CopyProgress
{
public:
    virtual ~CopyProgress() = default;
    // Shows a file pair and gives the user time to read it.
    virtual void showCopyPair(const QString &source, const QString &destination) = 0;
    virtual void step() = 0;
    virtual void pause(int milliseconds) = 0;
    // A file has been copied to `target` (the window redraws).
    virtual void fileCopied(const QString &target) = 0;
};

// Copies every row of the plan from `sourceDirectory` into `installDirectory`, with the rows'
// extra actions. The first copy that fails throws its Error and nothing after it is done.
void runCopies(const QString &sourceDirectory, const QString &installDirectory,
               CopyProgress &progress);

} // namespace ruvel::installer
