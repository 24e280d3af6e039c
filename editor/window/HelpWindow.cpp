/*
 * Shows a local HTML file in one reusable top-level window. The static entry point tests the file
 * before it touches the window, then creates or reuses the window, loads the page and brings it to
 * the front.
 */
#include "editor/window/HelpWindow.h"

#include "ui_HelpWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QStyle>
#include <QUrl>

namespace ruvel {

HelpWindow::HelpWindow(QWidget *parent)
    : QWidget(parent, Qt::Window), ui(std::make_unique<::Ui::HelpWindow>())
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    ui->BackBtn->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    ui->ForwardBtn->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
}

// Defaulted here because the unique_ptr needs the complete Ui type, which the header only
// declares.
HelpWindow::~HelpWindow() = default;

bool HelpWindow::load(const QString &helpFile)
{
    const QFileInfo info(helpFile);
    // Returning this early leaves the page and title already shown untouched.
    if (!info.isFile() || !info.isReadable())
        return false;
    // The file's extension says nothing to the browser; its content is HTML.
    const QUrl url = QUrl::fromLocalFile(info.absoluteFilePath());
    if (ui->HelpViewer->source() == url)
        ui->HelpViewer->reload(); // shown again: the file as it is now
    else
        ui->HelpViewer->setSource(url, QTextDocument::HtmlResource);
    const QString title = ui->HelpViewer->documentTitle();
    setWindowTitle(title.isEmpty() ? QStringLiteral("Ruvel Help") : title);
    return true;
}

HelpWindow *HelpWindow::showHelp(const QString &helpFile, ui::MessageBoxes &boxes, QWidget *parent)
{
    // Closing deletes the window, which sets this pointer to null, so the next call builds a new
    // one.
    static QPointer<HelpWindow> window;
    const QFileInfo info(helpFile);
    if (!info.isFile() || !info.isReadable()) {
        boxes.message(parent, QStringLiteral("Ruvel cannot open its help file \"%1\".")
                                  .arg(QDir::toNativeSeparators(helpFile)));
        return nullptr;
    }
    // Created without a parent, so it outlives the caller's window; `parent` serves only the
    // message box.
    if (!window)
        window = new HelpWindow;
    window->load(helpFile);
    window->showMaximized();
    window->raise();
    window->activateWindow();
    return window;
}

} // namespace ruvel
