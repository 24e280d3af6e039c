#include "installer/RunInstaller.h"

#include "installer/TDialogForm1.h"

#include <QApplication>

namespace ruvel::installer {

int runInstaller(ui::Services services, InstallerOptions options)
{
    // The installer ends where its windows say so, not when its last window happens to close:
    // the dialog hides while the abort question is up and when the progress window takes over.
    QApplication::setQuitOnLastWindowClosed(false);
    if (!services.boxes->customYesNo(
            nullptr,
            QStringLiteral("This will install Ruvel on your system. Do you want to Continue?")))
        return 0;
    TDialogForm1 dialog(services, std::move(options));
    dialog.show();
    return QApplication::exec();
}

} // namespace ruvel::installer
