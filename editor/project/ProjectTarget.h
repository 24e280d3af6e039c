#pragma once

#include "editor/document/Document.h"

#include <QString>

namespace ruvel {

// The editor window as the project reader fills it: every value goes through the window in the
// file's order, so change handlers run and a failing line leaves the earlier values set.
class ProjectTarget
{
public:
    virtual ~ProjectTarget() = default;

    // Disables the New tool buttons and menu items and Open (not Save).
    virtual void disableNewAndOpen() = 0;

    // Head lines.
    virtual void setAppletWidth(const QString &text) = 0;
    virtual void setAppletHeight(const QString &text) = 0;
    virtual void setHSpacing(const QString &text) = 0;
    virtual void setVSpacing(const QString &text) = 0;
    // Selects the alignment entry; -1 selects none and empties the box's text.
    virtual void setAlignmentIndex(int index) = 0;
    // Sets the applet colour and its colour text, as the applet colour picker does.
    virtual void setAppletBackColor(ColorValue value) = 0;
    // Checks the duration's radio button; Repeat and Stop also set their edit to `count`.
    virtual void setDuration(DurationChoice choice, const QString &count) = 0;
    virtual void setUrl(const QString &text) = 0;
    // Sets the page colour and its colour text, as the page colour picker does.
    virtual void setPageBackColor(ColorValue value) = 0;
    virtual void setPageBackImage(const QString &text) = 0;
    virtual void setUserDirectory(const QString &text) = 0;
    virtual void enableCloseCurAnim() = 0;

    // Image tail.
    virtual void enableImageGroup() = 0; // EnableImageGroup(true, black)
    // Puts the frame into the five frame edits, sets FrameCount to `position` and runs Next.
    virtual void commitFrame(int position, const FrameTexts &frame) = 0;

    // Text tail.
    virtual void enableTextGroup() = 0; // EnableTextGroup(true, black): empties text and sound
    virtual void setText(const QString &text) = 0;
    virtual void setTextSoundFile(const QString &text) = 0;
    virtual void setFontName(const QString &name) = 0;
    virtual void setFontSize(int points) = 0;
    virtual void setFontColor(ColorValue value) = 0;
    virtual void setFontStyleText(const QString &text) = 0;
    virtual void setMultiColor(const QString &text) = 0;
    virtual void setCharWidth(const QString &text) = 0;
    virtual void setTextDelay(const QString &text) = 0;
    virtual void setETH(bool checked) = 0;
    virtual void setETV(bool checked) = 0;
    virtual void enableOutputCommands() = 0; // EnableOutputCommands(true)
};

} // namespace ruvel
