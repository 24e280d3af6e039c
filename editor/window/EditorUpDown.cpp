/*
 * Steps the whole number in a buddy line edit up or down, from two arrow buttons or from the arrow
 * keys pressed in the edit. The edit's text is the value that counts: step() reads it again before
 * changing it, and position_ serves when the text is no number.
 */
#include "editor/window/EditorUpDown.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

namespace ruvel {

namespace {

// The number an edit holds: optional blanks and sign, digits. Nothing else counts.
std::optional<int> number(const QString &text)
{
    bool ok = false;
    // Empty text, trailing letters and numbers beyond the range of int all fail here.
    const int value = text.trimmed().toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

} // namespace

EditorUpDown::EditorUpDown(QWidget *parent)
    : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this))
{
    for (QToolButton *button : {up_, down_}) {
        button->setAutoRepeat(true);
        // Clicking an arrow leaves the keyboard focus where it was.
        button->setFocusPolicy(Qt::NoFocus);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    up_->setObjectName(QStringLiteral("UpArrow"));
    down_->setObjectName(QStringLiteral("DownArrow"));
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(up_);
    layout->addWidget(down_);
    connect(up_, &QToolButton::clicked, this, &EditorUpDown::stepUp);
    connect(down_, &QToolButton::clicked, this, &EditorUpDown::stepDown);
}

void EditorUpDown::setBuddy(QLineEdit *buddy)
{
    if (buddy_)
        buddy_->removeEventFilter(this);
    buddy_ = buddy;
    if (buddy_) {
        buddy_->installEventFilter(this);
        // Only the remembered position is clamped; the edit's text stays as it is.
        if (const auto value = number(buddy_->text()))
            position_ = std::clamp(*value, minimum_, maximum_);
    }
}

void EditorUpDown::setRange(int minimum, int maximum)
{
    minimum_ = minimum;
    maximum_ = maximum;
    // std::clamp requires that minimum is not above maximum.
    position_ = std::clamp(position_, minimum_, maximum_);
}

bool EditorUpDown::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == buddy_ && event->type() == QEvent::KeyPress && isEnabled()) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() == Qt::NoModifier &&
            (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
            step(key->key() == Qt::Key_Up ? +1 : -1);
            // Returning true keeps the key from the edit itself; arrows with a modifier such as
            // Shift pass through.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void EditorUpDown::step(int delta)
{
    if (!buddy_)
        return;
    // With a range of 0 to 50, the text "70" counts as 50, so a step down writes 49.
    if (const auto value = number(buddy_->text()))
        position_ = std::clamp(*value, minimum_, maximum_);
    position_ = std::clamp(position_ + delta, minimum_, maximum_);
    buddy_->setText(QString::number(position_));
}

} // namespace ruvel
