#pragma once

#include <QListWidget>
#include <QString>

namespace ruvel::ui {

// The file list of the directory dialogs: the files of one directory in grey, with file icons
// and single selection. It only shows; choosing a file does nothing.
class FileListBox : public QListWidget
{
    Q_OBJECT
public:
    explicit FileListBox(QWidget *parent = nullptr);

    // Lists the files of `path` (empty for a directory that cannot be read).
    void setDirectory(const QString &path);
    QString directory() const;

private:
    QString directory_;
};

} // namespace ruvel::ui
