// Builds the pages of the demonstration folder with Ruvel's own page build.
//
// Usage: make_demo_pages <media directory> <output directory> <document.demo>...
//
// Each document (format: content/demo/README.md) is built in a temporary workspace, exactly as
// a preview in the editor builds it, and its page is written to the output directory under the
// document's name with ".Html": RImageAnim.demo gives RImageAnim.Html. The media directory
// holds the demonstration images and sounds under the names the installer gives them.

#include "common/Error.h"
#include "common/platform/Platform.h"
#include "editor/document/Document.h"
#include "editor/page/AppletPage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <functional>
#include <map>

namespace ruvel {
namespace {

// Where a document's problem was found, for messages the author can act on.
struct Place
{
    QString file;
    int line = 0;
    // Marked noreturn because callers go on after a failed check as if the value were good, with
    // no return or else of their own.
    [[noreturn]] void fail(const QString &why) const
    {
        // Gives the usual file:line: reason form, such as "RImageAnim.demo:7: expected Key =
        // Value".
        throw Error(QStringLiteral("%1:%2: %3").arg(file).arg(line).arg(why));
    }
};

ColorValue colourValue(const Place &at, const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^#([0-9A-Fa-f]{2})([0-9A-Fa-f]{2})"
                                                        "([0-9A-Fa-f]{2})$"));
    const auto m = form.match(text);
    if (!m.hasMatch())
        at.fail(QStringLiteral("a colour is written #RRGGBB, not \"%1\"").arg(text));
    const auto part = [&](int i) { return m.captured(i).toUInt(nullptr, 16); };
    // Red is the lowest byte and blue the highest, the reverse of the written order: #FF8000 gives
    // 255 + 256 * 128 + 0 = 33023.
    return part(1) + 256 * part(2) + 65536 * part(3);
}

bool flag(const Place &at, const QString &text)
{
    if (text != QStringLiteral("0") && text != QStringLiteral("1"))
        at.fail(QStringLiteral("a check box is 1 or 0, not \"%1\"").arg(text));
    return text == QStringLiteral("1");
}

void setDuration(const Place &at, DocumentValues &v, const QString &text)
{
    // Runs of spaces count as one, so "repeat   5" is still two words. The number is stored as
    // text and not checked here.
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() == 1 && words[0] == QStringLiteral("continuous")) {
        v.duration = DurationChoice::Continuous;
    } else if (words.size() == 2 && words[0] == QStringLiteral("repeat")) {
        v.duration = DurationChoice::Repeat;
        v.repeatTime = words[1];
    } else if (words.size() == 2 && words[0] == QStringLiteral("stop")) {
        v.duration = DurationChoice::Stop;
        v.stopTime = words[1];
    } else {
        at.fail(QStringLiteral("the duration is \"continuous\", \"repeat N\" or \"stop N\""));
    }
}

using Setter = std::function<void(const Place &, DocumentValues &, const QString &)>;

// Makes a setter for a field that takes its text as written. The member pointer is captured by
// value, so the setter can outlive this call in the table.
Setter text(QString DocumentValues::*field)
{
    return [field](const Place &, DocumentValues &v, const QString &t) { v.*field = t; };
}

const std::map<QString, Setter> &documentKeys()
{
    // Built once, on the first call. readDocument looks up every document-wide key here, so a new
    // field needs only a new entry; names must match in case too.
    static const std::map<QString, Setter> keys = {
        {QStringLiteral("AppletWidth"), text(&DocumentValues::appletWidth)},
        {QStringLiteral("AppletHeight"), text(&DocumentValues::appletHeight)},
        {QStringLiteral("HSpacing"), text(&DocumentValues::hSpacing)},
        {QStringLiteral("VSpacing"), text(&DocumentValues::vSpacing)},
        {QStringLiteral("Alignment"),
         [](const Place &, DocumentValues &v, const QString &t) {
             v.alignment = t;
             v.alignmentIndex = int(defaults::AlignmentEntries.indexOf(t));
         }},
        {QStringLiteral("AppletBackColor"),
         [](const Place &at, DocumentValues &v, const QString &t) {
             // The number and the text derived from it are set together, so that the two always
             // describe the same colour.
             v.appletBackColor = colourValue(at, t);
             v.appletColorText = appletColorText(v.appletBackColor);
         }},
        {QStringLiteral("PageBackColor"),
         [](const Place &at, DocumentValues &v, const QString &t) {
             v.pageBackColor = colourValue(at, t);
             v.pageColorText = pageColorText(v.pageBackColor);
         }},
        {QStringLiteral("Duration"), setDuration},
        {QStringLiteral("URL"), text(&DocumentValues::url)},
        {QStringLiteral("Text"), text(&DocumentValues::text)},
        {QStringLiteral("FontName"), text(&DocumentValues::fontName)},
        {QStringLiteral("FontSize"),
         [](const Place &at, DocumentValues &v, const QString &t) {
             bool ok = false;
             // toInt refuses trailing characters, so "12pt" fails like an empty value does; zero
             // and negative sizes are caught by the second half of the check.
             v.fontSize = t.toInt(&ok);
             if (!ok || v.fontSize <= 0)
                 at.fail(QStringLiteral("the font size is a number of points"));
         }},
        {QStringLiteral("FontColor"), [](const Place &at, DocumentValues &v,
                                         const QString &t) { v.fontColor = colourValue(at, t); }},
        {QStringLiteral("FontStyle"), text(&DocumentValues::fontStyle)},
        {QStringLiteral("MultiColor"), text(&DocumentValues::multiColor)},
        {QStringLiteral("CharWidth"), text(&DocumentValues::charWidth)},
        {QStringLiteral("TextDelay"), text(&DocumentValues::textDelay)},
        {QStringLiteral("ETH"),
         [](const Place &at, DocumentValues &v, const QString &t) { v.eth = flag(at, t); }},
        {QStringLiteral("ETV"),
         [](const Place &at, DocumentValues &v, const QString &t) { v.etv = flag(at, t); }},
    };
    return keys;
}

// Plain member pointers are enough here, because every frame field is text stored without
// conversion or checks.
const std::map<QString, QString FrameTexts::*> &frameKeys()
{
    static const std::map<QString, QString FrameTexts::*> keys = {
        {QStringLiteral("Image"), &FrameTexts::image},
        {QStringLiteral("Sound"), &FrameTexts::sound},
        {QStringLiteral("Delay"), &FrameTexts::delay},
        {QStringLiteral("X"), &FrameTexts::x},
        {QStringLiteral("Y"), &FrameTexts::y},
    };
    return keys;
}

// Reads a demo document. Frame fields start at the editor's defaults for a new frame; the
// image and sound names are kept as written and resolved against the media directory later.
DocumentValues readDocument(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw Error(QStringLiteral("Cannot open file %1").arg(path));
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);

    DocumentValues v;
    Place at{path, 0};
    bool inFrame = false;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        // Counted before any check and for skipped lines too, so the number in a message is the
        // one an editor shows, starting from 1.
        ++at.line;
        // Only a # at the start of a line makes a comment; a colour such as #FF8000 after the
        // equals sign is untouched.
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line == QStringLiteral("[Frame]")) {
            // The kind is still None until its line is read, so a [Frame] placed ahead of Kind is
            // refused here as well.
            if (v.kind != AnimationKind::Image)
                at.fail(QStringLiteral("only an image animation has frames"));
            v.frames.push_back({QString(), QString(), defaults::NewFrameDelay, defaults::NewFrameX,
                                defaults::NewFrameY});
            // Nothing sets this back, so document-wide fields must all stand before the first
            // [Frame]; after it, a key such as FontName is refused as an unknown frame field.
            inFrame = true;
            continue;
        }
        // Splits at the first equals sign, so a URL with a query keeps its own.
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0)
            at.fail(QStringLiteral("expected Key = Value"));
        const QString key = line.left(eq).trimmed();
        QString value = line.mid(eq + 1).trimmed();
        // Quotes let a value keep spaces at its ends, which the trimming above would remove. The
        // size check is for a lone quote character, which both starts and ends with a quote.
        if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) &&
            value.endsWith(QLatin1Char('"')))
            value = value.mid(1, value.size() - 2);

        // Handled ahead of the frame fields, so a second Kind gets its own message even inside a
        // frame.
        if (key == QStringLiteral("Kind")) {
            if (v.kind != AnimationKind::None)
                at.fail(QStringLiteral("the kind is given once"));
            if (value == QStringLiteral("image"))
                v.kind = AnimationKind::Image;
            else if (value == QStringLiteral("text"))
                v.kind = AnimationKind::Text;
            else
                at.fail(QStringLiteral("the kind is \"image\" or \"text\""));
            continue;
        }
        if (v.kind == AnimationKind::None)
            at.fail(QStringLiteral("the document starts with its Kind"));
        if (inFrame) {
            const auto it = frameKeys().find(key);
            if (it == frameKeys().end())
                at.fail(QStringLiteral("a frame has no field \"%1\"").arg(key));
            v.frames.back().*(it->second) = value;
            continue;
        }
        // Refused by name before the lookup, to give the reason instead of "unknown field". A
        // frame's Sound never gets here, as frame fields are dealt with above.
        if (key == QStringLiteral("PageBackImage") || key == QStringLiteral("Sound"))
            at.fail(QStringLiteral("\"%1\" would need a file the installer does not copy into "
                                   "the demonstration folder")
                        .arg(key));
        const auto it = documentKeys().find(key);
        if (it == documentKeys().end())
            at.fail(QStringLiteral("unknown field \"%1\"").arg(key));
        it->second(at, v, value);
    }
    // Only a document of blank lines and comments gets this far without a kind, since any other
    // line before Kind has already failed. There is no line to point to, so the message names just
    // the file.
    if (v.kind == AnimationKind::None)
        throw Error(QStringLiteral("%1: the document has no Kind").arg(path));
    if (v.kind == AnimationKind::Image && v.frames.size() < 2)
        throw Error(QStringLiteral("%1: an image animation needs at least 2 frames").arg(path));
    if (v.frames.size() > size_t(kMaxFrames))
        throw Error(QStringLiteral("%1: more than %2 frames").arg(path).arg(kMaxFrames));
    return v;
}

// The installed demonstration folder holds Image1.gif .. and Sound1.au .. as they are, so a
// page only plays there when frame n uses the files that its staged names n refer to.
void resolveFrameMedia(const QString &document, DocumentValues &v, const QDir &media)
{
    for (size_t i = 0; i < v.frames.size(); ++i) {
        FrameTexts &frame = v.frames[i];
        const QString n = QString::number(i + 1);
        const auto resolve = [&](QString &name, const QString &stem) {
            // The extension is taken from the name itself, so the check is on stem and number:
            // frame 3 must use Image3, and its sound, if it has one, Sound3.
            const QString staged = stem + n + extensionOf(name);
            if (name != staged)
                throw Error(QStringLiteral("%1: frame %2 uses \"%3\"; in the installed demo "
                                           "folder it can only use \"%4\"")
                                .arg(document, n, name, staged));
            // The name becomes a path only after the check. Resolving the same values a second
            // time would therefore fail, as a path no longer equals the staged name.
            name = media.filePath(name);
        };
        // An image is required and gets its own message when absent; a sound may be left out, and
        // an empty one stays empty.
        if (frame.image.isEmpty())
            throw Error(QStringLiteral("%1: frame %2 has no image").arg(document, n));
        resolve(frame.image, QStringLiteral("Image"));
        if (!frame.sound.isEmpty())
            resolve(frame.sound, QStringLiteral("Sound"));
    }
}

void copyOut(const QString &built, const QString &target)
{
    // QFile::copy does not overwrite, so an earlier page must go first. The result is ignored
    // because there may be none; if an old file cannot be removed, the copy fails and reports it.
    QFile::remove(target);
    if (!QFile::copy(built, target))
        throw Error(QStringLiteral("Cannot create file %1").arg(target));
}

// Builds one page and its web page in a fresh workspace and copies them to `target` and
// `webTarget`. The web player itself lies in the medium once, beside the pages.
void buildDemoPage(const QString &document, const QDir &media, const QString &target,
                   const QString &webTarget)
{
    DocumentValues values = readDocument(document);
    if (values.kind == AnimationKind::Image)
        resolveFrameMedia(document, values, media);

    // The directory is deleted when this function ends, by return or by throw, so both pages must
    // be copied out before then.
    QTemporaryDir workspace;
    if (!workspace.isValid())
        throw Error(QStringLiteral("Cannot create a temporary workspace"));
    values.userDirectory = workspace.path() + platform::separator();
    // A text page needs neither folder, since readDocument refuses the fields that would bring in
    // a background image or sound.
    if (values.kind == AnimationKind::Image) {
        QDir(workspace.path()).mkdir(QStringLiteral("Image"));
        QDir(workspace.path()).mkdir(QStringLiteral("Sound"));
    }

    // The build call needs these two variables, but they are not read afterwards; the results are
    // taken from the files it wrote.
    qint32 stagedImageCount = 0;
    QString htmlFileText;
    BuildAppletPage(values, stagedImageCount, htmlFileText, PageBuildOptions{QString(), true});
    // Both paths are worked out from the same values the build used, so values must not change
    // between the build and the copies.
    copyOut(pagePath(values), target);
    copyOut(webPagePath(values), webTarget);
}

// Expects the arguments without the program name. Returns 2 for wrong usage and 0 when all pages
// are built; other failures leave as exceptions.
int run(const QStringList &args)
{
    if (args.size() < 3) {
        std::fputs("usage: make_demo_pages <media directory> <output directory> "
                   "<document.demo>...\n",
                   stderr);
        return 2;
    }
    const QDir media(args[0]);
    const QDir output(args[1]);
    // The first document that fails ends the run: pages already copied stay in the output
    // directory, and later documents are not built.
    for (const QString &document : args.mid(2)) {
        // Removes only the last extension, so a document named a.b.demo would give a.b.Html.
        const QString name = QFileInfo(document).completeBaseName();
        buildDemoPage(document, media, output.filePath(name + QStringLiteral(".Html")),
                      output.filePath(name + QStringLiteral("-web.html")));
    }
    return 0;
}

} // namespace
} // namespace ruvel

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // A failed build ends with status 1, apart from the 2 of wrong usage, so a build step can tell
    // the two apart.
    try {
        return ruvel::run(app.arguments().mid(1));
    } catch (const ruvel::Error &e) {
        std::fprintf(stderr, "make_demo_pages: %s\n", e.what());
        return 1;
    }
}
