/*
 * Records what a project reader does to an editor window. Each override first adds an entry to
 * calls, then checks the group and frame rules where it has any, and at last passes its arguments
 * unchanged to DocumentTarget, which keeps the resulting values. A broken rule is added to
 * violations and does not stop the call, so one read can report several of them. The checks depend
 * on values.kind, so a group has to be enabled before its contents are set.
 */
#include "tests/project/FakeProjectTarget.h"

namespace ruvel::testing {

namespace {

QString durationName(DurationChoice choice)
{
    // There is no default label, so a compiler that checks switches over enums can point out an
    // enumerator added later. The "?" below is reached only by a value without a case here.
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

// Builds one entry as name=argument, so alignment index 2 becomes "Alignment=2". An empty argument
// still leaves the sign, as in "Url=", which sets it apart from an entry made by the overload
// without an argument.
void FakeProjectTarget::call(const QString &name, const QString &argument)
{
    calls << name + QLatin1Char('=') + argument;
}

void FakeProjectTarget::call(const QString &name)
{
    calls << name;
}

// Compares with the kind at the time of the call, so a text set before enableTextGroup() counts as
// outside its group. commitFrame(), setText() and setTextSoundFile() use it; the font setters are
// logged without this check.
void FakeProjectTarget::requireKind(AnimationKind kind, const char *what)
{
    if (values.kind != kind)
        violations << QStringLiteral("%1 outside its group").arg(QLatin1String(what));
}

void FakeProjectTarget::disableNewAndOpen()
{
    call(QStringLiteral("disableNewAndOpen"));
    // Kept beside the log so that a test can ask whether this step happened without searching
    // calls.
    newAndOpenDisabled = true;
    DocumentTarget::disableNewAndOpen();
}

void FakeProjectTarget::setAppletWidth(const QString &text)
{
    call(QStringLiteral("AppletWidth"), text);
    DocumentTarget::setAppletWidth(text);
}

void FakeProjectTarget::setAppletHeight(const QString &text)
{
    call(QStringLiteral("AppletHeight"), text);
    DocumentTarget::setAppletHeight(text);
}

void FakeProjectTarget::setHSpacing(const QString &text)
{
    call(QStringLiteral("HSpacing"), text);
    DocumentTarget::setHSpacing(text);
}

void FakeProjectTarget::setVSpacing(const QString &text)
{
    call(QStringLiteral("VSpacing"), text);
    DocumentTarget::setVSpacing(text);
}

void FakeProjectTarget::setAlignmentIndex(int index)
{
    call(QStringLiteral("Alignment"), QString::number(index));
    DocumentTarget::setAlignmentIndex(index);
}

void FakeProjectTarget::setAppletBackColor(ColorValue value)
{
    call(QStringLiteral("AppletBackColor"), QString::number(value));
    DocumentTarget::setAppletBackColor(value);
}

void FakeProjectTarget::setDuration(DurationChoice choice, const QString &count)
{
    // A repeat of 5 is logged as "Duration=Repeat:5", continuous play as "Duration=Continuous".
    // The count is left out of the entry in the second case, yet the base class still receives it.
    if (choice == DurationChoice::Continuous)
        call(QStringLiteral("Duration"), durationName(choice));
    else
        call(QStringLiteral("Duration"), durationName(choice) + QLatin1Char(':') + count);
    DocumentTarget::setDuration(choice, count);
}

void FakeProjectTarget::setUrl(const QString &text)
{
    call(QStringLiteral("Url"), text);
    DocumentTarget::setUrl(text);
}

void FakeProjectTarget::setPageBackColor(ColorValue value)
{
    call(QStringLiteral("PageBackColor"), QString::number(value));
    DocumentTarget::setPageBackColor(value);
}

void FakeProjectTarget::setPageBackImage(const QString &text)
{
    call(QStringLiteral("PageBackImage"), text);
    DocumentTarget::setPageBackImage(text);
}

void FakeProjectTarget::setUserDirectory(const QString &text)
{
    call(QStringLiteral("UserDirectory"), text);
    DocumentTarget::setUserDirectory(text);
}

void FakeProjectTarget::enableCloseCurAnim()
{
    call(QStringLiteral("enableCloseCurAnim"));
    closeCurAnimEnabled = true;
    DocumentTarget::enableCloseCurAnim();
}

void FakeProjectTarget::enableImageGroup()
{
    call(QStringLiteral("enableImageGroup"));
    // Has to run before the base call, because it needs the kind left by earlier calls: anything
    // but None means that a group, image or text, is already enabled.
    if (values.kind != AnimationKind::None)
        violations << QStringLiteral("second group enabled");
    DocumentTarget::enableImageGroup();
}

// The reader's part is checked here; the commit itself is Next's, through DocumentTarget.
void FakeProjectTarget::commitFrame(int position, const FrameTexts &frame)
{
    // The five texts form one entry in a fixed order, for example "commitFrame
    // 0=/media/a.gif|/media/a.au|300|10|20". An empty sound leaves two bars side by side.
    call(QStringLiteral("commitFrame %1").arg(position),
         QStringList{frame.image, frame.sound, frame.delay, frame.x, frame.y}.join(
             QLatin1Char('|')));
    requireKind(AnimationKind::Image, "commitFrame");
    // The counter moves on at every commit, matching or not, so positions must run 0, 1, 2 without
    // a gap. Positions 0, 2, 3 give two violations, since 2 is compared with 1 and 3 with 2.
    if (position != commits_++)
        violations << QStringLiteral("frame %1 committed out of order").arg(position);
    // Valid positions are 0 to kMaxFrames - 1; one outside is reported and still passed on.
    if (position < 0 || position >= kMaxFrames)
        violations << QStringLiteral("frame stored at position %1").arg(position);
    DocumentTarget::commitFrame(position, frame);
}

void FakeProjectTarget::enableTextGroup()
{
    call(QStringLiteral("enableTextGroup"));
    if (values.kind != AnimationKind::None)
        violations << QStringLiteral("second group enabled");
    DocumentTarget::enableTextGroup();
}

void FakeProjectTarget::setText(const QString &text)
{
    call(QStringLiteral("Text"), text);
    requireKind(AnimationKind::Text, "setText");
    DocumentTarget::setText(text);
}

void FakeProjectTarget::setTextSoundFile(const QString &text)
{
    call(QStringLiteral("TextSoundFile"), text);
    requireKind(AnimationKind::Text, "setTextSoundFile");
    DocumentTarget::setTextSoundFile(text);
}

void FakeProjectTarget::setFontName(const QString &name)
{
    call(QStringLiteral("FontName"), name);
    DocumentTarget::setFontName(name);
}

void FakeProjectTarget::setFontSize(int points)
{
    call(QStringLiteral("FontSize"), QString::number(points));
    DocumentTarget::setFontSize(points);
}

void FakeProjectTarget::setFontColor(ColorValue value)
{
    call(QStringLiteral("FontColor"), QString::number(value));
    DocumentTarget::setFontColor(value);
}

void FakeProjectTarget::setFontStyleText(const QString &text)
{
    call(QStringLiteral("FontStyle"), text);
    DocumentTarget::setFontStyleText(text);
}

void FakeProjectTarget::setMultiColor(const QString &text)
{
    call(QStringLiteral("MultiColor"), text);
    DocumentTarget::setMultiColor(text);
}

void FakeProjectTarget::setCharWidth(const QString &text)
{
    call(QStringLiteral("CharWidth"), text);
    DocumentTarget::setCharWidth(text);
}

void FakeProjectTarget::setTextDelay(const QString &text)
{
    call(QStringLiteral("TextDelay"), text);
    DocumentTarget::setTextDelay(text);
}

void FakeProjectTarget::setETH(bool checked)
{
    // Logged as a number, so true gives "ETH=1" and false "ETH=0".
    call(QStringLiteral("ETH"), QString::number(int(checked)));
    DocumentTarget::setETH(checked);
}

void FakeProjectTarget::setETV(bool checked)
{
    call(QStringLiteral("ETV"), QString::number(int(checked)));
    DocumentTarget::setETV(checked);
}

void FakeProjectTarget::enableOutputCommands()
{
    call(QStringLiteral("enableOutputCommands"));
    DocumentTarget::enableOutputCommands();
}

} // namespace ruvel::testing
