#pragma once

#include "editor/document/Document.h"
#include "editor/project/ProjectTarget.h"

#include <QStringList>

namespace ruvel::testing {

// The message Next shows for a frame without an image.
inline const QString kNoImageMessage =
    QStringLiteral("You must set current image file path before going to next image.");

// A fresh editor window as the project reader sees it. It records every call in order, keeps the
// document values as the window's controls would hold them, and commits frames the way Next does
// on a new window (the append path). Anything the reader must never do is listed in violations.
class FakeProjectTarget : public ProjectTarget
{
public:
    FakeProjectTarget();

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

    // The document as the window would hand it to the writer now.
    DocumentValues document() const;

    QStringList calls;
    QStringList messages;   // what Next showed
    QStringList violations; // what the reader must never cause
    DocumentValues values;  // the controls; frames live in the record
    DocumentRecord record;
    bool newAndOpenDisabled = false;
    bool closeCurAnimEnabled = false;
    bool outputCommandsEnabled = false;

private:
    void call(const QString &name, const QString &argument);
    void call(const QString &name);
    void requireKind(AnimationKind kind, const char *what);
    int commits_ = 0;
};

} // namespace ruvel::testing
