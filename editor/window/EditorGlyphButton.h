#pragma once

#include <QPushButton>

namespace ruvel {

// A push button drawn the classic glyph-button way: the picture at the left edge and the
// caption centred in the space beside it. Blanks around the caption only position it, so they
// are left out when drawing; text() keeps the caption exactly as set.
class EditorGlyphButton : public QPushButton
{
    Q_OBJECT

public:
    explicit EditorGlyphButton(QWidget *parent = nullptr) : QPushButton(parent) {}

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace ruvel
