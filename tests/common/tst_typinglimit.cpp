/*
 * Checks that a length limit on a line edit binds the user but not the program. Texts set by code
 * stay whole whatever their length, while typing and pasting are refused when they would make the
 * text longer than the limit allows. Changes that keep or reduce the length pass even above the
 * limit, and undo may bring a long text back. Each test works on a fresh edit that is prepared
 * before any text goes in.
 */
#include "common/ui/TypingLimit.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

using namespace ruvel::ui;

class TypingLimitTest : public QObject
{
    Q_OBJECT

private slots:
    void typingStopsAtTheLimit();
    void programTextsStayWhole_data();
    void programTextsStayWhole();
    void typingIntoALongerProgramTextOnlyShortensIt();
    void pastingPastTheLimitIsRefused();
    void undoBringsBackTheProgramText();
};

void TypingLimitTest::typingStopsAtTheLimit()
{
    QLineEdit edit;
    limitTyping(&edit, 3);
    QTest::keyClicks(&edit, QStringLiteral("12345"));
    QCOMPARE(edit.text(), QStringLiteral("123"));
    // A replacement of the same length and a shorter one are typing too, and allowed.
    edit.selectAll();
    QTest::keyClicks(&edit, QStringLiteral("9"));
    QCOMPARE(edit.text(), QStringLiteral("9"));
    // "9" grows to "987", and the 6 would be a fourth character, so it is dropped.
    QTest::keyClicks(&edit, QStringLiteral("876"));
    QCOMPARE(edit.text(), QStringLiteral("987"));
}

void TypingLimitTest::programTextsStayWhole_data()
{
    QTest::addColumn<int>("limit"); // 0: no limit of its own
    QTest::addColumn<QString>("text");
    QTest::newRow("a width of 1000") << 3 << QStringLiteral("1000");
    QTest::newRow("a long alignment") << 9 << QStringLiteral("absmiddle and more");
    // A plain QLineEdit cuts texts at 32767 characters, so this length shows that the built-in
    // maximum is lifted too.
    QTest::newRow("100,000 characters") << 0 << QString(100000, QLatin1Char('x'));
    QTest::newRow("100,000 characters in a limited edit") << 5 << QString(100000, QLatin1Char('7'));
}

void TypingLimitTest::programTextsStayWhole()
{
    QFETCH(int, limit);
    QFETCH(QString, text);
    QLineEdit edit;
    if (limit > 0)
        limitTyping(&edit, limit);
    else
        keepWholeTexts(&edit);
    edit.setText(text);
    QCOMPARE(edit.text(), text);
    // The short text in between makes the second long one a real change, starting from a text
    // within the limit.
    edit.setText(QStringLiteral("1"));
    edit.setText(text);
    QCOMPARE(edit.text(), text);
}

// With a limit of 3, "10000" refuses another digit but accepts Backspace, although the "1000" that
// results is still too long. Growth stays refused once the text is down to "100".
void TypingLimitTest::typingIntoALongerProgramTextOnlyShortensIt()
{
    QLineEdit edit;
    limitTyping(&edit, 3);
    edit.setText(QStringLiteral("10000"));
    edit.end(false);
    QTest::keyClicks(&edit, QStringLiteral("5"));
    QCOMPARE(edit.text(), QStringLiteral("10000"));
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QCOMPARE(edit.text(), QStringLiteral("1000"));
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QCOMPARE(edit.text(), QStringLiteral("100"));
    QTest::keyClicks(&edit, QStringLiteral("5"));
    QCOMPARE(edit.text(), QStringLiteral("100"));
    // Overtyping one character keeps the length, so it is allowed.
    edit.setText(QStringLiteral("10000"));
    // Selects the first 0, which the 7 then replaces: five characters before and after.
    edit.setSelection(1, 1);
    QTest::keyClicks(&edit, QStringLiteral("7"));
    QCOMPARE(edit.text(), QStringLiteral("17000"));
}

// A paste is taken whole or not at all: "12" and "345" would make five characters, so nothing is
// inserted, rather than as much as fits.
void TypingLimitTest::pastingPastTheLimitIsRefused()
{
    QLineEdit edit;
    limitTyping(&edit, 4);
    edit.setText(QStringLiteral("12"));
    edit.end(false);
    QApplication::clipboard()->setText(QStringLiteral("345"));
    edit.paste();
    QCOMPARE(edit.text(), QStringLiteral("12"));
    QApplication::clipboard()->setText(QStringLiteral("34"));
    edit.paste();
    QCOMPARE(edit.text(), QStringLiteral("1234"));
}

void TypingLimitTest::undoBringsBackTheProgramText()
{
    QLineEdit edit;
    limitTyping(&edit, 3);
    edit.setText(QStringLiteral("123456"));
    edit.end(false);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QCOMPARE(edit.text(), QStringLiteral("12345"));
    // Undo lengthens the text from five to six characters with a limit of 3, so it must not be
    // treated like typing.
    edit.undo();
    QCOMPARE(edit.text(), QStringLiteral("123456"));
}

QTEST_MAIN(TypingLimitTest)
#include "tst_typinglimit.moc"
