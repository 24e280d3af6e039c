#pragma once

#include "editor/document/Document.h"
#include "editor/document/FrameNavigation.h"
#include "editor/project/ProjectTarget.h"

#include <QStringList>

namespace ruvel {

// The project reader's target without a window: a fresh editor window's controls as plain
// values. Every value lands where the window's control would keep it, and every frame is
// committed through Next's own rule on the record, so a file reads the same here as in the
// editor. What Next would have shown in a message box is kept in `messages`.
class DocumentTarget : public ProjectTarget
{
public:
    DocumentTarget();

    void disableNewAndOpen() override;
    void setAppletWidth(const QString &text) override;
    void setAppletHeight(const QString &text) override;
    void setHSpacing(const QString &text) override;
    void setVSpacing(const QString &text) override;
    void setAlignmentIndex(int index) override;
    void setAppletBackColor(ColorValue value) override;
    void setDuration(DurationChoice choice, const QString &count) override;
    void setUrl(const QString &text) override;
    void setPageBackColor(ColorValue value) override;
    void setPageBackImage(const QString &text) override;
    void setUserDirectory(const QString &text) override;
    void enableCloseCurAnim() override;
    void enableImageGroup() override;
    void commitFrame(int position, const FrameTexts &frame) override;
    void enableTextGroup() override;
    void setText(const QString &text) override;
    void setTextSoundFile(const QString &text) override;
    void setFontName(const QString &name) override;
    void setFontSize(int points) override;
    void setFontColor(ColorValue value) override;
    void setFontStyleText(const QString &text) override;
    void setMultiColor(const QString &text) override;
    void setCharWidth(const QString &text) override;
    void setTextDelay(const QString &text) override;
    void setETH(bool checked) override;
    void setETV(bool checked) override;
    void enableOutputCommands() override;

    // The document as the window would hand it to the page build and the writer now.
    DocumentValues document() const;

    DocumentValues values; // the controls; the frames live in the record
    DocumentRecord record;
    navigation::BlankFrameStore blankFrame;
    QStringList messages; // what Next showed, in order
    bool outputCommandsEnabled = false;
};

} // namespace ruvel
