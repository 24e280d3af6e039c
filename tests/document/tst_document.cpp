/*
 * Checks how a colour value is written for a page and for the applet, one data row per run, and
 * which parts of a DocumentRecord a reset clears or keeps.
 */
#include "editor/document/Document.h"

#include <QTest>

using namespace ruvel;

class DocumentTest : public QObject
{
    Q_OBJECT

private slots:
    void colorTexts_data();
    void colorTexts();
    void resetKeepsStagedCount();
};

void DocumentTest::colorTexts_data()
{
    QTest::addColumn<quint32>("value");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("applet");
    QTest::newRow("red") << 255u << "FF0000" << "   255";
    // Red sits in the lowest byte, so 16711680, or 0xFF0000, is blue and reads 0000FF on a page.
    // The applet text is the decimal, padded on the left to at least six characters.
    QTest::newRow("blue") << 16711680u << "0000FF" << "16711680";
    QTest::newRow("white") << 16777215u << "FFFFFF" << "16777215";
    QTest::newRow("black") << 0u << "000000" << "     0";
    QTest::newRow("silver") << 12632256u << "C0C0C0" << "12632256";
    QTest::newRow("green 128") << 32768u << "008000" << " 32768";
}

void DocumentTest::colorTexts()
{
    QFETCH(quint32, value);
    QFETCH(QString, page);
    QFETCH(QString, applet);
    QCOMPARE(pageColorText(value), page);
    QCOMPARE(appletColorText(value), applet);
}

void DocumentTest::resetKeepsStagedCount()
{
    DocumentRecord record;
    record.FrameCount = 3;
    record.CurrentFrame = 2;
    record.StagedImageCount = 3;
    record.EditingStoredFrame = true;
    record.PreviousAllowed = true;
    record.image[0] = QStringLiteral("a.gif");
    record.resetForNewWindow();
    QCOMPARE(record.FrameCount, 0);
    QCOMPARE(record.CurrentFrame, 0);
    QVERIFY(!record.EditingStoredFrame);
    QVERIFY(!record.PreviousAllowed);
    QCOMPARE(record.StagedImageCount, 3);
    QVERIFY(committedFrames(record).empty());
    // Silver counts as not set while black counts as set, so the value 0 cannot serve as the unset
    // mark.
    QVERIFY(!isAppletColorSet(kSilver));
    QVERIFY(isAppletColorSet(kBlack));
}

QTEST_GUILESS_MAIN(DocumentTest)
#include "tst_document.moc"
