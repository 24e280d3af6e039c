#pragma once

#include "editor/document/Document.h"

#include <QString>
#include <optional>

// Next and Previous over the document record: which frame the five frame edits show, what is
// stored where, and which buttons change. The editor window applies the results to its edits,
// so their change handlers run as if the user had typed.
namespace ruvel::navigation {

inline const QString kEmptyImageMessage =
    QStringLiteral("You must set current image file path before going to next image.");
inline const QString kTableFullMessage =
    QStringLiteral("The animation already has 50 frames, the most Ruvel can hold.");

// The endings of the messages shown when a file field is left naming a missing file.
inline const QString kMissingFileEnding = QStringLiteral("  does not exist.");
inline const QString kMissingBackImageEnding = QStringLiteral("  does not exist");

// Where the blank new frame's fields are kept while the table is full: position 50 has no
// entry in the record, so Previous from that frame stores them here and Next shows them again.
struct BlankFrameStore
{
    FrameTexts fields;
};

struct NextResult
{
    // The message to show when nothing was committed; empty otherwise.
    QString refusal;
    // What the frame edits show afterwards; nothing when they stay as they are.
    std::optional<FrameTexts> show;
    bool enablePrevious = false;
    // The second or a later frame was appended: Save and the previews become available.
    bool enableOutputCommands = false;
};

struct PreviousResult
{
    // False when no frame lies before the current one: nothing changed.
    bool acted = false;
    FrameTexts show;
    // The first frame is reached.
    bool disablePrevious = false;
};

// Commits `onScreen` and moves on: appends at FrameCount on the blank new frame, otherwise
// updates the stored frame and steps forward. Refuses an empty image and a 51st frame.
NextResult nextFrame(DocumentRecord &record, BlankFrameStore &blank, const FrameTexts &onScreen);

// Stores `onScreen` at CurrentFrame (the blank frame keeps what was typed there) and steps
// back one frame.
PreviousResult previousFrame(DocumentRecord &record, BlankFrameStore &blank,
                             const FrameTexts &onScreen);

// True when `path` is not empty and names an existing file.
bool namesExistingFile(const QString &path);

// The warning for a file field that was left naming a missing file, or nothing when the
// field is empty or the file exists. `ending` is one of the two endings above.
std::optional<QString> missingFileWarning(const QString &path, const QString &ending);

// The missing-file message itself, for a file that cannot be used.
QString missingFileMessage(const QString &path, const QString &ending);

} // namespace ruvel::navigation
