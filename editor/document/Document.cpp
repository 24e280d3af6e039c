/*
 * Turns colour values into the two text forms the page needs, resets the record's counters for a
 * new window and copies the frame columns out as rows.
 */
#include "editor/document/Document.h"

namespace ruvel {

void DocumentRecord::resetForNewWindow()
{
    // The frame texts stay in their columns; with FrameCount at 0 none of them counts as
    // committed.
    FrameCount = 0;
    CurrentFrame = 0;
    EditingStoredFrame = false;
    PreviousAllowed = false;
}

QString pageColorText(ColorValue value)
{
    // Red sits in the lowest byte, so 255 gives FF0000; bits above the lowest 24 are dropped.
    const quint32 red = value & 0xFF;
    const quint32 green = (value >> 8) & 0xFF;
    const quint32 blue = (value >> 16) & 0xFF;
    return QStringLiteral("%1%2%3")
        .arg(red, 2, 16, QLatin1Char('0'))
        .arg(green, 2, 16, QLatin1Char('0'))
        .arg(blue, 2, 16, QLatin1Char('0'))
        .toUpper();
}

QString appletColorText(ColorValue value)
{
    return QStringLiteral("%1").arg(value, 6, 10, QLatin1Char(' '));
}

std::vector<FrameTexts> committedFrames(const DocumentRecord &record)
{
    std::vector<FrameTexts> frames;
    // Clamping keeps the loop inside the columns and stops a negative count from reaching reserve
    // as a huge size.
    const int count = std::clamp(record.FrameCount, 0, kMaxFrames);
    frames.reserve(std::size_t(count));
    for (int p = 0; p < count; ++p) {
        frames.push_back({record.image[std::size_t(p)], record.sound[std::size_t(p)],
                          record.delay[std::size_t(p)], record.xpos[std::size_t(p)],
                          record.ypos[std::size_t(p)]});
    }
    return frames;
}

} // namespace ruvel
