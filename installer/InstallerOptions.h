#pragma once

#include "common/platform/Platform.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace ruvel::installer {

// What the installer takes from its surroundings; tests put their own values in.
struct InstallerOptions
{
    // The directory direct mode installs into.
    QString defaultDirectory = platform::defaultInstallDirectory();
    // The roots the drive list offers; none given: the system's drives or volumes.
    std::optional<QStringList> roots;
    // Ends the installer with an exit code; none given: leaves the application's event loop.
    std::function<void(int)> endProgram;
};

} // namespace ruvel::installer
