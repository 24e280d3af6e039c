/*
 * Moves the editor through the frame table. Both steps store the texts on screen at CurrentFrame
 * before moving, then hand back what to show and which buttons change. EditingStoredFrame
 * separates two modes: when it is false, CurrentFrame equals FrameCount and the screen holds a
 * frame not yet committed; when it is true, CurrentFrame lies below FrameCount.
 */
#include "editor/document/FrameNavigation.h"

#include "common/Error.h"

#include <QFileInfo>

namespace ruvel::navigation {

namespace {

void checkPosition(int position)
{
    // The record's invariants keep every position within 0..50; anything else is a fault in
    // the caller, reported instead of writing outside the table.
    if (position < 0 || position > kMaxFrames)
        throw Error(QStringLiteral("Frame position %1 is outside the frame table").arg(position));
}

void store(DocumentRecord &record, BlankFrameStore &blank, int position, const FrameTexts &frame)
{
    checkPosition(position);
    // Position 50 comes up once FrameCount is 50; the columns end at 49, so that frame's texts
    // live in the separate store.
    if (position == kMaxFrames) {
        blank.fields = frame;
        return;
    }
    const auto p = std::size_t(position);
    record.image[p] = frame.image;
    record.sound[p] = frame.sound;
    record.delay[p] = frame.delay;
    record.xpos[p] = frame.x;
    record.ypos[p] = frame.y;
}

FrameTexts load(const DocumentRecord &record, const BlankFrameStore &blank, int position)
{
    checkPosition(position);
    if (position == kMaxFrames)
        return blank.fields;
    const auto p = std::size_t(position);
    return {record.image[p], record.sound[p], record.delay[p], record.xpos[p], record.ypos[p]};
}

// Image and sound pass through unchanged; only the delay and the coordinates are replaced.
FrameTexts withNewFrameDefaults(FrameTexts frame)
{
    frame.delay = defaults::NewFrameDelay;
    frame.x = defaults::NewFrameX;
    frame.y = defaults::NewFrameY;
    return frame;
}

} // namespace

NextResult nextFrame(DocumentRecord &record, BlankFrameStore &blank, const FrameTexts &onScreen)
{
    NextResult result;
    if (onScreen.image.isEmpty()) {
        result.refusal = kEmptyImageMessage;
        return result;
    }
    if (!record.EditingStoredFrame) {
        // Only appending is refused at 50 frames; stored frames can still be edited, since that
        // path skips this test.
        if (record.FrameCount >= kMaxFrames) {
            result.refusal = kTableFullMessage;
            return result;
        }
        store(record, blank, record.FrameCount, onScreen);
        record.PreviousAllowed = true;
        result.enablePrevious = true;
        // Tested before the increment, so the first append gives false and the second, with
        // FrameCount still 1, gives true.
        result.enableOutputCommands = record.FrameCount >= 1;
        ++record.FrameCount;
        record.CurrentFrame = record.FrameCount;
        result.show = withNewFrameDefaults({});
        return result;
    }
    store(record, blank, record.CurrentFrame, onScreen);
    ++record.CurrentFrame;
    FrameTexts shown = load(record, blank, record.CurrentFrame);
    record.PreviousAllowed = true;
    result.enablePrevious = true;
    // With FrameCount 3, Next from position 2 lands on 3, one past the last committed frame, which
    // switches back to appending.
    if (record.CurrentFrame >= record.FrameCount) {
        // Back on the blank new frame: its paths are what was typed there before stepping
        // back, its delay and coordinates start afresh.
        record.EditingStoredFrame = false;
        shown = withNewFrameDefaults(shown);
    }
    result.show = shown;
    return result;
}

PreviousResult previousFrame(DocumentRecord &record, BlankFrameStore &blank,
                             const FrameTexts &onScreen)
{
    PreviousResult result;
    if (!record.PreviousAllowed || record.CurrentFrame <= 0)
        return result;
    // On the new frame this writes at FrameCount without raising it, so the typed texts are kept
    // but do not count as committed.
    store(record, blank, record.CurrentFrame, onScreen);
    --record.CurrentFrame;
    result.acted = true;
    result.show = load(record, blank, record.CurrentFrame);
    record.EditingStoredFrame = true;
    if (record.CurrentFrame == 0) {
        record.PreviousAllowed = false;
        result.disablePrevious = true;
    }
    return result;
}

bool namesExistingFile(const QString &path)
{
    // isFile is false for a directory, so a path naming one counts as missing.
    return !path.isEmpty() && QFileInfo(path).isFile();
}

std::optional<QString> missingFileWarning(const QString &path, const QString &ending)
{
    if (path.isEmpty() || namesExistingFile(path))
        return std::nullopt;
    return missingFileMessage(path, ending);
}

QString missingFileMessage(const QString &path, const QString &ending)
{
    return QStringLiteral("File  \"") + path + QLatin1Char('"') + ending;
}

} // namespace ruvel::navigation
