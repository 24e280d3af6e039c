// Arbitrary bytes, read as a project file of each kind into a fake editor window. Every input
// must end either in a loaded document or in one Error with a message; the window never gets
// more than 50 frames nor a call outside its group. A document that loaded is saved and opened
// again and must come back as the placeholders allow.
#include "common/Error.h"
#include "tests/project/FakeProjectTarget.h"
#include "editor/project/ProjectReader.h"
#include "tests/project/ProjectSamples.h"
#include "editor/project/ProjectWriter.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace ruvel;
using namespace ruvel::testing;

namespace {

[[noreturn]] void finding(const char *what, const QStringList &details = {})
{
    std::fprintf(stderr, "finding: %s\n", what);
    for (const QString &line : details)
        std::fprintf(stderr, "  %s\n", qPrintable(line));
    std::abort();
}

void checkWindow(const FakeProjectTarget &target)
{
    if (!target.violations.isEmpty())
        finding("the reader broke the window's rules", target.violations);
    const DocumentRecord &r = target.record;
    if (r.FrameCount < 0 || r.FrameCount > kMaxFrames || r.CurrentFrame > r.FrameCount)
        finding("frame counters out of range");
}

// Reads; returns false when the reader stopped with its Error.
bool load(const QByteArray &bytes, const QString &extension, FakeProjectTarget &target)
{
    try {
        readProject(bytes, extension, target);
    } catch (const Error &error) {
        if (error.message().isEmpty())
            finding("an Error without a message");
        checkWindow(target);
        return false;
    }
    checkWindow(target);
    return true;
}

// What must survive a save and an open: a colour stored as 0 reads back as the new window's
// silver, and the colour texts follow the colours. Frames that Next refused are empty places in
// the table; the last of them is not counted (FrameCount is set to its own position before Next
// refuses it), so each save and open drops one empty frame at the end.
QStringList comparable(DocumentValues values)
{
    while (!values.frames.empty() && values.frames.back().image.isEmpty())
        values.frames.pop_back();
    for (ColorValue *color : {&values.appletBackColor, &values.pageBackColor}) {
        if (*color == 0)
            *color = kSilver;
    }
    values.appletColorText.clear();
    values.pageColorText.clear();
    return describe(values);
}

const QString extensions[] = {QStringLiteral(".RIA"), QStringLiteral(".RTA"),
                              QStringLiteral(".ria"), QString()};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const QString &extension = extensions[data[0] % 4];
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));

    FakeProjectTarget first;
    if (!load(bytes, extension, first))
        return 0;

    const QByteArray saved = projectBytes(first.document());
    FakeProjectTarget second;
    if (!load(saved, extension, second))
        finding("a saved document does not open again");
    if (comparable(second.document()) != comparable(first.document()))
        finding("a document changed on its way through the file",
                comparable(first.document()) + QStringList{QStringLiteral("----")} +
                    comparable(second.document()));

    // Without refused frames the file stays the same from the second save on.
    if (!first.messages.isEmpty())
        return 0;
    const QByteArray again = projectBytes(second.document());
    FakeProjectTarget third;
    if (!load(again, extension, third) || projectBytes(third.document()) != again)
        finding("a saved file changes when it is opened and saved again");
    return 0;
}
