/*
 * Splits a byte buffer into values in one forward pass; readLine() and readChar() share the
 * position and line count, so their calls can be mixed.
 */
#include "editor/project/ProjectLineReader.h"

namespace ruvel {

ProjectLineReader::ProjectLineReader(const QByteArray &bytes) : bytes_(bytes)
{
    const qsizetype end = bytes_.indexOf(kEndOfFile);
    // Cutting the buffer here lets later reads test only its size: "5", CR, LF, character 26, "x"
    // keeps three bytes.
    if (end >= 0)
        bytes_.truncate(end);
}

QString ProjectLineReader::readLine()
{
    lastLine_ = line_++;
    if (atEnd())
        return {};
    qsizetype end = bytes_.indexOf('\r', pos_);
    if (end < 0)
        end = bytes_.size();
    const QString value = QString::fromLocal8Bit(bytes_.mid(pos_, end - pos_));
    pos_ = end;
    if (pos_ < bytes_.size()) // the CR
        ++pos_;
    if (pos_ < bytes_.size() && bytes_.at(pos_) == '\n')
        ++pos_;
    return value;
}

char ProjectLineReader::readChar()
{
    lastLine_ = line_;
    if (atEnd())
        return kEndOfFile;
    const char c = bytes_.at(pos_++);
    // A line end taken as a character still ends its line.
    if (c == '\r')
        ++line_;
    return c;
}

} // namespace ruvel
