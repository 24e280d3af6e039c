#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTest>

// Writing and reading whole files in tests. writeBytes says whether the file was written whole,
// for callers that check it themselves; writeFile fails the test when it was not. A file that
// cannot be read reads as "<missing>", so comparisons show what went wrong.

[[nodiscard]] inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QVERIFY2(writeBytes(path, bytes), qPrintable(path));
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<missing>";
    return file.readAll();
}

// Restores the process's current directory, which Save changes.
class CurrentDirectory
{
public:
    CurrentDirectory() : saved_(QDir::currentPath()) {}
    ~CurrentDirectory() { QDir::setCurrent(saved_); }

private:
    QString saved_;
};
