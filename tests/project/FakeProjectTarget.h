#pragma once

#include "editor/document/Document.h"
#include "editor/project/DocumentTarget.h"

#include <QStringList>

namespace ruvel::testing {

// A fresh editor window as the project reader sees it. It records every call in order and lists
// anything the reader must never do in violations; the values, the record and the frames that
// Next commits (through the document's own rule) are those of the widget-free DocumentTarget.
class FakeProjectTarget : public DocumentTarget
{
public:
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

    QStringList calls;
    QStringList violations; // what the reader must never cause
    bool newAndOpenDisabled = false;
    bool closeCurAnimEnabled = false;

private:
    void call(const QString &name, const QString &argument);
    void call(const QString &name);
    void requireKind(AnimationKind kind, const char *what);
    int commits_ = 0;
};

} // namespace ruvel::testing
