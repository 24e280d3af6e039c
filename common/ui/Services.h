#pragma once

#include "common/Error.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

// What the windows of both programs ask of the outside world: message and question boxes, the
// standard dialogs, the shell and the pauses. Each window gets these passed in, so tests can
// script them.
namespace ruvel::ui {

// True when a display to show windows on can be reached, or the command line names one with
// Qt's own -platform or -display option. Without one Qt stops with a message about its platform
// plugins, which tells a user nothing, so the programs say it plainly.
bool displayAvailable(int argc = 0, const char *const *argv = nullptr);

// The application title: the caption of every message box.
QString applicationTitle();
void setApplicationTitle(const QString &title);

// The text the standard error box shows (common/Error.h).
using ruvel::errorBoxText;

class MessageBoxes
{
public:
    virtual ~MessageBoxes() = default;
    // The standard error box: application title, critical icon, one OK.
    virtual void error(QWidget *parent, const QString &message) = 0;
    // A plain message with an OK button.
    virtual void message(QWidget *parent, const QString &text) = 0;
    // A Yes/No confirmation; true for Yes.
    virtual bool confirm(QWidget *parent, const QString &text) = 0;
    // A question with Yes, No and Cancel; Escape and the close box answer Cancel.
    enum class Answer { Yes, No, Cancel };
    virtual Answer yesNoCancel(QWidget *parent, const QString &text) = 0;
    // The installer's custom boxes: no icon.
    virtual void customMessage(QWidget *parent, const QString &text) = 0;
    virtual bool customYesNo(QWidget *parent, const QString &text) = 0;
    virtual bool customOkCancel(QWidget *parent, const QString &text) = 0;
};

// A file dialog as the windows configure it. `filter` is in the "Name(*.ext)|*.ext|..." form.
struct FileDialogRequest
{
    QString title;
    QString filter;
    QString fileName;
    QString directory;
};

// Converts a "Name(*.ext)|*.ext|Other(*.x)|*.x" filter into Qt's ";;" form.
QString qtFilter(const QString &barFilter);

class FileDialogs
{
public:
    virtual ~FileDialogs() = default;
    // An existing file in an existing directory, or nothing when cancelled.
    virtual std::optional<QString> open(QWidget *parent, const FileDialogRequest &request) = 0;
    // Any number of existing files of one directory, in the order the dialog gives them; empty
    // when cancelled.
    virtual QStringList openFiles(QWidget *parent, const FileDialogRequest &request) = 0;
    // The chosen name, or nothing when cancelled. Asks nothing about overwriting.
    virtual std::optional<QString> save(QWidget *parent, const FileDialogRequest &request) = 0;
};

class ColorDialogs
{
public:
    virtual ~ColorDialogs() = default;
    // The chosen colour, or nothing when cancelled. May throw when the dialog cannot be shown.
    virtual std::optional<QColor> pick(QWidget *parent, const QColor &initial) = 0;
};

struct FontChoice
{
    QFont font;
    QColor color;
};

class FontDialogs
{
public:
    virtual ~FontDialogs() = default;
    virtual std::optional<FontChoice> pick(QWidget *parent, const FontChoice &initial) = 0;
};

// Hands files to the desktop shell (ShellOpen).
class Shell
{
public:
    virtual ~Shell() = default;
    virtual int open(const QString &file, const QString &parameters, const QString &directory,
                     int showCommand) = 0;
};

// Repaints a window, then waits without taking user input.
class Pause
{
public:
    virtual ~Pause() = default;
    virtual void pause(QWidget *repaint, int milliseconds) = 0;
};

// The bundle a window is given. Pointers are never null in a running program.
struct Services
{
    MessageBoxes *boxes = nullptr;
    FileDialogs *files = nullptr;
    ColorDialogs *colors = nullptr;
    FontDialogs *fonts = nullptr;
    Shell *shell = nullptr;
    Pause *pause = nullptr;
};

// What the error box says when a handler ran out of memory or failed in a way that carries no
// message of its own (common/Error.h).
using ruvel::kOutOfMemoryMessage;
using ruvel::kUnexpectedErrorMessage;

// Runs one event handler. Any exception thrown inside ends the handler and is shown in the
// standard error box; nothing ever escapes into Qt's event loop.
void guard(MessageBoxes &boxes, QWidget *parent, const std::function<void()> &handler) noexcept;

// A handler method of a window as a slot that runs it inside guard(). Connect signals to it:
//   connect(ui->NextBtn, &QPushButton::clicked, this, ui::guarded(boxes, this,
//   &TForm1::NextBtnClick));
// The signal's arguments are dropped; handlers take what they need from their window.
template <typename Window>
auto guarded(MessageBoxes &boxes, Window *window, void (Window::*handler)())
{
    return [&boxes, window, handler] {
        guard(boxes, window, [window, handler] { (window->*handler)(); });
    };
}

} // namespace ruvel::ui
