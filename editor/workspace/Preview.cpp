/*
 * Starts a preview in two stages: it builds the page files from the document's values, then hands
 * a path to the shell service. Both entry points share the same build step, which reports the page
 * name through the callback and lets a build error pass on to the caller, so no open call follows
 * a failed build. They differ in what is opened: a configured browser program with the page as its
 * argument, or the web page itself.
 */
#include "editor/workspace/Preview.h"

#include "common/Error.h"
#include "common/FmxUtils.h"
#include "editor/page/AppletPage.h"

#include <QDialog>

namespace ruvel {

namespace {

// Builds the pages afresh; the HTMLFile field shows the page's name as soon as the build
// started, also when it fails.
void buildPages(const DocumentValues &values, qint32 &stagedImageCount,
                const QString &programDirectory,
                const std::function<void(const QString &)> &setHtmlFile)
{
    // Declared outside the try block so that the handler can still read a name filled in before
    // the throw. `programDirectory` is joined to the player's file name as it is, so it must end
    // with the separator.
    QString htmlFileText;
    try {
        BuildAppletPage(values, stagedImageCount, htmlFileText,
                        PageBuildOptions{programDirectory + kPlayerFileName, true});
    } catch (...) {
        if (setHtmlFile)
            setHtmlFile(htmlFileText);
        throw;
    }
    if (setHtmlFile)
        setHtmlFile(htmlFileText);
}

} // namespace

void previewInBrowser(Browser browser, const DocumentValues &values, qint32 &stagedImageCount,
                      const QString &programDirectory, const ui::Services &services,
                      QDialog *locationDialog, QWidget *parent,
                      const std::function<void(const QString &)> &setHtmlFile)
{
    const BrowserLocations locations(programDirectory);
    const QString location = locations.location(browser);
    if (!location.isEmpty()) {
        buildPages(values, stagedImageCount, programDirectory, setHtmlFile);
        services.shell->open(location, pagePath(values), QString(), kShowMaximized);
    }
    // With an empty location no build has run by this point, and `setHtmlFile` has not been
    // called.
    if (!locations.exists() || location.isEmpty()) {
        services.boxes->message(parent, kNoBrowserLocationMessage);
        // A null dialog leaves the user with the message alone.
        if (locationDialog) {
            locationDialog->show();
            locationDialog->activateWindow();
        }
    }
}

void previewInDefaultBrowser(const DocumentValues &values, qint32 &stagedImageCount,
                             const QString &programDirectory, const ui::Services &services,
                             const std::function<void(const QString &)> &setHtmlFile)
{
    buildPages(values, stagedImageCount, programDirectory, setHtmlFile);
    const QString page = webPagePath(values);
    // Results up to 32 count as failure, the convention of ShellExecute on Windows; 33 is the
    // lowest success.
    if (services.shell->open(page, QString(), QString(), kShowMaximized) <= 32)
        throw Error(QStringLiteral("No application is set up to open %1").arg(page));
}

} // namespace ruvel
