/*
 * Checks the shared window helpers: error boxes, exception guards for handlers, file filters,
 * window centring, the drawn icons and the font dialog. Message boxes are replaced by a fake that
 * records its calls, so the guard tests can compare what a user would have read without anything
 * opening. A handler's exception passes through guard, becomes a text and reaches that fake with
 * its closing full stop. The dialog is driven through its named child controls and is not run.
 */
#include "common/Error.h"
#include "common/ui/FontColorDialog.h"
#include "common/ui/Pictures.h"
#include "common/ui/Services.h"
#include "common/ui/WindowPlacement.h"
#include "common/ui/testing/FakeServices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QWidget>

using namespace ruvel;
using namespace ruvel::ui;

class UiTest : public QObject
{
    Q_OBJECT

private slots:
    void errorBoxText_data();
    void errorBoxText();
    void guard_showsErrorAndEndsHandler();
    void guard_passesQuietHandlers();
    void guarded_runsMethodInsideGuard();
    void qtFilter();
    void fontColorDialog_givesBackWhatItWasGiven();
    void centreOnScreen_data();
    void centreOnScreen();
    void pictures_data();
    void pictures();
};

// The last character decides whether a full stop is added. The rows put the border between '.'
// (46) and '/' (47): letters, digits and '/' get one, while a blank, '-' and '.' do not. An empty
// message has no last character and stays empty.
void UiTest::errorBoxText_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter gets a full stop") << "Drive C Not Ready"
                                             << "Drive C Not Ready.";
    QTest::newRow("blank at the end stays") << " Can not create x "
                                            << " Can not create x ";
    QTest::newRow("full stop stays single") << "Done."
                                            << "Done.";
    QTest::newRow("code 47 '/' gets one") << "/a/b/"
                                          << "/a/b/.";
    QTest::newRow("code 45 '-' gets none") << "a -"
                                           << "a -";
    QTest::newRow("digit gets one") << "Cannot open file 7"
                                    << "Cannot open file 7.";
    QTest::newRow("empty") << ""
                           << "";
}

void UiTest::errorBoxText()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(ui::errorBoxText(message), shown);
}

// An exception ends the handler at the point of the throw but does not leave guard, so the calls
// can follow one another here. The fake keeps its earlier errors, which is why the later checks
// look at the last one and the final count is six.
void UiTest::guard_showsErrorAndEndsHandler()
{
    testing::FakeMessageBoxes boxes;
    bool after = false;
    guard(boxes, nullptr, [&] {
        throw Error(QStringLiteral("Cannot open file a.gif"));
        after = true; // never reached
    });
    QVERIFY(!after);
    QCOMPARE(boxes.errors(), QStringList{QStringLiteral("Cannot open file a.gif.")});

    guard(boxes, nullptr, [] { toInt(QStringLiteral("x1")); });
    QCOMPARE(boxes.errors().last(), QStringLiteral("'x1' is not a valid integer value."));

    // A standard exception of this kind supplies its own text, which is shown with the full stop
    // added.
    guard(boxes, nullptr, [] { throw std::runtime_error("disk full"); });
    QCOMPARE(boxes.errors().last(), QStringLiteral("disk full."));

    // Exceptions that carry no user message never show a C++ name.
    guard(boxes, nullptr, [] { throw std::bad_alloc(); });
    QCOMPARE(boxes.errors().last(),
             QStringLiteral("There is not enough memory to complete this action."));
    // The text of this exception names a library function, so it is replaced by the same memory
    // message that bad_alloc gets.
    guard(boxes, nullptr, [] { throw std::length_error("basic_string::_M_create"); });
    QCOMPARE(boxes.errors().last(),
             QStringLiteral("There is not enough memory to complete this action."));
    // An int has no message to ask for, so a handler for std::exception alone would let it
    // through.
    guard(boxes, nullptr, [] { throw 42; });
    QCOMPARE(boxes.errors().last(), QStringLiteral("An unexpected error stopped this action."));
    QCOMPARE(boxes.errors().size(), 6);
}

// guarded() turns an object and a member function into a callable that runs inside guard. It is
// tried once as a slot and once by a direct call.
void UiTest::guarded_runsMethodInsideGuard()
{
    // The struct has no Q_OBJECT, so its methods are plain member functions, not declared slots.
    struct Window : QWidget
    {
        int runs = 0;
        void ok() { ++runs; }
        void fails()
        {
            ++runs;
            throw Error(QStringLiteral("Cannot open file b.gif"));
        }
    };
    testing::FakeMessageBoxes boxes;
    Window window;
    QObject sender;
    // The signal carries the new name, but ok() takes no argument, so the connection has to drop
    // it. The sender is also the context object, and it is destroyed before the window, so the
    // connection cannot outlive its target.
    QObject::connect(&sender, &QObject::objectNameChanged, &sender,
                     guarded(boxes, &window, &Window::ok));
    sender.setObjectName(QStringLiteral("a"));
    QCOMPARE(window.runs, 1);
    QVERIFY(boxes.calls.isEmpty());

    auto slot = guarded(boxes, &window, &Window::fails);
    slot();
    QCOMPARE(window.runs, 2);
    QCOMPARE(boxes.errors(), QStringList{QStringLiteral("Cannot open file b.gif.")});
}

void UiTest::guard_passesQuietHandlers()
{
    testing::FakeMessageBoxes boxes;
    int runs = 0;
    guard(boxes, nullptr, [&] { ++runs; });
    QCOMPARE(runs, 1);
    QVERIFY(boxes.calls.isEmpty());
}

// The input is a list of labels and patterns in turn, separated by bars. Each pair becomes one Qt
// entry with a blank before the bracket, and entries are joined by two semicolons. A bar at the
// end must not add an empty entry.
void UiTest::qtFilter()
{
    QCOMPARE(ui::qtFilter(QStringLiteral("GIF Files(*.gif)|*.gif|JPEG Files(*.jpg)|*.jpg")),
             QStringLiteral("GIF Files (*.gif);;JPEG Files (*.jpg)"));
    QCOMPARE(ui::qtFilter(QStringLiteral("Ruvel Image Animation Files(*.RIA)|*.RIA|")),
             QStringLiteral("Ruvel Image Animation Files (*.RIA)"));
}

void UiTest::centreOnScreen_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("odd sizes") << QSize(187, 125);
    QTest::newRow("even sizes") << QSize(356, 240);
    QTest::newRow("larger than the screen") << QSize(5000, 4000);
}

// QRect rounds its centre down to whole pixels, so odd and even sizes are both tried. If the free
// columns were 0 to 799, their centre would be 399; a width of 187 from column 306 and a width of
// 356 from column 222 both give 399. A window larger than the screen keeps its size and extends
// past the edges.
void UiTest::centreOnScreen()
{
    QFETCH(QSize, size);
    QWidget window;
    window.resize(size);
    ui::centreOnScreen(&window);
    // The middle of the free area, not of the whole screen: panels and task bars stay clear.
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(window.geometry().center(), free.center());
    QCOMPARE(window.size(), size);
}

void UiTest::pictures_data()
{
    QTest::addColumn<QIcon>("icon");
    QTest::addColumn<QColor>("colour"); // a colour the picture must show
    QTest::newRow("folder") << pictures::folderIcon() << QColor(236, 190, 70);
    QTest::newRow("new folder") << pictures::newFolderIcon() << QColor(255, 230, 0);
    QTest::newRow("tick") << pictures::tickIcon() << QColor(0, 128, 0);
    QTest::newRow("cross") << pictures::crossIcon() << QColor(200, 0, 0);
}

// One pixel of exactly the expected colour is enough, so blended edges do no harm.
void UiTest::pictures()
{
    QFETCH(QIcon, icon);
    QFETCH(QColor, colour);
    // Sharp at the button size and at double density, and drawn, not an empty square.
    for (const int size : {16, 32}) {
        const QImage image =
            icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
        // QIcon may return a pixmap smaller than requested but does not enlarge one, so an icon
        // that holds only 16 pixels fails here at 32.
        QCOMPARE(image.size(), QSize(size, size));
        bool shown = false;
        for (int y = 0; y < size && !shown; ++y)
            for (int x = 0; x < size && !shown; ++x)
                shown = image.pixelColor(x, y) == colour;
        QVERIFY2(shown, qPrintable(QStringLiteral("%1 px").arg(size)));
    }
}

// The number form of QColor ignores the alpha byte, so 0xFF0000 is opaque red. The first checks
// prove that opening the dialog does not alter the choice handed to it.
void UiTest::fontColorDialog_givesBackWhatItWasGiven()
{
    QFont font(QStringLiteral("DejaVu Serif"), 14);
    font.setBold(true);
    ui::FontColorDialog dialog(nullptr, ui::FontChoice{font, QColor(0xFF0000)});
    const ui::FontChoice choice = dialog.choice();
    QCOMPARE(choice.font.pointSize(), 14);
    QVERIFY(choice.font.bold());
    QVERIFY(!choice.font.italic());
    QCOMPARE(choice.color, QColor(0xFF0000));

    // The controls the form names drive the choice and its sample.
    dialog.findChild<QCheckBox *>(QStringLiteral("italic"))->setChecked(true);
    // Controls are looked up by object name, so those names are part of what the tests rely on. A
    // renamed control gives a null pointer, and the next use of it crashes.
    auto *color = dialog.findChild<QComboBox *>(QStringLiteral("color"));
    color->setCurrentIndex(color->findText(QStringLiteral("Blue")));
    QVERIFY(dialog.choice().font.italic());
    QCOMPARE(dialog.choice().color, QColor(0x0000FF));
    // The sample must have followed the controls by itself, as nothing here asks it to update.
    const auto *sample = dialog.findChild<QLabel *>(QStringLiteral("sample"));
    QVERIFY(sample->font().italic());
    QCOMPARE(sample->palette().color(QPalette::WindowText), QColor(0x0000FF));
}

QTEST_MAIN(UiTest)
#include "tst_ui.moc"
