/*
 * Implements the scripted services by logging a request before answering it, so a test can check
 * what was asked even when the answer is a cancel or a throw. Most boxes share one log-and-answer
 * helper and one queue, while the three-way box keeps a queue of its own. Queues are used from the
 * front, so tests fill them in the order the questions will come.
 */
#include "common/ui/testing/FakeServices.h"

#include "common/Error.h"

#include <numeric>

namespace ruvel::ui::testing {

// Takes an answer for whichever box comes through here, so an error or message box also uses one
// up, though its result is dropped.
bool FakeMessageBoxes::record(BoxCall::Kind kind, const QString &text)
{
    calls.append({kind, text});
    // Runs before the queue is read, so the hook can still push the answer for this very box.
    if (onShow)
        onShow(calls.back());
    if (answers.empty())
        return true;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
}

void FakeMessageBoxes::error(QWidget *, const QString &message)
{
    // Logs what errorBoxText returns, so errors() gives that text, not the bare message.
    record(BoxCall::Error, errorBoxText(message));
}

void FakeMessageBoxes::message(QWidget *, const QString &text)
{
    record(BoxCall::Message, text);
}

bool FakeMessageBoxes::confirm(QWidget *, const QString &text)
{
    return record(BoxCall::Confirm, text);
}

MessageBoxes::Answer FakeMessageBoxes::yesNoCancel(QWidget *, const QString &text)
{
    // Answered from its own queue; the Yes/No answers stay for the boxes they were meant for.
    calls.append({BoxCall::YesNoCancel, text});
    if (onShow)
        onShow(calls.back());
    if (threeWayAnswers.empty())
        return Answer::Yes;
    const Answer answer = threeWayAnswers.front();
    threeWayAnswers.pop_front();
    return answer;
}

void FakeMessageBoxes::customMessage(QWidget *, const QString &text)
{
    record(BoxCall::CustomMessage, text);
}

bool FakeMessageBoxes::customYesNo(QWidget *, const QString &text)
{
    return record(BoxCall::CustomYesNo, text);
}

bool FakeMessageBoxes::customOkCancel(QWidget *, const QString &text)
{
    return record(BoxCall::CustomOkCancel, text);
}

QStringList FakeMessageBoxes::texts(BoxCall::Kind kind) const
{
    QStringList result;
    for (const BoxCall &call : calls)
        if (call.kind == kind)
            result << call.text;
    return result;
}

namespace {

// A queued nullopt is a scripted cancel: {nullopt, "a"} cancels the first call and answers the
// second with "a".
template <typename T> std::optional<T> take(std::deque<std::optional<T>> &queue)
{
    if (queue.empty())
        return std::nullopt;
    auto answer = queue.front();
    queue.pop_front();
    return answer;
}

} // namespace

std::optional<QString> FakeFileDialogs::open(QWidget *, const FileDialogRequest &request)
{
    openRequests.append(request);
    return take(openAnswers);
}

QStringList FakeFileDialogs::openFiles(QWidget *, const FileDialogRequest &request)
{
    openFilesRequests.append(request);
    if (openFilesAnswers.empty())
        return {};
    QStringList answer = openFilesAnswers.front();
    openFilesAnswers.pop_front();
    return answer;
}

std::optional<QString> FakeFileDialogs::save(QWidget *, const FileDialogRequest &request)
{
    saveRequests.append(request);
    return take(saveAnswers);
}

std::optional<QColor> FakeColorDialogs::pick(QWidget *, const QColor &initial)
{
    initials.append(initial);
    // Thrown after the colour is logged and before the queue is touched, so queued answers survive
    // for later calls.
    if (fail)
        throw Error(QStringLiteral("color dialog unavailable"));
    return take(answers);
}

std::optional<FontChoice> FakeFontDialogs::pick(QWidget *, const FontChoice &initial)
{
    initials.append(initial);
    return take(answers);
}

int RecordingShell::open(const QString &file, const QString &parameters, const QString &directory,
                         int showCommand)
{
    calls.append({file, parameters, directory, showCommand});
    return result;
}

void RecordingPause::pause(QWidget *, int milliseconds)
{
    durations.append(milliseconds);
    if (onPause)
        onPause(milliseconds);
}

int RecordingPause::total() const
{
    return std::accumulate(durations.begin(), durations.end(), 0);
}

} // namespace ruvel::ui::testing
