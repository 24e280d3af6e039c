/*
 * Declares a Qt-backed class for each service interface and an owner that bundles them. The
 * service classes keep no data of their own, so one call leaves nothing behind for the next.
 * QtServices hands out plain pointers to its members and must therefore outlive each window that
 * uses the bundle.
 */
#pragma once

#include "common/ui/Services.h"

#include <memory>

// The real implementations of the services, on Qt's dialogs and the desktop shell.
namespace ruvel::ui {

// The boxes are modal: each call returns only after the user has answered.
class QtMessageBoxes : public MessageBoxes
{
public:
    void error(QWidget *parent, const QString &message) override;
    void message(QWidget *parent, const QString &text) override;
    bool confirm(QWidget *parent, const QString &text) override;
    Answer yesNoCancel(QWidget *parent, const QString &text) override;
    void customMessage(QWidget *parent, const QString &text) override;
    bool customYesNo(QWidget *parent, const QString &text) override;
    bool customOkCancel(QWidget *parent, const QString &text) override;
};

class QtFileDialogs : public FileDialogs
{
public:
    std::optional<QString> open(QWidget *parent, const FileDialogRequest &request) override;
    QStringList openFiles(QWidget *parent, const FileDialogRequest &request) override;
    std::optional<QString> save(QWidget *parent, const FileDialogRequest &request) override;
};

class QtColorDialogs : public ColorDialogs
{
public:
    std::optional<QColor> pick(QWidget *parent, const QColor &initial) override;
};

class QtFontDialogs : public FontDialogs
{
public:
    std::optional<FontChoice> pick(QWidget *parent, const FontChoice &initial) override;
};

class QtShell : public Shell
{
public:
    int open(const QString &file, const QString &parameters, const QString &directory,
             int showCommand) override;
};

// The wait runs a nested event loop, so timers and the slots they call can run before pause()
// returns.
class QtPause : public Pause
{
public:
    void pause(QWidget *repaint, int milliseconds) override;
};

// Owns one of each real service and hands out the bundle.
class QtServices
{
public:
    QtServices();
    // Repeated calls return pointers to the same objects; ownership stays here.
    Services services();

private:
    QtMessageBoxes boxes_;
    QtFileDialogs files_;
    QtColorDialogs colors_;
    QtFontDialogs fonts_;
    QtShell shell_;
    QtPause pause_;
};

} // namespace ruvel::ui
