#pragma once

#include "common/ui/Services.h"

#include <QPoint>
#include <QWidget>
#include <memory>

namespace Ui {
class TXYForm;
}

namespace ruvel {

// The coordinate picker "XY Coordinates": a white area of the applet's size with a red mark at
// the frame's position. Moving the pointer shows its position; pressing and releasing a button
// draws red lines to measure with. It writes nothing back into the editor. The layout is
// TXYForm.ui.
class TXYForm : public QWidget
{
    Q_OBJECT

public:
    TXYForm(ui::MessageBoxes &boxes, QWidget *parent = nullptr);
    ~TXYForm() override;

    // The editor's View button: opens a new picker for the applet size and frame position as
    // typed, and returns it. A text that is not an integer throws the conversion error; the
    // picker is visible by then and keeps what was done before the failing conversion.
    static TXYForm *XYBtnClick(QWidget *parent, ui::MessageBoxes &boxes, const QString &appletWidth,
                               const QString &appletHeight, const QString &xPos,
                               const QString &yPos);

    // Where the next red line starts.
    QPoint AnchorPoint;

private:
    void Image1MouseMove();
    void Image1MouseDown();
    void Image1MouseUp();
    void RefreshBtnClick();
    void CloseBtnClick();

    // The red line of pen width 2 from the anchor to (X + 1, Y).
    void drawLineTo(int X, int Y);

    std::unique_ptr<::Ui::TXYForm> ui;
};

} // namespace ruvel
