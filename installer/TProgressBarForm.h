#pragma once

#include "common/ui/Services.h"
#include "installer/CopyPlan.h"

#include <QWidget>
#include <functional>
#include <memory>

namespace ruvel::installer {

namespace Ui {
class TProgressBarForm;
}

// The borderless progress window: copies the product from the source directory into the
// installation directory, showing each file pair and the overall progress, then reports
// success and ends the installer. The layout is TProgressBarForm.ui.
class TProgressBarForm : public QWidget, private CopyProgress
{
    Q_OBJECT

public:
    // `endProgram` ends the installer with an exit code: 0 after success, 1 after a failed copy.
    TProgressBarForm(ui::Services services, QString sourceDirectory, QString installDirectory,
                     std::function<void(int)> endProgram, QWidget *parent = nullptr);
    ~TProgressBarForm() override;

    // Runs the whole installation once; later calls do nothing.
    void FormActivate();
    void RestoreLongNames(const QString &directory);
    void ShowCopyPair(const QString &source, const QString &destination);
    // Advances the bar by its step of 5.
    void Step();

    QString sourceDirectory() const { return sourceDirectory_; }
    QString installDirectory() const { return installDirectory_; }

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void runSequence();
    void fitLabels();

    void showCopyPair(const QString &source, const QString &destination) override;
    void step() override;
    void pause(int milliseconds) override;
    void fileCopied(const QString &target) override;

    ui::Services services_;
    QString sourceDirectory_;
    QString installDirectory_;
    std::function<void(int)> endProgram_;
    bool started_ = false;
    std::unique_ptr<Ui::TProgressBarForm> ui;
};

} // namespace ruvel::installer
