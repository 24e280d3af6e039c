/*
 * Paints the button in layers: the style's bevel, the icon, the caption and finally the focus
 * frame. One style option, filled at the start, supplies the state and the rectangles for the
 * style calls, so the parts follow the current style.
 */
#include "editor/window/EditorGlyphButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace ruvel {

void EditorGlyphButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Only the bevel is drawn here, because the style's full button would add its own label.
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    constexpr int kMargin = 8;
    constexpr int kGap = 4;
    const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    // Without an icon the caption is centred across the whole contents area.
    int textLeft = area.left();
    if (!icon().isNull()) {
        const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
        const QSize size = iconSize();
        const QRect iconRect(area.left() + kMargin - 2, area.center().y() - size.height() / 2 + 1,
                             size.width(), size.height());
        icon().paint(&painter, iconRect, Qt::AlignCenter, mode);
        textLeft = iconRect.right() + kGap;
    }
    QRect textRect = area;
    textRect.setLeft(textLeft);
    // Only the caption shifts while the button is held down; the icon keeps its place.
    if (isDown())
        textRect.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                           style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    style()->drawItemText(&painter, textRect, Qt::AlignCenter | Qt::TextShowMnemonic, palette(),
                          isEnabled(), text().trimmed(), QPalette::ButtonText);

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

} // namespace ruvel
