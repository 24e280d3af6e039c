#pragma once

#include "installer/InstallerOptions.h"
#include "common/ui/Services.h"

namespace ruvel::installer {

// The installer's start: asks whether to install; on Yes shows the install-directory dialog
// and runs the event loop until the installer ends. Returns the exit code (0 after No).
// Needs a QApplication; the caller sets the application title.
int runInstaller(ui::Services services, InstallerOptions options = {});

} // namespace ruvel::installer
