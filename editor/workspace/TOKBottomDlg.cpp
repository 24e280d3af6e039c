/*
 * Ties the shared browser location dialog to Netscape by passing its browser value, label and
 * title to the base class, which does the remaining work.
 */
#include "editor/workspace/TOKBottomDlg.h"

namespace ruvel {

TOKBottomDlg::TOKBottomDlg(const QString &programDirectory, const ui::Services &services,
                           QWidget *parent)
    : BrowserLocationDialog(Browser::Netscape, QStringLiteral("Location of Netscape Navigator:"),
                            QStringLiteral("Ruvel - Select Browser Program"), programDirectory,
                            services, parent)
{
    setObjectName(QStringLiteral("TOKBottomDlg"));
}

} // namespace ruvel
