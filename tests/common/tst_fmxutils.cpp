/*
 * Checks the file copy, the attribute query, the program launch and the text-to-integer
 * conversion, mostly against real files and programs in temporary directories. One table-driven
 * body builds a source, calls CopyIntoDirectory and compares either the copied bytes or the exact
 * error text. Copy and conversion report failure by throwing an Error, while ShellOpen reports it
 * through its return value, so the two kinds are tested differently. The tests that touch files
 * make their own temporary directory, so no test depends on another having run first.
 */
#include "common/Error.h"
#include "common/FmxUtils.h"
#include "tests/support/TestFiles.h"
#include "common/platform/Platform.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace ruvel;

namespace {

QString sep()
{
    return QString(platform::separator());
}

// Gives bytes that depend on both the position and the number of the 8192-byte block. With i * 7
// alone all blocks would be alike, because 8192 * 7 is a multiple of 256; a block copied twice or
// in the wrong order would go unnoticed. With the second term byte 0 is 0 and byte 8192 is 1.
QByteArray pattern(qint64 size)
{
    // The array starts uninitialized, so the loop has to write all of its bytes.
    QByteArray bytes(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + i / 8192) & 0xFF);
    return bytes;
}

} // namespace

class FmxUtilsTest : public QObject
{
    Q_OBJECT

private slots:
    void copy_data();
    void copy();
    void copy_readOnlyTargetFailsWithCreateMessage();
    void copy_findsSourceDifferingInCase();
    void copy_refusesWhatIsNotARegularFile_data();
    void copy_refusesWhatIsNotARegularFile();
    void hasAttributes();
    void shellOpen_startsProgramWithOneWholeArgument();
    void shellOpen_missingFileFails();
    void conversion_data();
    void conversion();
};

// The sizes sit on and around multiples of 8192, to catch a copy loop that loses or repeats a last
// partial block. A size of -1 means that no source file is written. In expectedError, %T and %S
// stand for the full target and source paths, which are known only once copy() has its temporary
// directory.
void FmxUtilsTest::copy_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("destination"); // relative to the temporary directory
    QTest::addColumn<QString>("expectedTarget");
    QTest::addColumn<QString>("expectedError");

    const QString s = sep();
    QTest::newRow("empty file") << qint64(0) << "out"
                                << "out" + s + "a.gif"
                                << "";
    QTest::newRow("one byte") << qint64(1) << "out"
                              << "out" + s + "a.gif"
                              << "";
    QTest::newRow("exactly 8192") << qint64(8192) << "out"
                                  << "out" + s + "a.gif"
                                  << "";
    QTest::newRow("3 x 8192") << qint64(3 * 8192) << "out"
                              << "out" + s + "a.gif"
                              << "";
    QTest::newRow("8192 + 1") << qint64(8193) << "out"
                              << "out" + s + "a.gif"
                              << "";
    // The separator is added even when the directory already ends with one, so the expected path
    // holds two in a row.
    QTest::newRow("directory ending with separator")
        << qint64(10) << "out" + s << "out" + s + s + "a.gif"
        << "";
    // x.txt exists as an ordinary file, so no separator goes between the two names: "x.txt" and
    // "a.gif" give "x.txta.gif" beside it.
    QTest::newRow("ordinary file as destination: name appended") << qint64(10) << "x.txt"
                                                                 << "x.txta.gif"
                                                                 << "";
    // The separator is added although nodir does not exist, which agrees with hasAttributes(),
    // where a missing path reports the Directory bit. The failure then comes from creating the
    // target.
    QTest::newRow("missing directory counts as a directory") << qint64(10) << "nodir"
                                                             << "nodir" + s + "a.gif"
                                                             << "Cannot create file %T";
    QTest::newRow("missing source") << qint64(-1) << "out"
                                    << "out" + s + "a.gif"
                                    << "Cannot open file %S";
}

void FmxUtilsTest::copy()
{
    QFETCH(qint64, size);
    QFETCH(QString, destination);
    QFETCH(QString, expectedTarget);
    QFETCH(QString, expectedError);

    QTemporaryDir tmp;
    const QString root = QDir::toNativeSeparators(tmp.path()) + sep();
    QVERIFY(QDir(tmp.path()).mkdir(QStringLiteral("out")));
    // This file is the destination in one row and a bystander in the others; the last check of the
    // test proves that it keeps its content in all of them.
    writeFile(root + "x.txt", "existing");
    const QString source = root + "src" + sep() + "a.gif";
    QVERIFY(QDir(tmp.path()).mkdir(QStringLiteral("src")));
    // The size -1 of the missing source is raised to 0, because pattern() needs a size that is not
    // negative.
    const QByteArray bytes = pattern(std::max<qint64>(size, 0));
    if (size >= 0)
        writeFile(source, bytes);

    const QString target = root + expectedTarget;
    // Stays empty when nothing is thrown, so a single comparison covers the rows that succeed and
    // those that fail.
    QString error;
    try {
        CopyIntoDirectory(source, root + destination);
    } catch (const Error &e) {
        error = e.message();
    }
    QString wantedError = expectedError;
    wantedError.replace(QStringLiteral("%T"), target).replace(QStringLiteral("%S"), source);
    QCOMPARE(error, wantedError);
    // After a failure no target may be left behind, not even an empty one. For the missing source
    // this means that the source must be opened before the target is created.
    if (expectedError.isEmpty())
        QCOMPARE(readFile(target), bytes);
    else
        QVERIFY(!QFileInfo::exists(target));
    QCOMPARE(readFile(root + "x.txt"), QByteArray("existing"));
}

// The target already exists and may only be read, so creating it fails. The old content must
// survive the attempt.
void FmxUtilsTest::copy_readOnlyTargetFailsWithCreateMessage()
{
    // Permission bits do not stop the superuser from writing, so the copy would succeed and the
    // test would fail for no fault of the code.
    if (geteuid() == 0)
        QSKIP("root writes read-only files");
    QTemporaryDir tmp;
    const QString root = QDir::toNativeSeparators(tmp.path()) + sep();
    writeFile(root + "a.gif", "new");
    QVERIFY(QDir(tmp.path()).mkdir(QStringLiteral("out")));
    const QString target = root + "out" + sep() + "a.gif";
    writeFile(target, "old");
    QFile::setPermissions(target, QFileDevice::ReadOwner);
    try {
        CopyIntoDirectory(root + "a.gif", root + "out");
        QFAIL("copy onto a read-only file succeeded");
    } catch (const Error &e) {
        QCOMPARE(e.message(), "Cannot create file " + target);
    }
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QCOMPARE(readFile(target), QByteArray("old"));
}

// The file on disk is "rimageanim.html" but the request says "RImageAnim.Html", so on a
// case-sensitive file system the exact path does not exist and the name has to be matched without
// regard to case. The directory listing is checked as well, because it shows the spelling really
// stored.
void FmxUtilsTest::copy_findsSourceDifferingInCase()
{
    QTemporaryDir tmp;
    const QString root = QDir::toNativeSeparators(tmp.path()) + sep();
    writeFile(root + "rimageanim.html", "page");
    QVERIFY(QDir(tmp.path()).mkdir(QStringLiteral("out")));
    CopyIntoDirectory(root + "RImageAnim.Html", root + "out");
    // The copy takes the name it was asked for.
    QVERIFY(QDir(root + "out").entryList(QDir::Files).contains(QStringLiteral("RImageAnim.Html")));
    QCOMPARE(readFile(root + "out" + sep() + "RImageAnim.Html"), QByteArray("page"));
}

// "fifo" and "dir" tell the test what to build; any other kind is used directly as the source
// path.
void FmxUtilsTest::copy_refusesWhatIsNotARegularFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("fifo") << "fifo"; // opening it would wait for a writer forever
    // Reading this device never reaches an end, so a copy that started would fill the disk.
    QTest::newRow("endless device") << "/dev/zero";
    QTest::newRow("directory") << "dir";
}

void FmxUtilsTest::copy_refusesWhatIsNotARegularFile()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QString source = kind;
    if (kind == u"fifo") {
        source = dir.filePath(QStringLiteral("a.gif"));
        QCOMPARE(::mkfifo(QFile::encodeName(source).constData(), 0600), 0);
    } else if (kind == u"dir") {
        source = dir.filePath(QStringLiteral("a.gif"));
        QVERIFY(QDir().mkdir(source));
    }
    const QString out = dir.filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkdir(out));
    try {
        CopyIntoDirectory(source, out);
        QFAIL("copied what is not a regular file");
    } catch (const Error &error) {
        QCOMPARE(error.message(), source + QStringLiteral(" is not a regular file"));
    }
    // The refusal must come before the target is created, so nothing at all may appear in the
    // directory.
    QVERIFY(QDir(out).isEmpty());
}

// The query is true only if all bits of the mask are set. The file has Archive but not Directory,
// so Archive alone passes and the two combined fail, while a mask of 0 asks for nothing and
// passes.
void FmxUtilsTest::hasAttributes()
{
    QTemporaryDir tmp;
    const QString file = tmp.filePath(QStringLiteral("f.txt"));
    writeFile(file, "x");
    QVERIFY(HasAttributes(tmp.path(), platform::Directory));
    QVERIFY(!HasAttributes(file, platform::Directory));
    QVERIFY(HasAttributes(file, platform::Archive));
    QVERIFY(HasAttributes(file, 0));
    // A path whose attributes cannot be read has every bit set.
    const QString missing = tmp.filePath(QStringLiteral("missing"));
    QVERIFY(HasAttributes(missing, platform::Directory));
    QVERIFY(HasAttributes(missing, 0xFFFF));
    QVERIFY(!HasAttributes(file, platform::Directory | platform::Archive));
}

// The program is a shell script that writes its argument count, a bar and its first argument. It
// writes to a temporary name and then renames the file, so the test cannot read a half-written
// result. The output path stands unquoted in the script, so the temporary directory must have no
// blanks in its path.
void FmxUtilsTest::shellOpen_startsProgramWithOneWholeArgument()
{
    QTemporaryDir tmp;
    const QString out = tmp.filePath(QStringLiteral("args.txt"));
    const QString program = tmp.filePath(QStringLiteral("browser"));
    writeFile(program, "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"$0.tmp\" && mv \"$0.tmp\" " +
                           QFile::encodeName(out) + "\n");
    QFile::setPermissions(program,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Blanks, a quotation mark and far more than 79 characters reach the program as one argument.
    const QString page = QStringLiteral("/tmp/My Pages/a \"quoted\" folder/") + QString(90, 'x') +
                         QStringLiteral("/RImageAnim.html");
    // A result above 32 means that the program was started; 32 or less is a failure, as the next
    // test shows.
    QVERIFY(ShellOpen(program, page, QString(), kShowMaximized) > 32);
    // The script runs as a process of its own and may finish after ShellOpen returns, so its
    // output is polled for.
    QTRY_VERIFY(QFileInfo::exists(out));
    // The "1" is the argument count: a page split at its blanks would give a higher number.
    QCOMPARE(QString::fromUtf8(readFile(out)), QStringLiteral("1|") + page);
}

void FmxUtilsTest::shellOpen_missingFileFails()
{
    QTemporaryDir tmp;
    QVERIFY(ShellOpen(tmp.filePath(QStringLiteral("nothing")), QString(), QString(), kShowNormal) <=
            32);
}

// Where ok is false the value column is only a filler and is not compared. Blanks are accepted
// before the number but not after it.
void FmxUtilsTest::conversion_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("value");
    QTest::newRow("plain") << "150" << true << 150;
    QTest::newRow("negative") << "-1" << true << -1;
    QTest::newRow("leading blanks") << "  12" << true << 12;
    QTest::newRow("max") << "2147483647" << true << 2147483647;
    // The LL suffix makes the literal 64 bits wide, so the negation cannot overflow before the
    // result is narrowed to int.
    QTest::newRow("min") << "-2147483648" << true << int(-2147483648LL);
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("trailing blank") << "12 " << false << 0;
    QTest::newRow("letters") << "abc" << false << 0;
    QTest::newRow("sign only") << "-" << false << 0;
    // One more than the largest int must be refused, not wrapped round to the smallest.
    QTest::newRow("overflow") << "2147483648" << false << 0;
    // This one does not fit 64 bits either, so parsing into a wider type and checking the range
    // afterwards is not enough by itself.
    QTest::newRow("huge") << "99999999999999999999" << false << 0;
}

void FmxUtilsTest::conversion()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(int, value);
    if (ok) {
        QCOMPARE(toInt(text), value);
        return;
    }
    try {
        toInt(text);
        QFAIL("conversion succeeded");
    } catch (const Error &e) {
        // The message quotes the text as it was given, blanks included: "12 " gives "'12 ' is not
        // a valid integer value".
        QCOMPARE(e.message(), "'" + text + "' is not a valid integer value");
    }
}

// These tests need no widgets, so a core application without a display is enough.
QTEST_GUILESS_MAIN(FmxUtilsTest)
#include "tst_fmxutils.moc"
