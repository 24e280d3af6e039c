#include "editor/project/DocumentTarget.h"

#include <algorithm>

namespace ruvel {

DocumentTarget::DocumentTarget()
{
    record.resetForNewWindow();
}

// The New and Open commands belong to a window; a document has none to disable.
void DocumentTarget::disableNewAndOpen() {}

void DocumentTarget::setAppletWidth(const QString &text)
{
    values.appletWidth = text;
}

void DocumentTarget::setAppletHeight(const QString &text)
{
    values.appletHeight = text;
}

void DocumentTarget::setHSpacing(const QString &text)
{
    values.hSpacing = text;
}

void DocumentTarget::setVSpacing(const QString &text)
{
    values.vSpacing = text;
}

void DocumentTarget::setAlignmentIndex(int index)
{
    // A combo box selects nothing, and shows no text, for an index outside its entries.
    const bool valid = index >= 0 && index < defaults::AlignmentEntries.size();
    values.alignmentIndex = valid ? index : -1;
    values.alignment = valid ? defaults::AlignmentEntries.at(index) : QString();
}

void DocumentTarget::setAppletBackColor(ColorValue value)
{
    values.appletBackColor = value;
    values.appletColorText = appletColorText(value);
}

void DocumentTarget::setDuration(DurationChoice choice, const QString &count)
{
    values.duration = choice;
    if (choice == DurationChoice::Repeat)
        values.repeatTime = count;
    else if (choice == DurationChoice::Stop)
        values.stopTime = count;
}

void DocumentTarget::setUrl(const QString &text)
{
    values.url = text;
}

void DocumentTarget::setPageBackColor(ColorValue value)
{
    values.pageBackColor = value;
    values.pageColorText = pageColorText(value);
}

void DocumentTarget::setPageBackImage(const QString &text)
{
    values.pageBackImage = text;
}

void DocumentTarget::setUserDirectory(const QString &text)
{
    values.userDirectory = text;
}

void DocumentTarget::enableCloseCurAnim() {}

void DocumentTarget::enableImageGroup()
{
    values.kind = AnimationKind::Image;
}

// What the editor window does for a frame read from a file: FrameCount comes from the reader,
// then Next commits the frame as if it had been typed.
void DocumentTarget::commitFrame(int position, const FrameTexts &frame)
{
    record.FrameCount = std::clamp(position, 0, kMaxFrames);
    const navigation::NextResult result = navigation::nextFrame(record, blankFrame, frame);
    if (!result.refusal.isEmpty())
        messages << result.refusal;
    if (result.enableOutputCommands)
        outputCommandsEnabled = true;
}

void DocumentTarget::enableTextGroup()
{
    // Enabling the text group empties the text and its sound, as a new text animation has them.
    values.kind = AnimationKind::Text;
    values.text.clear();
    values.textSoundFile.clear();
}

void DocumentTarget::setText(const QString &text)
{
    values.text = text;
}

void DocumentTarget::setTextSoundFile(const QString &text)
{
    values.textSoundFile = text;
}

void DocumentTarget::setFontName(const QString &name)
{
    values.fontName = name;
}

void DocumentTarget::setFontSize(int points)
{
    // A size below one point cannot be shown; the window's text keeps its size.
    if (points > 0)
        values.fontSize = points;
}

void DocumentTarget::setFontColor(ColorValue value)
{
    values.fontColor = value;
}

void DocumentTarget::setFontStyleText(const QString &text)
{
    values.fontStyle = text;
}

void DocumentTarget::setMultiColor(const QString &text)
{
    values.multiColor = text;
}

void DocumentTarget::setCharWidth(const QString &text)
{
    values.charWidth = text;
}

void DocumentTarget::setTextDelay(const QString &text)
{
    values.textDelay = text;
}

void DocumentTarget::setETH(bool checked)
{
    values.eth = checked;
}

void DocumentTarget::setETV(bool checked)
{
    values.etv = checked;
}

void DocumentTarget::enableOutputCommands()
{
    outputCommandsEnabled = true;
}

DocumentValues DocumentTarget::document() const
{
    DocumentValues document = values;
    document.frames = committedFrames(record);
    return document;
}

} // namespace ruvel
