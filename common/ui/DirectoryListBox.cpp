/*
 * Shows the file system as an indented flat list: the chain of folders from the root to the
 * current one, then that folder's subfolders. Opening an entry and switching drives both go
 * through setDirectory, which updates the state, rebuilds the rows and then signals a change. The
 * current directory, its drive and the last directory used on each drive are the shared state, and
 * fill derives the rows from the first of these alone. Paths are normalized before they are stored
 * or compared, since the comparisons are plain text.
 */
#include "common/ui/DirectoryListBox.h"

#include "common/ui/DriveComboBox.h"
#include "common/platform/Platform.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPixmap>
#include <QStyledItemDelegate>

namespace ruvel::ui {

namespace {

// Pixels per tree level.
constexpr int kIndent = 10;

QPixmap folderPixmap(bool open)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing, false);
    const QColor outline(128, 96, 0);
    p.setPen(outline);
    p.setBrush(QColor(230, 190, 60));
    // The tab and the back of the folder.
    p.drawRect(1, 3, 5, 2);
    p.drawRect(1, 4, 13, 9);
    if (open) {
        // The front flap tilted forward.
        p.setBrush(QColor(255, 224, 112));
        const QPoint flap[] = {{3, 7}, {15, 7}, {13, 13}, {1, 13}};
        p.drawPolygon(flap, 4);
    } else {
        p.setPen(QColor(255, 236, 150));
        p.drawLine(2, 6, 13, 6);
    }
    return pixmap;
}

// Shifts each entry right by its level, so the list reads as a tree.
class IndentDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        // The option is const, so a copy is moved; a row at level 3 starts 30 pixels further
        // right.
        QStyleOptionViewItem shifted(option);
        shifted.rect.setLeft(option.rect.left() + indentOf(index));
        QStyledItemDelegate::paint(painter, shifted, index);
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // Widened by the same shift, so the moved text still fits the row.
        size.rwidth() += indentOf(index);
        return size;
    }

private:
    static int indentOf(const QModelIndex &index)
    {
        return index.data(DirectoryListBox::LevelRole).toInt() * kIndent;
    }
};

QString normalized(const QString &path)
{
    // Gives one spelling per path. With drive letters "c:" becomes "C:/" before the separators are
    // made native; without the slash it would mean the current directory of that drive instead of
    // its root.
    QString clean = QDir::cleanPath(QDir(path).absolutePath());
    if (platform::hasDriveLetters() && clean.size() >= 2 && clean.at(1) == QLatin1Char(':')) {
        clean[0] = clean.at(0).toUpper();
        if (clean.size() == 2)
            clean += QLatin1Char('/');
    }
    return QDir::toNativeSeparators(clean);
}

// True when `path` is `root` or lies below it.
bool liesOn(const QString &path, const QString &root)
{
    const auto cs = platform::hasDriveLetters() ? Qt::CaseInsensitive : Qt::CaseSensitive;
    if (path.compare(root, cs) == 0)
        return true;
    // The separator is needed so that "/database" is not taken to lie below "/data". A root such
    // as "/" already ends with one.
    QString prefix = root;
    if (!prefix.endsWith(QDir::separator()))
        prefix += QDir::separator();
    return path.startsWith(prefix, cs);
}

// The chain from the file system's root down to `path`, each as a full path.
QStringList chainTo(const QString &path)
{
    // For "/a/b" this gives "/", "/a", "/a/b". If a parent cannot be entered, the walk stops and
    // the chain begins lower down.
    QStringList chain;
    QDir dir(QDir::fromNativeSeparators(path));
    chain.prepend(normalized(dir.absolutePath()));
    while (!dir.isRoot() && dir.cdUp())
        chain.prepend(normalized(dir.absolutePath()));
    return chain;
}

QString entryName(const QString &fullPath)
{
    // A root has no file name, so its full path is shown.
    const QFileInfo info(QDir::fromNativeSeparators(fullPath));
    return QDir(info.absoluteFilePath()).isRoot() ? fullPath : info.fileName();
}

} // namespace

DirectoryListBox::DirectoryListBox(QWidget *parent) : QListWidget(parent)
{
    setItemDelegate(new IndentDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setIconSize(QSize(16, 16));
    // The order matters: the drive is derived from the directory, and fill reads the directory.
    directory_ = normalized(QDir::currentPath());
    drive_ = DriveComboBox::rootOf(directory_);
    fill();
    connect(this, &QListWidget::itemActivated, this, &DirectoryListBox::openEntry);
}

QString DirectoryListBox::directory() const
{
    return directory_;
}

bool DirectoryListBox::setDirectory(const QString &path)
{
    // Refused before anything changes, so on false the list and its state are as they were.
    if (path.isEmpty() || !QFileInfo(path).isDir())
        return false;
    const QString target = normalized(path);
    // The drive stays while the target lies on it: with "/" chosen, opening "/mnt/disk" keeps "/"
    // even if another volume is mounted there.
    if (!liesOn(target, drive_))
        drive_ = DriveComboBox::rootOf(target);
    const bool changed = target != directory_;
    directory_ = target;
    lastOn_.insert(drive_, directory_);
    fill();
    // Sent after the rows are rebuilt, so receivers find the new state; setting the same directory
    // again refreshes the list without a signal.
    if (changed)
        emit directoryChanged();
    return true;
}

void DirectoryListBox::setDrive(const QString &root)
{
    const QString wanted = DriveComboBox::normalizedRoot(root);
    // Saved under the old drive, so coming back to it returns to this directory.
    lastOn_.insert(drive_, directory_);
    QString target = lastOn_.value(wanted);
    // Empty for a drive not visited yet, and a remembered directory may have gone. The process's
    // current directory is used if it lies on the drive, otherwise the root.
    if (target.isEmpty() || !QFileInfo(target).isDir()) {
        const QString current = normalized(QDir::currentPath());
        target = liesOn(current, wanted) ? current : wanted;
    }
    const QString before = drive_;
    // Must be set before setDirectory, which keeps a drive that contains the target: going from
    // "/" to "/mnt/disk" would otherwise leave "/" as the drive.
    drive_ = wanted;
    if (!setDirectory(target))
        drive_ = before; // the root is not there: stay where the list was
}

void DirectoryListBox::rereadTree()
{
    fill();
}

void DirectoryListBox::openEntry(QListWidgetItem *item)
{
    if (!item)
        return;
    // Copied out first, because setDirectory rebuilds the list and that deletes the item.
    const QString path = item->data(PathRole).toString();
    if (!setDirectory(path))
        fill(); // the entry went away meanwhile: show what is there now
}

void DirectoryListBox::fill()
{
    clear();
    const QIcon open(folderPixmap(true));
    const QIcon closed(folderPixmap(false));
    const QStringList chain = chainTo(directory_);
    int level = 0;
    QListWidgetItem *currentItem = nullptr;
    for (const QString &path : chain) {
        auto *item = new QListWidgetItem(open, entryName(path), this);
        item->setData(PathRole, path);
        // Counts up from the root, so after the loop the level is one deeper than the current
        // directory: for "/a/b" the chain has 0, 1 and 2, and the subfolders get 3.
        item->setData(LevelRole, level++);
        // Ends up as the last link of the chain, the current directory, which is selected and
        // scrolled to below.
        currentItem = item;
    }
    const QDir dir(QDir::fromNativeSeparators(directory_));
    QString base = directory_;
    if (!base.endsWith(QDir::separator()))
        base += QDir::separator();
    const QStringList names =
        dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString &name : names) {
        auto *item = new QListWidgetItem(closed, name, this);
        item->setData(PathRole, base + name);
        item->setData(LevelRole, level);
    }
    if (currentItem) {
        setCurrentItem(currentItem);
        scrollToItem(currentItem);
    }
}

} // namespace ruvel::ui
