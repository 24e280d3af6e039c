// Checks the files the build assembles into the medium folder besides the programs and the
// applets: the demo media, the demo pages, the help file and the text files.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QtEndian>

#include <map>

using namespace Qt::StringLiterals;

namespace {

// With the variable unset, the path is relative to the working directory.
QString mediumPath(const QString &name)
{
    return QDir(qEnvironmentVariable("RUVEL_MEDIUM_DIR")).filePath(name);
}

// A file that cannot be opened gives empty bytes, not a failure, so tests that need the file check
// its size or content themselves.
QByteArray readAll(const QString &name)
{
    QFile file(mediumPath(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// The parameters of a page, in the order written.
std::vector<std::pair<QString, QString>> pageParams(const QString &page)
{
    // Matches a whole line in exactly this spacing; a line written any other way is skipped
    // without an error. A line naming Delay1 with the value 300 gives the pair ("Delay1", "300").
    static const QRegularExpression param(u"^<Param name = \"([^\"]*)\" Value = \"([^\"]*)\">$"_s);
    std::vector<std::pair<QString, QString>> params;
    // The pattern's anchors hold for one piece at a time, so the split is what lets each line
    // match by itself.
    for (const QString &line : page.split(u"\r\n"_s)) {
        const auto m = param.match(line);
        if (m.hasMatch())
            params.emplace_back(m.captured(1), m.captured(2));
    }
    return params;
}

// The fields stand in file order, four bytes each, because auHeader fills them by position.
// Reordering them would change what each one holds.
struct AuHeader
{
    quint32 magic, offset, size, encoding, rate, channels;
};

AuHeader auHeader(const QByteArray &bytes)
{
    // Word i starts at byte 4 * i, so the last one covers bytes 20 to 23. The caller must make
    // sure beforehand that at least 24 bytes are there.
    const auto word = [&](int i) { return qFromBigEndian<quint32>(bytes.constData() + 4 * i); };
    return {word(0), word(1), word(2), word(3), word(4), word(5)};
}

// The loudest sample as a 16-bit level, for 8-bit mu-law (encoding 1) or 16-bit linear (3).
int peakLevel(const QByteArray &data, quint32 encoding)
{
    int peak = 0;
    if (encoding == 3) {
        // A last odd byte is ignored: 3 bytes hold one sample. Widening to int before taking the
        // absolute value lets -32768 count as 32768.
        for (qsizetype i = 0; i + 1 < data.size(); i += 2)
            peak = std::max(peak, std::abs(int(qFromBigEndian<qint16>(data.constData() + i))));
        return peak;
    }
    for (char c : data) {
        // Mu-law bytes are stored inverted. After the inversion the low four bits are the mantissa
        // and the next three the exponent; the sign bit is masked away, as only loudness counts.
        // Byte 0x80 becomes 0x7F, so (120 + 132) << 7 less 132 gives 32124, while byte 0xFF
        // becomes 0 and gives silence.
        const int code = ~quint8(c) & 0xFF;
        const int exponent = (code >> 4) & 7;
        const int magnitude = ((((code & 0x0F) << 3) + 0x84) << exponent) - 0x84;
        peak = std::max(peak, magnitude);
    }
    return peak;
}

} // namespace

// Qt Test runs the private slots as tests, except that a slot ending in _data fills the table of
// rows for the test it is named after.
class TestContent : public QObject
{
    Q_OBJECT

private slots:
    void demoImagesAreFramesOfOneAnimation();
    void demoSoundsAreShortDistinctAuFiles();
    void demoPages_data();
    void demoPages();
    void demoPagesReferOnlyToInstalledMedia();
    void textFilesHaveCrLfLines_data();
    void textFilesHaveCrLfLines();
    void helpLinksReachTheirTargets();
};

void TestContent::demoImagesAreFramesOfOneAnimation()
{
    std::vector<QImage> frames;
    for (int n = 1; n <= 10; ++n) {
        const QString name = u"Image%1.gif"_s.arg(n);
        QImageReader reader(mediumPath(name));
        QCOMPARE(reader.format(), QByteArray("gif"));
        QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(name + u": "_s + reader.errorString()));
        // One common format makes the comparison below go by pixel colours, so two equal pictures
        // are found equal even if their palettes are ordered differently.
        frames.push_back(image.convertToFormat(QImage::Format_RGB32));
    }
    // Comparing each frame only with those before it covers every pair once, 45 pairs for ten
    // frames.
    for (size_t i = 0; i < frames.size(); ++i) {
        QCOMPARE(frames[i].size(), frames[0].size());
        QVERIFY(frames[i].width() <= 100 && frames[i].height() <= 100);
        // Each frame shows its own moment of the animation.
        for (size_t j = 0; j < i; ++j)
            QVERIFY2(frames[i] != frames[j],
                     qPrintable(u"frames %1 and %2 are equal"_s.arg(i + 1).arg(j + 1)));
    }
}

void TestContent::demoSoundsAreShortDistinctAuFiles()
{
    // Holds sample data without headers, so two files with the same sound are caught even if their
    // annotations differ.
    QSet<QByteArray> seen;
    for (int n = 1; n <= 10; ++n) {
        const QString name = u"Sound%1.au"_s.arg(n);
        const QByteArray bytes = readAll(name);
        // The standard header: six words, then an annotation of at least four bytes ending in
        // NUL; a header of 24 bytes makes sox and other readers warn.
        QVERIFY2(bytes.size() > 28, qPrintable(name));
        const AuHeader h = auHeader(bytes);
        QCOMPARE(h.magic, 0x2e736e64u);
        QCOMPARE(h.offset, 28u);
        // The stated size must match the file exactly: a file of 2828 bytes has to say 2800.
        QCOMPARE(qint64(h.size), qint64(bytes.size()) - 28);
        QCOMPARE(bytes.at(27), '\0');
        QVERIFY2(h.encoding == 1 || h.encoding == 3, qPrintable(name));
        QCOMPARE(h.rate, 8000u);
        QCOMPARE(h.channels, 1u);

        const QByteArray data = bytes.mid(28);
        const int bytesPerSample = h.encoding == 1 ? 1 : 2;
        // At 8000 samples a second the allowed range is 1600 to 4000 bytes of mu-law, or 3200 to
        // 8000 bytes of 16-bit samples. A mu-law sound of 2800 bytes lasts 0.35 s.
        const double seconds = double(data.size()) / bytesPerSample / h.rate;
        QVERIFY2(seconds >= 0.2 && seconds <= 0.5,
                 qPrintable(u"%1 lasts %2 s"_s.arg(name).arg(seconds)));
        // Both encodings are measured on the same 16-bit scale, so one threshold serves for both,
        // at about an eighth of full scale.
        QVERIFY2(peakLevel(data, h.encoding) > 4000, qPrintable(name + u" is nearly silent"_s));
        QVERIFY2(!seen.contains(data), qPrintable(name + u" repeats an earlier sound"_s));
        seen.insert(data);
    }
}

void TestContent::demoPages_data()
{
    // demoPages fetches these columns by name and type, so a change here must be made there too.
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("appletLine");
    QTest::addColumn<QStringList>("expected"); // name=value pairs that must be there
    QTest::addColumn<QStringList>("absent");   // names that must not be there

    // The lists need not be complete: a parameter in neither of them is not reported. The absent
    // Image11 shows that the page stops at its tenth frame.
    QTest::newRow("image") << u"RImageAnim.Html"_s
                           << u"<applet code=RImageAnim.class id=RImageAnim"_s
                           << QStringList{u"ADuration=CONTINUOUS"_s,
                                          u"TotalImages=10"_s,
                                          u"Image1=Image\\Image1.gif"_s,
                                          u"Image10=Image\\Image10.gif"_s,
                                          u"Sound1=Sound\\Sound1.au"_s,
                                          u"Sound10=Sound\\Sound10.au"_s,
                                          u"Delay1=300"_s,
                                          u"XPos10=154"_s,
                                          u"Link=https://en.wikipedia.org/wiki/Animation"_s}
                           << QStringList{u"Image11"_s, u"Music"_s};
    QTest::newRow("text 1")
        << u"RTextAnim1.Html"_s << u"<applet code=RTextAnim.class id=RTextAnim"_s
        << QStringList{u"Text=Welcome to Ruvel!"_s, u"FontName=Serif"_s, u"FontStyle=1"_s,
                       u"FontColorModel=1"_s,       u"ETH=1"_s,          u"ETV=1"_s,
                       u"ADuration=CONTINUOUS"_s}
        << QStringList{u"Music"_s, u"FontColor"_s};
    // Names are compared whole, so ADuration can be required absent while ADurationT is required
    // present.
    QTest::newRow("text 2") << u"RTextAnim2.Html"_s
                            << u"<applet code=RTextAnim.class id=RTextAnim"_s
                            << QStringList{u"FontStyle=2"_s, u"FontColorModel=2"_s,
                                           u"ADurationT=5"_s, u"ETH=1"_s}
                            << QStringList{u"Music"_s, u"ETV"_s, u"ADuration"_s};
    // The spaces in the ABackColor value belong to it: the page must hold all six characters, five
    // spaces and a zero.
    QTest::newRow("text 3") << u"RTextAnim3.Html"_s
                            << u"<applet code=RTextAnim.class id=RTextAnim"_s
                            << QStringList{u"FontStyle=0"_s, u"FontColorModel=3"_s,
                                           u"ADurationS=30"_s, u"ETV=1"_s, u"ABackColor=     0"_s}
                            << QStringList{u"Music"_s, u"ETH"_s};
}

// Checks one page per row, first its frame, then its parameters, then the web page beside it. The
// web page's name is found by dropping the five characters of ".Html", so RImageAnim.Html goes
// with RImageAnim-web.html.
void TestContent::demoPages()
{
    QFETCH(QString, page);
    QFETCH(QString, appletLine);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, absent);

    // Latin-1 turns each byte into one character and back again, so the bytes compared with the
    // web page further down are those of the file.
    const QString text = QString::fromLatin1(readAll(page));
    QVERIFY2(!text.isEmpty(), qPrintable(page + u" is missing"_s));
    QVERIFY(text.startsWith(u"<html>\r\n"_s));
    QVERIFY(text.endsWith(u"</applet>\r\n</body>\r\n</html>\r\n"_s));
    QVERIFY(text.contains(u"\r\n"_s + appletLine + u"\r\n"_s));

    std::map<QString, QString> params;
    // emplace reports false for a name already in the map, so a parameter written twice fails here
    // instead of losing its second value unnoticed.
    for (const auto &[name, value] : pageParams(text))
        QVERIFY2(params.emplace(name, value).second, qPrintable(u"two "_s + name));
    for (const QString &pair : expected) {
        // Only the first equals sign divides a pair; the value is all that follows it, later
        // equals signs included.
        const QString name = pair.section(u'=', 0, 0);
        QVERIFY2(params.count(name), qPrintable(page + u" lacks "_s + name));
        QCOMPARE(params[name], pair.section(u'=', 1));
    }
    for (const QString &name : absent)
        QVERIFY2(!params.count(name), qPrintable(page + u" has "_s + name));

    // Its web page beside it: an HTML5 document around the very same applet element, in ASCII.
    const QByteArray web = readAll(page.chopped(5) + u"-web.html"_s);
    QVERIFY2(web.startsWith("<!DOCTYPE html>\r\n<html lang=\"en\">\r\n"), qPrintable(page));
    QVERIFY(web.contains("<script src=\"ruvel-player.js\" defer></script>\r\n"));
    const QByteArray bytes = text.toLatin1();
    const qsizetype from = bytes.indexOf("<applet ");
    // The closing applet tag and its CR LF are 9 + 2 = 11 bytes, so the slice ends just after that
    // line. The check of the page's ending above makes sure the tag is there.
    const qsizetype to = bytes.indexOf("</applet>\r\n") + 11;
    QVERIFY(web.contains("\r\n<body>\r\n" + bytes.mid(from, to - from) + "</body>\r\n</html>\r\n"));
    // Plain char may be signed, and then a byte such as 0x80 would be -128 and pass the test; the
    // cast prevents that.
    for (const char c : web + bytes)
        QVERIFY2(uchar(c) < 128, qPrintable(page + u" holds a byte above 127"_s));
}

// The installer copies the pages into Demo/ with Image1.gif .. Image10.gif in Demo/Image and
// Sound1.au .. Sound10.au in Demo/Sound, and nothing else: a page that names any other file
// cannot play there.
void TestContent::demoPagesReferOnlyToInstalledMedia()
{
    // Captures the folder with the stem, the number and the extension. It would still let a Sound
    // name with .gif through; the check that the file exists stops that.
    static const QRegularExpression installed(
        u"^(Image\\\\Image|Sound\\\\Sound)([1-9]|10)\\.(gif|au)$"_s);
    for (const QString &page :
         {u"RImageAnim.Html"_s, u"RTextAnim1.Html"_s, u"RTextAnim2.Html"_s, u"RTextAnim3.Html"_s}) {
        const QString text = QString::fromLatin1(readAll(page));
        QVERIFY2(!text.contains(u"background="_s), qPrintable(page));
        int images = 0;
        // Stays -1 when the page has no TotalImages, which no count of images can equal, so an
        // image page without it fails.
        int total = -1;
        for (const auto &[name, value] : pageParams(text)) {
            if (name == u"TotalImages"_s)
                total = value.toInt();
            const bool media =
                QRegularExpression(u"^(Image|Sound)\\d+$"_s).match(name).hasMatch() ||
                name == u"Music"_s;
            if (!media)
                continue;
            const auto m = installed.match(value);
            QVERIFY2(m.hasMatch(), qPrintable(page + u": "_s + name + u" = "_s + value));
            // The file's number must be the parameter's own: Image3 may name Image\Image3.gif but
            // not Image\Image4.gif.
            QVERIFY2(value.endsWith(name + u'.' + m.captured(3)),
                     qPrintable(page + u": "_s + name + u" refers to "_s + value));
            // The medium folder holds the media side by side, without the Image and Sound folders,
            // so the part before the backslash is dropped.
            QVERIFY(QFile::exists(mediumPath(value.section(u'\\', 1))));
            images += name.startsWith(u"Image"_s);
        }
        if (page.startsWith(u"RImageAnim"_s))
            QCOMPARE(images, total);
    }
}

void TestContent::textFilesHaveCrLfLines_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("help") << u"Ruvel.hlp"_s;
    QTest::newRow("read me") << u"ReadMe.txt"_s;
    QTest::newRow("order") << u"Order.txt"_s;
}

void TestContent::textFilesHaveCrLfLines()
{
    QFETCH(QString, name);
    const QByteArray bytes = readAll(name);
    QVERIFY2(bytes.size() > 200, qPrintable(name + u" is missing or nearly empty"_s));
    QVERIFY(bytes.endsWith("\r\n"));
    // Equal counts in both directions rule out a lone LF or CR. Text such as "a\r\nb\n" has two
    // LFs but one CR LF pair, and fails.
    QCOMPARE(bytes.count("\n"), bytes.count("\r\n"));
    QCOMPARE(bytes.count("\r"), bytes.count("\r\n"));
    // This bars the character altogether, so these texts cannot hold an e-mail address either.
    QVERIFY2(!bytes.contains('@'), "a configure variable was left unreplaced");
}

// The help window follows the contents list's links inside the file: each must have a target.
void TestContent::helpLinksReachTheirTargets()
{
    const QString html = QString::fromUtf8(readAll(u"Ruvel.hlp"_s));
    QVERIFY(html.contains(u"<html"_s));
    QSet<QString> targets;
    // All targets are gathered before any link is checked, since a link in the contents list
    // stands ahead of the place it leads to.
    static const QRegularExpression target(u"<a\\s+name=\"([^\"]+)\""_s);
    for (auto it = target.globalMatch(html); it.hasNext();)
        targets.insert(it.next().captured(1));
    static const QRegularExpression link(u"href=\"#([^\"]+)\""_s);
    int links = 0;
    for (auto it = link.globalMatch(html); it.hasNext(); ++links) {
        const QString name = it.next().captured(1);
        QVERIFY2(targets.contains(name), qPrintable(u"no target for #"_s + name));
    }
    // Without a minimum, a file in which the link pattern matched nothing would pass the loop
    // above.
    QVERIFY(links >= 10);
    QVERIFY2(!html.contains(u"<script"_s, Qt::CaseInsensitive), "the help window runs no scripts");
}

// Runs without a GUI application, which is enough for QImage and QImageReader, so the test needs
// no display.
QTEST_GUILESS_MAIN(TestContent)
#include "tst_content.moc"
