#pragma once

#include "editor/document/Document.h"

#include <QString>
#include <QtGlobal>

// The applet page build: stages the animation's media into the workspace under numbered names
// and writes the HTML page that embeds the applet and hands it every value as a parameter.
// Every failure throws ruvel::Error.
namespace ruvel {

// The web player's file name, in the program directory and beside every web page.
inline const QString kPlayerFileName = QStringLiteral("ruvel-player.js");

struct PageBuildOptions
{
    // The web player to copy beside the web page (the program directory's ruvel-player.js);
    // empty copies nothing.
    QString playerSource;
    // Also write the web page beside the applet page.
    bool webPage = true;
};

// Builds the page of an image or a text animation, and (unless the options say otherwise) its
// web page with the web player beside it. `htmlFileText` gets the text the HTMLFile field shows
// before anything is staged; for an image animation `stagedImageCount` is set to 0 and raised by
// one per staged image, so after a failure it holds the number staged so far.
void BuildAppletPage(const DocumentValues &values, qint32 &stagedImageCount, QString &htmlFileText,
                     const PageBuildOptions &options);

// Places a copy of `source` in `directory` under the name `stagedName`. A source that already
// is that file stays as it is; otherwise any file of that name is replaced.
void StageFile(const QString &source, const QString &directory, const QString &stagedName);

// Stages the image of every frame (raising `stagedImageCount` after each), then every sound.
void StageFrameMedia(const DocumentValues &values, qint32 &stagedImageCount);

// Writes the page through the temporary "Ruvel.txt", staging the background image and the text
// animation's sound on the way, then puts it in place of the previous page; an old page that
// cannot be replaced is an error naming it. Writes the applet page only.
void WriteAppletPage(const DocumentValues &values, qint32 stagedImageCount);

// The page's path in the workspace: "RImageAnim.html" or "RTextAnim.html"; empty while the
// document has no kind.
QString pagePath(const DocumentValues &values);
// The web page's path: "RImageAnim-web.html" or "RTextAnim-web.html"; empty without a kind.
QString webPagePath(const DocumentValues &values);

// The extension of a path: from the last "." of its file name to the end, dot and letter case
// kept; empty when the file name has no dot.
QString extensionOf(const QString &path);

} // namespace ruvel
