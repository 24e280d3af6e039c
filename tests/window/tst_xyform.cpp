/*
 * Opens TXYForm pickers, plays mouse input into them and checks the picture they paint and the
 * texts their labels show. A picker comes from the static XYBtnClick, which takes the applet size
 * and the mark's position as text; its controls are then found by object name and its pixels
 * compared with opaque red and white. The picker is a child of the editor widget passed in, so a
 * test either deletes it early through a unique_ptr, lets a local editor delete it, or lets its
 * close button discard it.
 */
#include "common/Error.h"
#include "common/ui/testing/FakeServices.h"
#include "editor/window/TXYForm.h"
#include "editor/window/XYImage.h"
#include "tests/support/Controls.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

using namespace ruvel;

namespace {

// qRgb sets alpha to 255, so these compare equal to what QImage::pixel returns for fully opaque
// pixels.
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kWhite = qRgb(255, 255, 255);

// The smallest rectangle holding every pixel that is not white; null when all are white.
QRect drawnArea(const QImage &picture)
{
    // A default QRect is null, and uniting a null rectangle with another gives the other, so the
    // first drawn pixel sets the area. Drawn pixels at (9, 9) and (11, 10) alone give a result 3
    // wide and 2 high.
    QRect area;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != kWhite)
                area |= QRect(x, y, 1, 1);
    return area;
}

// The picker's controls, found by name; `picker` is any kind of pointer to it.
template <typename Picker> XYImage *image(const Picker &picker)
{
    // `&*` turns a raw pointer, a unique_ptr or a QPointer into a plain pointer, so the picker
    // must still exist here.
    return control<XYImage>(&*picker, "Image1");
}

template <typename Picker> QString shown(const Picker &picker, const char *label)
{
    return control<QLabel>(&*picker, label)->text();
}

template <typename Picker> QPushButton *button(const Picker &picker, const char *name)
{
    return control<QPushButton>(&*picker, name);
}

} // namespace

// Qt Test runs the private slots on one object, so editor_ and boxes_ carry over from test to
// test. A slot with a `_data` twin runs once for each row of that twin.
class XYFormTest : public QObject
{
    Q_OBJECT

private slots:
    void opening_data();
    void opening();
    void pressAndRelease_drawsRedLineOnePastRelease();
    void click_leavesSpotWithAnyButton();
    void pointerMove_showsPositionWithoutDrawing();
    void refresh_clearsMarkAndLines();
    void everyClick_opensANewPicker();
    void badNumber_data();
    void badNumber();
    void close_hidesAndDiscardsThePicker();

private:
    QWidget editor_; // stands in for the editor window that owns the pickers
    ui::testing::FakeMessageBoxes boxes_;
};

void XYFormTest::opening_data()
{
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<QSize>("surface");
    QTest::addColumn<QRect>("mark"); // where red pixels are; null for none on the surface

    // The mark reaches one pixel left, right and above its position: (10, 10) covers x 9 to 11 and
    // y 9 to 10. QRect built from two corners includes both of them.
    QTest::newRow("defaults") << "150"
                              << "100"
                              << "10"
                              << "10" << QSize(150, 100) << QRect(QPoint(9, 9), QPoint(11, 10));
    // The same shape around (0, 0) would start at (-1, -1); the surface cuts it down to x 0 to 1
    // in row 0.
    QTest::newRow("at the origin") << "150"
                                   << "100"
                                   << "0"
                                   << "0" << QSize(150, 100) << QRect(QPoint(0, 0), QPoint(1, 0));
    // The leading blank and the plus sign must not stop the conversion, 80 by 60 here, yet the
    // labels have to repeat the texts unchanged.
    QTest::newRow("texts with blanks shown as typed")
        << " 80"
        << "+60"
        << " 5"
        << "7" << QSize(80, 60) << QRect(QPoint(4, 6), QPoint(6, 7));
    // x is 200 on a surface 150 wide, so nothing is painted, but the picker opens all the same.
    QTest::newRow("mark outside the applet") << "150"
                                             << "100"
                                             << "200"
                                             << "10" << QSize(150, 100) << QRect();
    // A width of 0 gives a null picture, whose size is 0 by 0 and not 0 by 100.
    QTest::newRow("no area") << "0"
                             << "100"
                             << "10"
                             << "10" << QSize(0, 0) << QRect();
}

void XYFormTest::opening()
{
    QFETCH(QString, width);
    QFETCH(QString, height);
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(QSize, surface);
    QFETCH(QRect, mark);

    // Deleting the picker takes it out of the editor's children, so editor_ does not delete it a
    // second time.
    std::unique_ptr<TXYForm> picker(TXYForm::XYBtnClick(&editor_, boxes_, width, height, x, y));
    QVERIFY(picker->isVisible());
    QVERIFY(!picker->isModal());
    QCOMPARE(picker->windowTitle(), QStringLiteral("XY Coordinates"));
    QVERIFY(picker->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(shown(picker, "CWidth"), width);
    QCOMPARE(shown(picker, "CHeight"), height);
    QCOMPARE(shown(picker, "XPos"), QStringLiteral("000"));
    QCOMPARE(shown(picker, "YPos"), QStringLiteral("000"));

    const QImage &picture = image(picker)->picture();
    QCOMPARE(picture.size(), surface);
    QCOMPARE(image(picker)->size(), surface);
    QCOMPARE(drawnArea(picture), mark);
    // Pixels may be read only inside the picture, which rules out the rows whose mark lies off the
    // surface.
    if (!mark.isNull()) {
        QCOMPARE(picture.pixel(toInt(x), toInt(y)), kRed);
        QCOMPARE(picture.pixel(mark.topLeft()), kRed);
    }
    // The anchor starts at the typed position even when that is off the surface, such as (200,
    // 10).
    QCOMPARE(picker->AnchorPoint, QPoint(toInt(x), toInt(y)));
}

void XYFormTest::pressAndRelease_drawsRedLineOnePastRelease()
{
    std::unique_ptr<TXYForm> picker(
        TXYForm::XYBtnClick(&editor_, boxes_, "150", "100", "10", "10"));
    // The press alone moves the anchor from the typed (10, 10) to the pointer; the release then
    // draws from there.
    QTest::mousePress(image(picker), Qt::LeftButton, {}, QPoint(20, 30));
    QCOMPARE(picker->AnchorPoint, QPoint(20, 30));
    QTest::mouseRelease(image(picker), Qt::LeftButton, {}, QPoint(60, 30));

    const QImage &picture = image(picker)->picture();
    // The release is at x 60, and the line runs one pixel further, hence 61.
    for (int x = 20; x <= 61; ++x)
        QCOMPARE(picture.pixel(x, 30), kRed);
    // Two pixels wide: one more row beside row 30, nothing further out.
    QVERIFY(picture.pixel(40, 29) == kRed || picture.pixel(40, 31) == kRed);
    QCOMPARE(picture.pixel(40, 28), kWhite);
    QCOMPARE(picture.pixel(40, 32), kWhite);
    // Columns 17 and 63 are clear of both ends; 18, 19 and 62 are left unchecked, since the pen's
    // width may reach them.
    QCOMPARE(picture.pixel(63, 30), kWhite);
    QCOMPARE(picture.pixel(17, 30), kWhite);
    // The frame's mark stays beside the line.
    QCOMPARE(picture.pixel(10, 10), kRed);
}

void XYFormTest::click_leavesSpotWithAnyButton()
{
    // A mark at (200, 200) falls outside, so the picture starts all white and drawnArea later
    // measures the spot alone.
    std::unique_ptr<TXYForm> picker(
        TXYForm::XYBtnClick(&editor_, boxes_, "150", "100", "200", "200"));
    QVERIFY(drawnArea(image(picker)->picture()).isNull());
    // Press and release share one point, so the line goes from (70, 50) to (71, 50). The right
    // button and Shift must make no difference.
    QTest::mouseClick(image(picker), Qt::RightButton, Qt::ShiftModifier, QPoint(70, 50));
    const QRect spot = drawnArea(image(picker)->picture());
    QVERIFY(spot.contains(QPoint(70, 50)));
    QVERIFY(spot.contains(QPoint(71, 50)));
    QVERIFY2(spot.width() <= 4 && spot.height() <= 3, "a spot about two pixels across");
}

void XYFormTest::pointerMove_showsPositionWithoutDrawing()
{
    std::unique_ptr<TXYForm> picker(
        TXYForm::XYBtnClick(&editor_, boxes_, "150", "100", "10", "10"));
    const QRect before = drawnArea(image(picker)->picture());
    QTest::mouseMove(image(picker), QPoint(33, 44));
    // The move may be handled late, so this check retries while events run. YPos is then compared
    // at once, which needs both labels to be set in the same step.
    QTRY_COMPARE(shown(picker, "XPos"), QStringLiteral("33"));
    QCOMPARE(shown(picker, "YPos"), QStringLiteral("44"));
    QTest::mouseMove(image(picker), QPoint(7, 20));
    // The position is not padded: "7" follows, although the labels open with "000".
    QTRY_COMPARE(shown(picker, "XPos"), QStringLiteral("7"));
    QCOMPARE(shown(picker, "YPos"), QStringLiteral("20"));
    QCOMPARE(drawnArea(image(picker)->picture()), before);
    // The applet size labels keep the typed texts.
    QCOMPARE(shown(picker, "CWidth"), QStringLiteral("150"));
}

void XYFormTest::refresh_clearsMarkAndLines()
{
    std::unique_ptr<TXYForm> picker(
        TXYForm::XYBtnClick(&editor_, boxes_, "150", "100", "10", "10"));
    QTest::mousePress(image(picker), Qt::LeftButton, {}, QPoint(20, 30));
    QTest::mouseRelease(image(picker), Qt::LeftButton, {}, QPoint(90, 80));
    // Without something drawn first, the check after the refresh would prove nothing.
    QVERIFY(!drawnArea(image(picker)->picture()).isNull());

    QCOMPARE(button(picker, "RefreshBtn")->text(), QStringLiteral("&Refresh"));
    QTest::mouseClick(button(picker, "RefreshBtn"), Qt::LeftButton);
    QCOMPARE(drawnArea(image(picker)->picture()), QRect());
    // A null picture would have no drawn area either; the size shows that the surface was
    // repainted and not dropped.
    QCOMPARE(image(picker)->picture().size(), QSize(150, 100));
}

void XYFormTest::everyClick_opensANewPicker()
{
    // A local editor keeps the count below to this test's pickers and deletes both of them at the
    // end.
    QWidget editor;
    TXYForm *first = TXYForm::XYBtnClick(&editor, boxes_, "150", "100", "10", "10");
    TXYForm *second = TXYForm::XYBtnClick(&editor, boxes_, "300", "200", "50", "60");
    QVERIFY(first != second);
    QCOMPARE(editor.findChildren<TXYForm *>().size(), 2);
    QVERIFY(first->isVisible() && second->isVisible());
    // Each keeps its own applet size and mark.
    QCOMPARE(image(first)->picture().size(), QSize(150, 100));
    QCOMPARE(image(second)->picture().size(), QSize(300, 200));
    QCOMPARE(image(second)->picture().pixel(50, 60), kRed);
    // (10, 10) is the first picker's mark and must not show up in the second.
    QCOMPARE(image(second)->picture().pixel(10, 10), kWhite);
}

void XYFormTest::badNumber_data()
{
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<QString>("offending");
    QTest::addColumn<QSize>("surface"); // what the steps before the failure made

    QTest::newRow("width") << "15x"
                           << "100"
                           << "10"
                           << "10"
                           << "15x" << QSize(0, 0);
    // The width converts, but the surface stays empty: both sizes must be read before the picture
    // is made.
    QTest::newRow("height empty") << "150"
                                  << ""
                                  << "10"
                                  << "10"
                                  << "" << QSize(0, 0);
    QTest::newRow("x") << "150"
                       << "100"
                       << "a"
                       << "10"
                       << "a" << QSize(150, 100);
    // With both positions bad, the message names "b", so y is converted before x.
    QTest::newRow("y before x") << "150"
                                << "100"
                                << "a"
                                << "b"
                                << "b" << QSize(150, 100);
}

void XYFormTest::badNumber()
{
    QFETCH(QString, width);
    QFETCH(QString, height);
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(QString, offending);
    QFETCH(QSize, surface);

    // A call that throws returns no pointer, so the picker is looked up as the single child of a
    // fresh editor.
    QWidget editor;
    QString message;
    try {
        TXYForm::XYBtnClick(&editor, boxes_, width, height, x, y);
    } catch (const Error &error) {
        message = error.message();
    }
    QCOMPARE(message, conversionErrorMessage(offending));

    const QList<TXYForm *> pickers = editor.findChildren<TXYForm *>();
    QCOMPARE(pickers.size(), 1);
    TXYForm *picker = pickers.first();
    // The window is shown and its size labels are filled even though a number was refused.
    QVERIFY(picker->isVisible());
    QCOMPARE(shown(picker, "CWidth"), width);
    QCOMPARE(shown(picker, "CHeight"), height);
    QCOMPARE(image(picker)->picture().size(), surface);
    QCOMPARE(drawnArea(image(picker)->picture()), QRect());
}

void XYFormTest::close_hidesAndDiscardsThePicker()
{
    // QPointer turns null when the picker is deleted. A unique_ptr would delete it a second time,
    // as closing already discards it.
    QPointer<TXYForm> picker = TXYForm::XYBtnClick(&editor_, boxes_, "150", "100", "10", "10");
    QCOMPARE(button(picker, "CloseBtn")->text(), QStringLiteral("&Close"));
    QTest::mouseClick(button(picker, "CloseBtn"), Qt::LeftButton);
    QVERIFY(!picker || !picker->isVisible());
    // The deletion may wait for the event loop, which this macro keeps running while it retries.
    QTRY_VERIFY(picker.isNull());
}

QTEST_MAIN(XYFormTest)
#include "tst_xyform.moc"
