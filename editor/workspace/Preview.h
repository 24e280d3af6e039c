#pragma once

#include "common/ui/Services.h"
#include "editor/document/Document.h"
#include "editor/workspace/BrowserLocations.h"

#include <QString>
#include <QtGlobal>
#include <functional>

class QDialog;
class QWidget;

namespace ruvel {

// The message of a preview whose browser has no location yet.
inline const QString kNoBrowserLocationMessage =
    QStringLiteral("Unable to configure browser location");

// Previews the animation in one browser: reads its location from "browser.txt" in
// `programDirectory`; when it is set, builds the page afresh (`setHtmlFile` receives the
// HTMLFile text, also when staging fails afterwards) and starts the browser with the page path
// as its one argument, maximized. The web page and the web player are written beside the page.
// Without a location the user is told so and `locationDialog` is shown without waiting. A failing
// build throws: no browser starts and no message follows.
void previewInBrowser(Browser browser, const DocumentValues &values, qint32 &stagedImageCount,
                      const QString &programDirectory, const ui::Services &services,
                      QDialog *locationDialog, QWidget *parent,
                      const std::function<void(const QString &)> &setHtmlFile);

// Previews the animation in the desktop's default web browser: builds the pages as the other
// previews do and opens the web page, which plays in any current browser. No location is needed.
// A failing build throws, as does a desktop that has no application for the page.
void previewInDefaultBrowser(const DocumentValues &values, qint32 &stagedImageCount,
                             const QString &programDirectory, const ui::Services &services,
                             const std::function<void(const QString &)> &setHtmlFile);

} // namespace ruvel
