#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class TForm3;
}

namespace ruvel {

// The splash window shown while the program starts: a small borderless silver panel with the
// product name and version. The layout is TForm3.ui. It shows itself when created; the loading
// window destroys it.
class TForm3 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm3(QWidget *parent = nullptr);
    ~TForm3() override;

private:
    void fitLabels();

    std::unique_ptr<::Ui::TForm3> ui;
};

} // namespace ruvel
