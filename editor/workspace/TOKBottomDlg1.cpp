/*
 * Ties the shared browser location dialog to Internet Explorer by passing its browser value, label
 * and title to the base class; only the object name is set here.
 */
#include "editor/workspace/TOKBottomDlg1.h"

namespace ruvel {

TOKBottomDlg1::TOKBottomDlg1(const QString &programDirectory, const ui::Services &services,
                             QWidget *parent)
    : BrowserLocationDialog(Browser::InternetExplorer,
                            QStringLiteral("Location of Microsoft Internet Explorer:"),
                            QStringLiteral("Ruvel Animator - Select Browser Program"),
                            programDirectory, services, parent)
{
    setObjectName(QStringLiteral("TOKBottomDlg1"));
}

} // namespace ruvel
