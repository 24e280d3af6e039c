#pragma once

#include "common/ui/Services.h"
#include "editor/document/Document.h"
#include "editor/project/ProjectFile.h"
#include "editor/project/ProjectTarget.h"

#include <QString>

class QWidget;

// The editor window's Save and Open commands. The window keeps the dialogs' state for its life
// (SaveDialog1 remembers the name last chosen in it) and calls these from inside its handler
// guard: they throw Error when a file can not be written or read.
namespace ruvel {

inline const QString kSaveDialogTitle = QStringLiteral("Ruvel - Save File");
inline const QString kOpenDialogTitle = QStringLiteral("Ruvel - Open File");
inline const QString kImageSaveFilter = QStringLiteral("Ruvel Image Animation Files(*.RIA)|*.RIA|");
inline const QString kTextSaveFilter = QStringLiteral("Ruvel Text Animation Files(*.RTA)|*.RTA");
inline const QString kOpenFilter = QStringLiteral(
    "Ruvel Image Animation Files(*.RIA)|*.RIA|Ruvel Text Animation Files(*.RTA)|*.RTA");
inline const QString kReplaceQuestion = QStringLiteral("Replace Existing File?");

// Saves the document through the save dialog: the current directory becomes the document's
// workspace (a failure is ignored), the kind's extension is appended when no file of the chosen
// name exists, an existing file is replaced only after Yes. The dialog keeps the chosen name.
// Returns true when the file was written; false when the dialog was cancelled or No answered.
bool SaveBtnClick(QWidget *parent, const ui::Services &services, ui::FileDialogRequest &SaveDialog1,
                  const DocumentValues &values);

// Opens a project file chosen in the open dialog into a fresh editor window. Cancel changes
// nothing; otherwise the chosen name stays in the dialog and openProjectFile() reads it.
void OpenBtnClick(QWidget *parent, const ui::Services &services, ui::FileDialogRequest &OpenDialog1,
                  ProjectTarget &target);

} // namespace ruvel
