#pragma once

#include "common/ui/Services.h"

#include <QList>
#include <QStringList>
#include <deque>
#include <functional>

// Scripted stand-ins for the services, for tests: they record what the windows asked and answer
// from queues. An empty answer queue means Yes/OK for questions and Cancel for dialogs.
namespace ruvel::ui::testing {

struct BoxCall
{
    enum Kind {
        Error,
        Message,
        Confirm,
        CustomMessage,
        CustomYesNo,
        CustomOkCancel,
        YesNoCancel
    } kind;
    QString text;
};

class FakeMessageBoxes : public MessageBoxes
{
public:
    void error(QWidget *parent, const QString &message) override;
    void message(QWidget *parent, const QString &text) override;
    bool confirm(QWidget *parent, const QString &text) override;
    Answer yesNoCancel(QWidget *parent, const QString &text) override;
    void customMessage(QWidget *parent, const QString &text) override;
    bool customYesNo(QWidget *parent, const QString &text) override;
    bool customOkCancel(QWidget *parent, const QString &text) override;

    QList<BoxCall> calls;
    std::deque<bool> answers;
    std::deque<Answer> threeWayAnswers; // for yesNoCancel; empty means Yes
    // Runs inside every box, as a modal box would run while it is shown.
    std::function<void(const BoxCall &)> onShow;

    QStringList texts(BoxCall::Kind kind) const;
    QStringList errors() const { return texts(BoxCall::Error); }
    QStringList messages() const { return texts(BoxCall::Message); }

private:
    bool record(BoxCall::Kind kind, const QString &text);
};

class FakeFileDialogs : public FileDialogs
{
public:
    std::optional<QString> open(QWidget *parent, const FileDialogRequest &request) override;
    QStringList openFiles(QWidget *parent, const FileDialogRequest &request) override;
    std::optional<QString> save(QWidget *parent, const FileDialogRequest &request) override;

    QList<FileDialogRequest> openRequests;
    QList<FileDialogRequest> openFilesRequests;
    QList<FileDialogRequest> saveRequests;
    std::deque<std::optional<QString>> openAnswers;
    std::deque<QStringList> openFilesAnswers; // empty means cancelled
    std::deque<std::optional<QString>> saveAnswers;
};

class FakeColorDialogs : public ColorDialogs
{
public:
    std::optional<QColor> pick(QWidget *parent, const QColor &initial) override;

    QList<QColor> initials;
    std::deque<std::optional<QColor>> answers;
    bool fail = false; // throw as a dialog that cannot be shown
};

class FakeFontDialogs : public FontDialogs
{
public:
    std::optional<FontChoice> pick(QWidget *parent, const FontChoice &initial) override;

    QList<FontChoice> initials;
    std::deque<std::optional<FontChoice>> answers;
};

struct ShellCall
{
    QString file;
    QString parameters;
    QString directory;
    int showCommand;
};

class RecordingShell : public Shell
{
public:
    int open(const QString &file, const QString &parameters, const QString &directory,
             int showCommand) override;

    QList<ShellCall> calls;
    int result = 42;
};

// Returns at once and records every duration asked for.
class RecordingPause : public Pause
{
public:
    void pause(QWidget *repaint, int milliseconds) override;

    QList<int> durations;
    std::function<void(int)> onPause;
    int total() const;
};

// One of each fake, with the bundle windows take.
struct FakeServices
{
    FakeMessageBoxes boxes;
    FakeFileDialogs files;
    FakeColorDialogs colors;
    FakeFontDialogs fonts;
    RecordingShell shell;
    RecordingPause pause;

    Services services() { return {&boxes, &files, &colors, &fonts, &shell, &pause}; }
};

} // namespace ruvel::ui::testing
