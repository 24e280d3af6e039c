/*
 * Checks the texts of the About box and the way it is shown. osText and memoryText are tested as
 * plain functions, with made-up figures and locales, so every system's wording can be checked on
 * one machine. The box itself is then compared with what the same functions return for this
 * machine. The last test opens it modally through About1Click, answers it from a timer while that
 * call is still running, and makes sure that no box is left behind.
 */
#include "common/platform/Platform.h"
#include "editor/window/AboutTexts.h"
#include "editor/window/TAboutBox.h"
#include "tests/support/Controls.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace ruvel;
using Figures = platform::OsFigures;

Q_DECLARE_METATYPE(platform::OsFigures::Family)

class AboutBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void osText_data();
    void osText();
    void memoryText_data();
    void memoryText();
    void box_showsThisMachine();
    void about1Click_data();
    void about1Click();
};

void AboutBoxTest::osText_data()
{
    QTest::addColumn<Figures::Family>("family");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<quint32>("build");
    QTest::addColumn<QString>("servicePack");
    QTest::addColumn<QString>("text");

    QTest::newRow("NT with service pack")
        << Figures::WindowsNT << "" << 4 << 0 << 1381u << "Service Pack 3"
        << "Windows NT 4.0 (Build 1381: Service Pack 3)";
    // Filling the text in with chained QString::arg calls would take the "%2" in the name for a
    // placeholder and replace it.
    QTest::newRow("a per cent sign in a reported name stays")
        << Figures::Other << "Odd%2OS" << 3 << 1 << 0u << ""
        << "Odd%2OS 3.1";
    QTest::newRow("NT without service pack") << Figures::WindowsNT << "" << 4 << 0 << 1381u << ""
                                             << "Windows NT 4.0 (Build 1381)";
    // 0x00012600 is 75264. Cutting it to 16 bits, as the 95 family needs, would give 9728 here.
    QTest::newRow("NT keeps its own name and the whole build")
        << Figures::WindowsNT << "Linux" << 5 << 1 << 0x00012600u << ""
        << "Windows NT 5.1 (Build 75264)";
    // The low 16 bits of 0x040A08AE are 0x08AE, which is 2222. The blanks around the "A" stay,
    // hence two spaces after the colon and one before the bracket.
    QTest::newRow("95 family: low 16 bits of the build")
        << Figures::Windows95 << "" << 4 << 10 << 0x040A08AEu << " A "
        << "Windows 95 4.10 (Build 2222:  A )";
    QTest::newRow("95 family without service pack")
        << Figures::Windows95 << "" << 4 << 0 << 0x040003B6u << ""
        << "Windows 95 4.0 (Build 950)";
    // Build and service pack are filled in to show that they stay out of the text for this family.
    QTest::newRow("other system: kernel name and version only")
        << Figures::Other << "Linux" << 6 << 1 << 99u << "ignored"
        << "Linux 6.1";
    QTest::newRow("other system without a name") << Figures::Other << "" << 3 << 10 << 0u << ""
                                                 << "Windows 3.10";
}

void AboutBoxTest::osText()
{
    QFETCH(Figures::Family, family);
    QFETCH(QString, name);
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(quint32, build);
    QFETCH(QString, servicePack);
    QFETCH(QString, text);

    Figures figures;
    figures.family = family;
    figures.name = name;
    figures.major = major;
    figures.minor = minor;
    figures.build = build;
    figures.servicePack = servicePack;
    // Qualified because the test slot of the same name hides the function inside this class.
    QCOMPARE(ruvel::osText(figures), text);
}

void AboutBoxTest::memoryText_data()
{
    QTest::addColumn<quint64>("bytes");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");

    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    QTest::newRow("64 MB") << quint64(67108864) << english << "65,536 KB";
    QTest::newRow("2 GB") << quint64(2147483648) << english << "2,097,152 KB";
    // 17179869184 bytes do not fit in 32 bits; the division by 1024 must happen on the full 64-bit
    // value to give 16777216.
    QTest::newRow("16 GB, past 32 bits") << quint64(17179869184) << english << "16,777,216 KB";
    QTest::newRow("German separator") << quint64(67108864) << german << "65.536 KB";
    // Qt's C locale leaves group separators out of numbers by default, so the comma has to be
    // asked for.
    QTest::newRow("C locale still groups") << quint64(67108864) << QLocale::c() << "65,536 KB";
    // 1024 * 1000 + 1023 is one byte short of 1001 KB and must not be rounded up.
    QTest::newRow("remainder dropped") << quint64(1024 * 1000 + 1023) << english << "1,000 KB";
    QTest::newRow("one group") << quint64(999 * 1024) << english << "999 KB";
    // 1023 bytes are 0 whole KB, and a zero leaves the place of the digits empty.
    QTest::newRow("zero writes no digits") << quint64(1023) << english << " KB";
}

void AboutBoxTest::memoryText()
{
    QFETCH(quint64, bytes);
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QCOMPARE(ruvel::memoryText(bytes, locale), text);
}

void AboutBoxTest::box_showsThisMachine()
{
    TAboutBox box;
    const QLabel *productName = control<QLabel>(&box, "ProductName");
    const QLabel *os = control<QLabel>(&box, "OS");
    const QLabel *physMem = control<QLabel>(&box, "PhysMem");
    const QPushButton *ok = control<QPushButton>(&box, "OKButton");
    QCOMPARE(box.windowTitle(), QStringLiteral("About Ruvel"));
    QCOMPARE(box.size(), QSize(356, 240));
    QCOMPARE(productName->text(), QStringLiteral("Ruvel"));
    QVERIFY(productName->font().bold());
    QCOMPARE(productName->font().pixelSize(), 35);
    QCOMPARE(control<QLabel>(&box, "Version")->text(), QStringLiteral("Version 2.15"));
    QCOMPARE(control<QLabel>(&box, "Label1")->text(),
             QStringLiteral("Memory Available to Windows:"));

    // Filled from this machine when the box is made.
    QCOMPARE(os->text(), ruvel::osText(platform::osFigures()));
    QCOMPARE(physMem->text(), ruvel::memoryText(platform::totalPhysicalMemory(), QLocale()));
#ifdef Q_OS_LINUX
    QVERIFY2(os->text().startsWith(QLatin1String("Linux ")), qPrintable(os->text()));
    // " KB" alone has 3 characters, so a length above 4 asks for at least two more in front of it.
    QVERIFY2(physMem->text().size() > 4 && physMem->text().endsWith(" KB"),
             qPrintable(physMem->text()));
#endif
    QVERIFY(ok->isDefault());
    QCOMPARE(ok->text(), QStringLiteral("OK"));
}

void AboutBoxTest::about1Click_data()
{
    QTest::addColumn<int>("key"); // 0: a click on OK
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Esc") << int(Qt::Key_Escape);
    QTest::newRow("OK clicked") << 0;
}

// About1Click returns when the box closes, so whatever presses a key or looks at the box must run
// from timers inside the box's own event loop.
void AboutBoxTest::about1Click()
{
    QFETCH(int, key);
    QWidget editor;
    bool wasModal = false;
    QString os;
    QTimer answer;
    // Fires on every pass of the event loop. Passes before the box is up return early and try
    // again; a single shot could come too soon and miss it.
    answer.setInterval(0);
    connect(&answer, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<TAboutBox *>(QApplication::activeModalWidget());
        if (!box)
            return; // not shown yet
        // Stopped before the key or click is sent, so that a later pass cannot answer a second
        // time.
        answer.stop();
        wasModal = box->isModal() && box->isVisible();
        // Copied now, because the label is gone by the time the checks run.
        os = control<QLabel>(box, "OS")->text();
        if (key)
            QTest::keyClick(box, Qt::Key(key));
        else
            QTest::mouseClick(control<QPushButton>(box, "OKButton"), Qt::LeftButton);
    });
    answer.start();
    // A box that does not close fails the test instead of hanging it.
    QTimer rescue;
    rescue.setSingleShot(true);
    connect(&rescue, &QTimer::timeout, this, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    rescue.start(5000);

    TAboutBox::About1Click(&editor);
    // A single-shot timer is inactive once it has fired, so this proves that the key or click
    // closed the box and not the rescue.
    QVERIFY(rescue.isActive());
    QVERIFY(wasModal);
    QCOMPARE(os, ruvel::osText(platform::osFigures()));
    // Nothing survives from one showing to the next.
    QCOMPARE(editor.findChildren<TAboutBox *>().size(), 0);
}

QTEST_MAIN(AboutBoxTest)
#include "tst_aboutbox.moc"
