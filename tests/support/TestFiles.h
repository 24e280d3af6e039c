#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

// Writing and reading whole files in tests. A write that fails fails the test; a file that
// cannot be read reads as "<missing>", so comparisons show what went wrong.

inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<missing>";
    return file.readAll();
}
