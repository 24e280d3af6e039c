#pragma once

#include <QByteArray>
#include <QString>

namespace ruvel {

// Reads a project file's values the way the editor has always read its text files: a value runs
// up to the next CR, and the CR and one LF directly after it are skipped. A character 26 ends
// the file; past the end every value is empty. A lone LF is an ordinary character, so a file
// whose lines end with LF alone reads as one value.
class ProjectLineReader
{
public:
    // The character a read at the end of the file gives.
    static constexpr char kEndOfFile = 26;

    explicit ProjectLineReader(const QByteArray &bytes);

    // The next value, decoded from the system's 8-bit encoding.
    QString readLine();
    // The next single character (byte), without skipping anything after it; kEndOfFile at the end.
    char readChar();
    bool atEnd() const { return pos_ >= bytes_.size(); }
    // The line, counted from 1, that the last value or character came from. Past the end the
    // count goes on as if the file held empty lines, so a missing line is named by its number.
    int line() const { return lastLine_; }

private:
    QByteArray bytes_;
    qsizetype pos_ = 0;
    int line_ = 1; // the line the next read starts in
    int lastLine_ = 0;
};

} // namespace ruvel
