#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

namespace ruvel {

// The coordinate picker's drawing surface: a picture the applet's size, shown at its own size.
// It reports every pointer move (button or not), press and release, and keeps where the pointer
// was, in surface pixels.
class XYImage : public QWidget
{
    Q_OBJECT

public:
    explicit XYImage(QWidget *parent = nullptr);

    QImage &picture() { return picture_; }
    const QImage &picture() const { return picture_; }
    // A new white picture of that size; zero or negative sizes give an empty surface.
    void setPictureSize(int width, int height);

    // Where the pointer was at the last move, press or release.
    QPoint pointer() const { return pointer_; }

signals:
    void mouseMoved();
    void mousePressed();
    void mouseReleased();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QImage picture_;
    QPoint pointer_;
};

} // namespace ruvel
