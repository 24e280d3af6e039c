/*
 * Fills a combo box with volume roots and reports changes of the selection through driveChanged().
 * Each root passes through normalizedRoot() before it becomes an item, and sameRoot() compares
 * roots, ignoring case where drives have letters. setRoots() and setDrive() move the index under
 * filling_, which mutes the index slot, and then emit at most once themselves. A user's pick is
 * reported by the two slots the constructor connects.
 */
#include "common/ui/DriveComboBox.h"

#include "common/platform/Platform.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPixmap>
#include <QStorageInfo>

namespace ruvel::ui {

namespace {

// A small hard-disk picture: a grey box with a green light.
QIcon driveIcon()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(QColor(64, 64, 64));
    p.setBrush(QColor(192, 192, 192));
    p.drawRect(1, 5, 13, 7);
    p.setPen(Qt::white);
    p.drawLine(2, 6, 13, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 160, 0));
    p.drawRect(11, 9, 2, 2);
    return QIcon(pixmap);
}

bool sameRoot(const QString &a, const QString &b)
{
    const auto cs = platform::hasDriveLetters() ? Qt::CaseInsensitive : Qt::CaseSensitive;
    return a.compare(b, cs) == 0;
}

} // namespace

DriveComboBox::DriveComboBox(QWidget *parent) : QComboBox(parent)
{
    // drive() is still empty here, so this first fill emits nothing. It also leaves filling_
    // false, so the flag has to be raised after it, not before.
    setRoots(platform::volumeRoots());
    const QString current = rootOf(QDir::currentPath());
    filling_ = true;
    const int index =
        findText(current, platform::hasDriveLetters() ? Qt::MatchFixedString : Qt::MatchExactly);
    if (index >= 0)
        setCurrentIndex(index);
    else if (!current.isEmpty())
        setDrive(current);
    filling_ = false;
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        if (filling_)
            return;
        // Qt emits currentIndexChanged before activated, so this flag tells the slot below that
        // the pick has already been reported.
        pickChanged_ = true;
        emit driveChanged();
    });
    // Picking the drive already shown signals too: where volumes are mounted inside one tree,
    // the directory list may have been moved off that drive, and the pick takes it back.
    connect(this, &QComboBox::activated, this, [this] {
        if (!pickChanged_)
            emit driveChanged();
        pickChanged_ = false;
    });
}

QString DriveComboBox::normalizedRoot(const QString &root)
{
    QString text = QDir::toNativeSeparators(root);
    if (platform::hasDriveLetters()) {
        text = text.toUpper();
        // A bare "c:" becomes "C:\".
        if (text.size() == 2 && text.at(1) == QLatin1Char(':'))
            text += QLatin1Char('\\');
    } else if (text.size() > 1 && text.endsWith(QLatin1Char('/'))) {
        // "/mnt/usb/" becomes "/mnt/usb", while "/" is kept because its size is 1.
        text.chop(1);
    }
    return text;
}

QString DriveComboBox::rootOf(const QString &path)
{
    // With drive letters, "c:/work/site" is cut to "c:" below, and normalizedRoot() makes that
    // "C:\".
    const QString absolute = QDir::cleanPath(QDir(path).absolutePath());
    if (platform::hasDriveLetters())
        return normalizedRoot(absolute.left(2));
    // The deepest mount point above the path; a path that does not exist yet lies on the
    // volume of its nearest existing ancestor.
    QString probe = absolute;
    // If only "/mnt/usb" exists, "/mnt/usb/new/a" is shortened twice. The test for "/" guarantees
    // that the loop ends.
    while (!QFileInfo::exists(probe) && probe != QLatin1String("/"))
        probe = QFileInfo(probe).absolutePath();
    const QStorageInfo volume(probe);
    return volume.isValid() ? normalizedRoot(volume.rootPath()) : QStringLiteral("/");
}

void DriveComboBox::setRoots(const QStringList &roots)
{
    // Must be read before clear(), which drops the selection.
    const QString before = drive();
    filling_ = true;
    clear();
    const QIcon icon = driveIcon();
    for (const QString &root : roots)
        addItem(icon, normalizedRoot(root));
    int index = -1;
    for (int i = 0; i < count(); ++i)
        if (sameRoot(itemText(i), before))
            index = i;
    // Without a match the first item is taken. An empty list gets index -1, for which drive()
    // returns an empty string.
    setCurrentIndex(index >= 0 ? index : (count() > 0 ? 0 : -1));
    filling_ = false;
    if (!sameRoot(drive(), before) && !before.isEmpty())
        emit driveChanged();
}

QStringList DriveComboBox::roots() const
{
    QStringList result;
    for (int i = 0; i < count(); ++i)
        result << itemText(i);
    return result;
}

QString DriveComboBox::drive() const
{
    return currentIndex() >= 0 ? currentText() : QString();
}

QString DriveComboBox::driveLetter() const
{
    const QString root = drive();
    if (platform::hasDriveLetters())
        return root.left(1);
    return root;
}

void DriveComboBox::setDrive(const QString &root)
{
    const QString wanted = normalizedRoot(root);
    const QString before = drive();
    // The earlier value is put back at the end, so a call made while filling, as in the
    // constructor, stays silent.
    const bool wasFilling = filling_;
    filling_ = true;
    int index = -1;
    for (int i = 0; i < count(); ++i)
        if (sameRoot(itemText(i), wanted))
            index = i;
    if (index < 0) {
        addItem(driveIcon(), wanted);
        index = count() - 1;
    }
    setCurrentIndex(index);
    filling_ = wasFilling;
    if (!filling_ && !sameRoot(drive(), before))
        emit driveChanged();
}

} // namespace ruvel::ui
