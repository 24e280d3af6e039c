#pragma once

#include <QHash>
#include <QListWidget>
#include <QString>

namespace ruvel::ui {

// The directory tree list of the directory dialogs: the path from the root down to the current
// directory (indented, open folders), then the current directory's subdirectories (closed
// folders). Opening an entry (double click or Enter) moves there. It starts in the process's
// current directory and never changes the process's current directory itself.
class DirectoryListBox : public QListWidget
{
    Q_OBJECT
public:
    explicit DirectoryListBox(QWidget *parent = nullptr);

    // The current directory with native separators and no trailing separator, except for a
    // root ("C:\", "/").
    QString directory() const;
    // Moves to an existing directory (a relative path counts from the process's current
    // directory). Returns false and changes nothing when `path` is no directory.
    // directoryChanged() follows when the directory changed.
    bool setDirectory(const QString &path);
    // Moves to that drive's current directory: the last directory this list showed on it, else
    // the process's current directory when it lies on that root, else the root itself.
    void setDrive(const QString &root);
    // Reads the tree again, e.g. after a directory was created.
    void rereadTree();

    // The role under which each entry keeps its full path.
    static constexpr int PathRole = Qt::UserRole + 1;
    // The role under which each entry keeps its indentation level.
    static constexpr int LevelRole = Qt::UserRole + 2;

signals:
    void directoryChanged();

private:
    void openEntry(QListWidgetItem *item);
    void fill();

    QString directory_;
    QString drive_;                  // the root the list is on
    QHash<QString, QString> lastOn_; // the last directory shown on each root
};

} // namespace ruvel::ui
