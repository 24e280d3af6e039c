/*
 * Carries out the service calls with modal Qt dialogs, ShellOpen() and a nested event loop. The
 * message boxes differ only in the icon, text and buttons they pass to showBox(). The file dialogs
 * build a QFileDialog from the request, run it and return paths with native separators. A
 * cancelled dialog becomes nullopt or an empty list, so callers never see Qt's own result codes.
 */
#include "common/ui/QtServices.h"

#include "common/ui/FontColorDialog.h"

#include "common/FmxUtils.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFileDialog>
#include <QFontComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

namespace ruvel::ui {

namespace {

// Blocks until the box is answered. Escape and the close box count as Cancel where it is offered,
// as No in a Yes/No box and as OK in a box with that button alone. The title is read on each call,
// so a changed application title shows in the next box.
QMessageBox::StandardButton showBox(QWidget *parent, QMessageBox::Icon icon, const QString &text,
                                    QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, applicationTitle(), text, buttons, parent);
    box.setDefaultButton(defaultButton);
    return QMessageBox::StandardButton(box.exec());
}

} // namespace

void QtMessageBoxes::error(QWidget *parent, const QString &message)
{
    showBox(parent, QMessageBox::Critical, errorBoxText(message), QMessageBox::Ok, QMessageBox::Ok);
}

void QtMessageBoxes::message(QWidget *parent, const QString &text)
{
    showBox(parent, QMessageBox::NoIcon, text, QMessageBox::Ok, QMessageBox::Ok);
}

bool QtMessageBoxes::confirm(QWidget *parent, const QString &text)
{
    return showBox(parent, QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No,
                   QMessageBox::Yes) == QMessageBox::Yes;
}

MessageBoxes::Answer QtMessageBoxes::yesNoCancel(QWidget *parent, const QString &text)
{
    switch (showBox(parent, QMessageBox::Question, text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes)) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    // Covers the Cancel button and also Escape and the close box, which Qt reports as Cancel.
    default:
        return Answer::Cancel;
    }
}

void QtMessageBoxes::customMessage(QWidget *parent, const QString &text)
{
    showBox(parent, QMessageBox::NoIcon, text, QMessageBox::Ok, QMessageBox::Ok);
}

bool QtMessageBoxes::customYesNo(QWidget *parent, const QString &text)
{
    return showBox(parent, QMessageBox::NoIcon, text, QMessageBox::Yes | QMessageBox::No,
                   QMessageBox::Yes) == QMessageBox::Yes;
}

bool QtMessageBoxes::customOkCancel(QWidget *parent, const QString &text)
{
    return showBox(parent, QMessageBox::NoIcon, text, QMessageBox::Ok | QMessageBox::Cancel,
                   QMessageBox::Ok) == QMessageBox::Ok;
}

std::optional<QString> QtFileDialogs::open(QWidget *parent, const FileDialogRequest &request)
{
    // qtFilter() turns "GIF Files(*.gif)|*.gif" into "GIF Files (*.gif)", the form QFileDialog
    // expects.
    QFileDialog dialog(parent, request.title, request.directory, qtFilter(request.filter));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    // The check for an empty selection protects constFirst() below, which needs at least one
    // element.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

QStringList QtFileDialogs::openFiles(QWidget *parent, const FileDialogRequest &request)
{
    QFileDialog dialog(parent, request.title, request.directory, qtFilter(request.filter));
    // Allows several files at once. Unlike open() and save(), this method does not preselect
    // request.fileName.
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    QStringList files;
    for (const QString &file : dialog.selectedFiles())
        files << QDir::toNativeSeparators(file);
    return files;
}

std::optional<QString> QtFileDialogs::save(QWidget *parent, const FileDialogRequest &request)
{
    QFileDialog dialog(parent, request.title, request.directory, qtFilter(request.filter));
    // AnyFile also accepts a name that does not exist yet, which saving a new file needs.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The caller asks about replacing files itself.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

std::optional<QColor> QtColorDialogs::pick(QWidget *parent, const QColor &initial)
{
    const QColor color = QColorDialog::getColor(initial, parent);
    // getColor() reports a cancelled dialog as an invalid colour.
    if (!color.isValid())
        return std::nullopt;
    return color;
}

std::optional<FontChoice> QtFontDialogs::pick(QWidget *parent, const FontChoice &initial)
{
    FontColorDialog dialog(parent, initial);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // choice() reads the dialog's controls, so it has to run while the dialog still exists, even
    // though it is already hidden.
    return dialog.choice();
}

int QtShell::open(const QString &file, const QString &parameters, const QString &directory,
                  int showCommand)
{
    // The result code goes back to the caller unchanged.
    return ShellOpen(file, parameters, directory, showCommand);
}

void QtPause::pause(QWidget *repaint, int milliseconds)
{
    // repaint() paints before it returns, whereas update() would only queue the painting. The
    // window therefore shows its current state from the start of the wait.
    if (repaint)
        repaint->repaint();
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    // User input is held back, not discarded: clicks and keys made during the wait are delivered
    // once the normal event loop runs again.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

QtServices::QtServices() = default;

Services QtServices::services()
{
    // The order must follow the fields of Services, since the initialisation goes by position.
    return {&boxes_, &files_, &colors_, &fonts_, &shell_, &pause_};
}

} // namespace ruvel::ui
