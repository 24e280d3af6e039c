/*
 * Lists one directory's files as grey items. Each setDirectory() call remembers the path, empties
 * the list and reads the directory afresh. Nothing here watches the disk, so later changes show
 * only after another call.
 */
#include "common/ui/FileListBox.h"

#include <QDir>
#include <QPainter>
#include <QPixmap>

namespace ruvel::ui {

namespace {

// A sheet of paper with a folded corner and a few lines of writing.
QIcon fileIcon()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(QColor(96, 96, 96));
    p.setBrush(Qt::white);
    const QPoint sheet[] = {{3, 1}, {10, 1}, {13, 4}, {13, 14}, {3, 14}};
    p.drawPolygon(sheet, 5);
    p.drawPolyline(QPolygon({QPoint(10, 1), QPoint(10, 4), QPoint(13, 4)}));
    p.setPen(QColor(160, 160, 160));
    for (int y = 6; y <= 12; y += 2)
        p.drawLine(5, y, 11, y);
    return QIcon(pixmap);
}

} // namespace

FileListBox::FileListBox(QWidget *parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setIconSize(QSize(16, 16));
    QPalette grey = palette();
    grey.setColor(QPalette::Text, QColor(128, 128, 128));
    setPalette(grey);
}

void FileListBox::setDirectory(const QString &path)
{
    directory_ = QDir::toNativeSeparators(path);
    clear();
    const QIcon icon = fileIcon();
    // Without QDir::Hidden the filter leaves out hidden files as well as subdirectories. An
    // unreadable directory gives no names, yet directory() still reports its path.
    const QStringList names = QDir(QDir::fromNativeSeparators(path))
                                  .entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString &name : names) {
        // Passing the list as parent appends the item and hands over ownership; clear() deletes
        // it.
        auto *item = new QListWidgetItem(icon, name, this);
        item->setForeground(QColor(128, 128, 128));
    }
}

QString FileListBox::directory() const
{
    return directory_;
}

} // namespace ruvel::ui
