#include "editor/window/HelpWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QUrl>

namespace ruvel {

HelpWindow::HelpWindow(QWidget *parent) : QTextBrowser(parent)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowFlag(Qt::Window);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Ruvel Help"));
    setOpenExternalLinks(true);
    resize(800, 600);
}

bool HelpWindow::load(const QString &helpFile)
{
    const QFileInfo info(helpFile);
    if (!info.isFile() || !info.isReadable())
        return false;
    // The file's extension says nothing to the browser; its content is HTML.
    const QUrl url = QUrl::fromLocalFile(info.absoluteFilePath());
    if (source() == url)
        reload(); // shown again: the file as it is now
    else
        setSource(url, QTextDocument::HtmlResource);
    const QString title = documentTitle();
    setWindowTitle(title.isEmpty() ? QStringLiteral("Ruvel Help") : title);
    return true;
}

HelpWindow *HelpWindow::showHelp(const QString &helpFile, ui::MessageBoxes &boxes, QWidget *parent)
{
    static QPointer<HelpWindow> window;
    const QFileInfo info(helpFile);
    if (!info.isFile() || !info.isReadable()) {
        boxes.message(parent, QStringLiteral("Ruvel cannot open its help file \"%1\".")
                                  .arg(QDir::toNativeSeparators(helpFile)));
        return nullptr;
    }
    if (!window)
        window = new HelpWindow;
    window->load(helpFile);
    window->showMaximized();
    window->raise();
    window->activateWindow();
    return window;
}

} // namespace ruvel
