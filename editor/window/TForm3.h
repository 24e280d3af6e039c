#pragma once

#include <QWidget>

class QFrame;
class QLabel;

namespace ruvel {

// The splash window shown while the program starts: a small borderless silver panel with the
// product name and version. It shows itself when created; the loading window destroys it.
class TForm3 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm3(QWidget *parent = nullptr);

    QFrame *Panel1 = nullptr;
    QLabel *Label1 = nullptr; // "Ruvel"
    QLabel *Label2 = nullptr; // "Version: 2.15"
    QLabel *Label3 = nullptr; // the one-line notice
};

} // namespace ruvel
