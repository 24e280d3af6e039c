#pragma once

#include <QComboBox>
#include <QString>
#include <QStringList>

namespace ruvel::ui {

// The drive list of the directory dialogs: drive roots in upper case on Windows ("C:\"), the
// mounted volumes' roots elsewhere ("/" first). It starts on the drive of the current directory.
class DriveComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit DriveComboBox(QWidget *parent = nullptr);

    // Replaces the offered roots. The selection stays where it was when that root is still
    // offered; otherwise the first root is selected and driveChanged() follows.
    void setRoots(const QStringList &roots);
    QStringList roots() const;

    // The selected root, e.g. "C:\" or "/"; empty when nothing is offered.
    QString drive() const;
    // What the drive messages name: the letter on Windows ("C"), the root itself elsewhere.
    QString driveLetter() const;
    // Selects `root`, adding it to the list when it is not offered yet. driveChanged() follows
    // only when the selection changed.
    void setDrive(const QString &root);

    // The root a path lies on: its drive on Windows, its volume's mount point elsewhere.
    static QString rootOf(const QString &path);
    // A root in the form the list shows and compares: native separators, upper case and a
    // trailing backslash on Windows.
    static QString normalizedRoot(const QString &root);

signals:
    // The user picked a drive (also the one already selected), or setDrive() changed the
    // selection.
    void driveChanged();

private:
    bool filling_ = false;
    bool pickChanged_ = false; // the current pick already signalled through the index change
};

} // namespace ruvel::ui
