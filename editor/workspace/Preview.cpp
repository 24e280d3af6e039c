#include "editor/workspace/Preview.h"

#include "editor/page/AppletPage.h"
#include "common/FmxUtils.h"

#include <QDialog>

namespace ruvel {

void previewInBrowser(Browser browser, const DocumentValues &values, qint32 &stagedImageCount,
                      const QString &programDirectory, const ui::Services &services,
                      QDialog *locationDialog, QWidget *parent,
                      const std::function<void(const QString &)> &setHtmlFile)
{
    const BrowserLocations locations(programDirectory);
    const QString location = locations.location(browser);
    if (!location.isEmpty()) {
        QString htmlFileText;
        try {
            BuildAppletPage(values, stagedImageCount, htmlFileText);
        } catch (...) {
            // The field shows the page's name as soon as the build started.
            if (setHtmlFile)
                setHtmlFile(htmlFileText);
            throw;
        }
        if (setHtmlFile)
            setHtmlFile(htmlFileText);
        services.shell->open(location, pagePath(values), QString(), kShowMaximized);
    }
    if (!locations.exists() || location.isEmpty()) {
        services.boxes->message(parent, kNoBrowserLocationMessage);
        if (locationDialog) {
            locationDialog->show();
            locationDialog->activateWindow();
        }
    }
}

} // namespace ruvel
