#pragma once

#include <QString>
#include <exception>

namespace ruvel {

// An operation that cannot go on throws Error with the message the user is shown.
// Handlers never catch it themselves: the handler guard shows it in the standard error box.
class Error : public std::exception
{
public:
    explicit Error(QString message) : message_(std::move(message)), utf8_(message_.toUtf8()) {}
    const QString &message() const noexcept { return message_; }
    const char *what() const noexcept override { return utf8_.constData(); }

private:
    QString message_;
    QByteArray utf8_;
};

// The text the standard error box shows for a message: a full stop is added when the message's
// last character code is above that of the full stop (46). The command-line page build words
// its errors the same way.
QString errorBoxText(const QString &message);

// What is shown for a failure that ran out of memory or carries no message of its own.
inline constexpr char kOutOfMemoryMessage[] = "There is not enough memory to complete this action";
inline constexpr char kUnexpectedErrorMessage[] = "An unexpected error stopped this action";

// The message a user is shown for a caught exception: an Error's own message, the memory
// message for std::bad_alloc and std::length_error (their what() is only the exception's name),
// another std::exception's what(), and the unexpected-error message for anything else.
QString failureMessage(const std::exception_ptr &failure);

// Text-to-integer conversion as the editor does it everywhere a number is read: optional
// leading blanks, an optional sign, decimal digits, a 32-bit range. Anything else throws the
// conversion error naming the offending text.
int toInt(const QString &text);

// The conversion error's message for a text.
QString conversionErrorMessage(const QString &text);

} // namespace ruvel
