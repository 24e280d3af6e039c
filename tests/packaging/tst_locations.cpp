#include "common/platform/Locations.h"
#include "editor/workspace/BrowserLocations.h"
#include "tests/support/OrdinaryUser.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace ruvel;

namespace {

QString dirPath(const QString &path)
{
    return QDir::toNativeSeparators(path) + QDir::separator();
}

void makeOpenToAll(const QString &path)
{
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                    QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                    QFileDevice::WriteOther | QFileDevice::ExeOther);
}

} // namespace

// Where the programs find their shipped files, and where browser.txt is kept.
class LocationsTest : public QObject
{
    Q_OBJECT

private slots:
    void dataDirectory_data();
    void dataDirectory();
    void browserFileBesideWritableData();
    void browserFileInSettingsWhenDataIsReadOnly();
};

void LocationsTest::dataDirectory_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("found");
    QTest::newRow("medium: classes beside the program")
        << QStringList{"medium/RImageAnim.class", "share/ruvel/RImageAnim.class"} << "medium/";
    QTest::newRow("installed: bin beside share/ruvel")
        << QStringList{"share/ruvel/RImageAnim.class"} << "share/ruvel/";
    QTest::newRow("installed without classes yet") << QStringList{"share/ruvel/"} << "share/ruvel/";
    QTest::newRow("nothing anywhere: the program's own folder") << QStringList{} << "program/";
}

// The program lies in <root>/bin, <root>/medium or <root>/program, as the row's files show.
void LocationsTest::dataDirectory()
{
    QFETCH(QStringList, files);
    QFETCH(QString, found);
    QTemporaryDir dir;
    const QString root = dir.path() + QLatin1Char('/');
    for (const QString &file : files) {
        QDir().mkpath(root + file.section(QLatin1Char('/'), 0, -2));
        if (!file.endsWith(QLatin1Char('/')))
            writeFile(root + file, "class");
    }
    const bool medium = found == QLatin1String("medium/");
    const QString program = root + (medium                               ? QStringLiteral("medium")
                                    : found == QLatin1String("program/") ? QStringLiteral("program")
                                                                         : QStringLiteral("bin"));
    QDir().mkpath(program);
    QCOMPARE(platform::dataDirectoryFor(dirPath(program)), dirPath(root + found.chopped(1)));
}

// The medium, a copied installation, the tests' own folders: browser.txt stays beside the files.
void LocationsTest::browserFileBesideWritableData()
{
    QTemporaryDir dir;
    const QString data = dirPath(dir.path());
    QCOMPARE(browserFilePath(data), data + QStringLiteral("browser.txt"));
}

// An installation the user cannot write to: the user's settings folder, made when needed, unless
// a browser.txt the user may write is already beside the data.
void LocationsTest::browserFileInSettingsWhenDataIsReadOnly()
{
    QTemporaryDir dir;
    const QString root = dir.path() + QLatin1Char('/');
    makeOpenToAll(dir.path());
    const QString data = root + QStringLiteral("share/ruvel");
    const QString prepared = root + QStringLiteral("prepared");
    QVERIFY(QDir().mkpath(data));
    QVERIFY(QDir().mkpath(prepared));
    const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                          QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    QFile::setPermissions(data, readOnly);
    writeFile(prepared + QStringLiteral("/browser.txt"), "/usr/bin/netscape\r\n");
    makeOpenToAll(prepared + QStringLiteral("/browser.txt"));
    QFile::setPermissions(prepared, readOnly);
    const QString config = root + QStringLiteral("config");
    QVERIFY(QDir().mkpath(config));
    makeOpenToAll(config);
    qputenv("XDG_CONFIG_HOME", config.toLocal8Bit());

    const bool ok = runAsOrdinaryUser([&] {
        const QString settings = config + QStringLiteral("/Ruvel/browser.txt");
        if (browserFilePath(dirPath(data)) != QDir::toNativeSeparators(settings))
            return false;
        // The first write creates the file; reading finds it there.
        const BrowserLocations locations(dirPath(data));
        locations.write({QStringLiteral("/opt/nn"), QStringLiteral("/opt/ie")});
        if (BrowserLocations(dirPath(data)).location(Browser::InternetExplorer) !=
                QLatin1String("/opt/ie") ||
            QFile::exists(data + QStringLiteral("/browser.txt")))
            return false;
        // A writable browser.txt in a folder the user cannot write to is kept where it is.
        return browserFilePath(dirPath(prepared)) ==
               dirPath(prepared) + QStringLiteral("browser.txt");
    });
    qunsetenv("XDG_CONFIG_HOME");
    for (const QString &folder : {data, prepared})
        QFile::setPermissions(folder, readOnly | QFileDevice::WriteOwner);
    QVERIFY(ok);
}

QTEST_GUILESS_MAIN(LocationsTest)
#include "tst_locations.moc"
