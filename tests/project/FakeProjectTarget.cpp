#include "tests/project/FakeProjectTarget.h"

namespace ruvel::testing {

namespace {

QString durationName(DurationChoice choice)
{
    switch (choice) {
    case DurationChoice::Continuous:
        return QStringLiteral("Continuous");
    case DurationChoice::Repeat:
        return QStringLiteral("Repeat");
    case DurationChoice::Stop:
        return QStringLiteral("Stop");
    }
    return QStringLiteral("?");
}

} // namespace

FakeProjectTarget::FakeProjectTarget()
{
    record.resetForNewWindow();
}

void FakeProjectTarget::call(const QString &name, const QString &argument)
{
    calls << name + QLatin1Char('=') + argument;
}

void FakeProjectTarget::call(const QString &name)
{
    calls << name;
}

void FakeProjectTarget::requireKind(AnimationKind kind, const char *what)
{
    if (values.kind != kind)
        violations << QStringLiteral("%1 outside its group").arg(QLatin1String(what));
}

void FakeProjectTarget::disableNewAndOpen()
{
    call(QStringLiteral("disableNewAndOpen"));
    newAndOpenDisabled = true;
}

void FakeProjectTarget::setAppletWidth(const QString &text)
{
    call(QStringLiteral("AppletWidth"), text);
    values.appletWidth = text;
}

void FakeProjectTarget::setAppletHeight(const QString &text)
{
    call(QStringLiteral("AppletHeight"), text);
    values.appletHeight = text;
}

void FakeProjectTarget::setHSpacing(const QString &text)
{
    call(QStringLiteral("HSpacing"), text);
    values.hSpacing = text;
}

void FakeProjectTarget::setVSpacing(const QString &text)
{
    call(QStringLiteral("VSpacing"), text);
    values.vSpacing = text;
}

void FakeProjectTarget::setAlignmentIndex(int index)
{
    call(QStringLiteral("Alignment"), QString::number(index));
    // A combo box selects nothing, and shows no text, for an index outside its entries.
    const bool valid = index >= 0 && index < defaults::AlignmentEntries.size();
    values.alignmentIndex = valid ? index : -1;
    values.alignment = valid ? defaults::AlignmentEntries.at(index) : QString();
}

void FakeProjectTarget::setAppletBackColor(ColorValue value)
{
    call(QStringLiteral("AppletBackColor"), QString::number(value));
    values.appletBackColor = value;
    values.appletColorText = appletColorText(value);
}

void FakeProjectTarget::setDuration(DurationChoice choice, const QString &count)
{
    if (choice == DurationChoice::Continuous)
        call(QStringLiteral("Duration"), durationName(choice));
    else
        call(QStringLiteral("Duration"), durationName(choice) + QLatin1Char(':') + count);
    values.duration = choice;
    if (choice == DurationChoice::Repeat)
        values.repeatTime = count;
    else if (choice == DurationChoice::Stop)
        values.stopTime = count;
}

void FakeProjectTarget::setUrl(const QString &text)
{
    call(QStringLiteral("Url"), text);
    values.url = text;
}

void FakeProjectTarget::setPageBackColor(ColorValue value)
{
    call(QStringLiteral("PageBackColor"), QString::number(value));
    values.pageBackColor = value;
    values.pageColorText = pageColorText(value);
}

void FakeProjectTarget::setPageBackImage(const QString &text)
{
    call(QStringLiteral("PageBackImage"), text);
    values.pageBackImage = text;
}

void FakeProjectTarget::setUserDirectory(const QString &text)
{
    call(QStringLiteral("UserDirectory"), text);
    values.userDirectory = text;
}

void FakeProjectTarget::enableCloseCurAnim()
{
    call(QStringLiteral("enableCloseCurAnim"));
    closeCurAnimEnabled = true;
}

void FakeProjectTarget::enableImageGroup()
{
    call(QStringLiteral("enableImageGroup"));
    if (values.kind != AnimationKind::None)
        violations << QStringLiteral("second group enabled");
    values.kind = AnimationKind::Image;
}

// Next on a new window: FrameCount comes from the reader, the frame is appended there.
void FakeProjectTarget::commitFrame(int position, const FrameTexts &frame)
{
    call(QStringLiteral("commitFrame %1").arg(position),
         QStringList{frame.image, frame.sound, frame.delay, frame.x, frame.y}.join(
             QLatin1Char('|')));
    requireKind(AnimationKind::Image, "commitFrame");
    if (position != commits_++)
        violations << QStringLiteral("frame %1 committed out of order").arg(position);
    if (position < 0 || position >= kMaxFrames) {
        violations << QStringLiteral("frame stored at position %1").arg(position);
        return;
    }
    record.FrameCount = position;
    if (frame.image.isEmpty()) {
        messages << kNoImageMessage;
        return;
    }
    const auto p = std::size_t(position);
    record.image[p] = frame.image;
    record.sound[p] = frame.sound;
    record.delay[p] = frame.delay;
    record.xpos[p] = frame.x;
    record.ypos[p] = frame.y;
    record.PreviousAllowed = true;
    if (record.FrameCount >= 1)
        outputCommandsEnabled = true;
    record.FrameCount += 1;
    record.CurrentFrame = record.FrameCount;
}

void FakeProjectTarget::enableTextGroup()
{
    call(QStringLiteral("enableTextGroup"));
    if (values.kind != AnimationKind::None)
        violations << QStringLiteral("second group enabled");
    values.kind = AnimationKind::Text;
    values.text.clear();
    values.textSoundFile.clear();
}

void FakeProjectTarget::setText(const QString &text)
{
    call(QStringLiteral("Text"), text);
    requireKind(AnimationKind::Text, "setText");
    values.text = text;
}

void FakeProjectTarget::setTextSoundFile(const QString &text)
{
    call(QStringLiteral("TextSoundFile"), text);
    requireKind(AnimationKind::Text, "setTextSoundFile");
    values.textSoundFile = text;
}

void FakeProjectTarget::setFontName(const QString &name)
{
    call(QStringLiteral("FontName"), name);
    values.fontName = name;
}

void FakeProjectTarget::setFontSize(int points)
{
    call(QStringLiteral("FontSize"), QString::number(points));
    values.fontSize = points;
}

void FakeProjectTarget::setFontColor(ColorValue value)
{
    call(QStringLiteral("FontColor"), QString::number(value));
    values.fontColor = value;
}

void FakeProjectTarget::setFontStyleText(const QString &text)
{
    call(QStringLiteral("FontStyle"), text);
    values.fontStyle = text;
}

void FakeProjectTarget::setMultiColor(const QString &text)
{
    call(QStringLiteral("MultiColor"), text);
    values.multiColor = text;
}

void FakeProjectTarget::setCharWidth(const QString &text)
{
    call(QStringLiteral("CharWidth"), text);
    values.charWidth = text;
}

void FakeProjectTarget::setTextDelay(const QString &text)
{
    call(QStringLiteral("TextDelay"), text);
    values.textDelay = text;
}

void FakeProjectTarget::setETH(bool checked)
{
    call(QStringLiteral("ETH"), QString::number(int(checked)));
    values.eth = checked;
}

void FakeProjectTarget::setETV(bool checked)
{
    call(QStringLiteral("ETV"), QString::number(int(checked)));
    values.etv = checked;
}

void FakeProjectTarget::enableOutputCommands()
{
    call(QStringLiteral("enableOutputCommands"));
    outputCommandsEnabled = true;
}

DocumentValues FakeProjectTarget::document() const
{
    DocumentValues document = values;
    document.frames = committedFrames(record);
    return document;
}

} // namespace ruvel::testing
