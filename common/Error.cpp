/*
 * Words failures for the user and reads integers strictly. A caught exception becomes a message,
 * and the box text may then gain its full stop; a text that is no 32-bit integer throws an Error,
 * which takes the same road.
 */
#include "common/Error.h"

#include <limits>
#include <new>
#include <stdexcept>

namespace ruvel {

QString errorBoxText(const QString &message)
{
    // By character code, a message ending in "3" (51) gets a full stop and one ending in ")" (41)
    // does not.
    if (!message.isEmpty() && message.back().unicode() > '.')
        return message + QLatin1Char('.');
    return message;
}

QString failureMessage(const std::exception_ptr &failure)
{
    try {
        // Rethrowing lets the handlers sort by type. Error and the memory failures must precede
        // std::exception, their common base, or it would take them first.
        std::rethrow_exception(failure);
    } catch (const Error &error) {
        return error.message();
    } catch (const std::bad_alloc &) {
        return QString::fromLatin1(kOutOfMemoryMessage);
    } catch (const std::length_error &) {
        return QString::fromLatin1(kOutOfMemoryMessage);
    } catch (const std::exception &error) {
        return QString::fromLocal8Bit(error.what());
    } catch (...) {
        return QString::fromLatin1(kUnexpectedErrorMessage);
    }
}

QString conversionErrorMessage(const QString &text)
{
    return QStringLiteral("'%1' is not a valid integer value").arg(text);
}

int toInt(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    // Nothing but blanks, a lone sign or an empty text has no digits to read.
    if (i == text.size())
        throw Error(conversionErrorMessage(text));
    qint64 value = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            throw Error(conversionErrorMessage(text));
        value = value * 10 + (c.unicode() - '0');
        // The limit is one past the largest int, so that 2147483648 survives for "-2147483648".
        // Checking at each digit also keeps a long run of digits from overflowing the 64-bit
        // value.
        if (value > qint64(std::numeric_limits<int>::max()) + 1)
            throw Error(conversionErrorMessage(text));
    }
    if (negative)
        value = -value;
    // Refuses 2147483648 when no minus sign went with it.
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
        throw Error(conversionErrorMessage(text));
    return int(value);
}

} // namespace ruvel
