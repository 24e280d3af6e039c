#pragma once

#include "common/platform/Platform.h"

#include <QLocale>
#include <QString>

// The two texts the About box shows, as pure functions of the platform's figures, so every
// system's case can be checked anywhere.
namespace ruvel {

// The operating system line: "Windows NT 4.0 (Build 1381: Service Pack 3)" and its relatives
// for the two Windows families; "<name> <major>.<minor>" for every other system, where the
// name is the kernel's ("Linux 6.1") or "Windows" when the system gives none.
QString osText(const platform::OsFigures &figures);

// Total physical memory as whole kilobytes, grouped by three with the locale's thousands
// separator, followed by " KB": 67108864 bytes read "65,536 KB" in English.
QString memoryText(quint64 bytes, const QLocale &locale);

} // namespace ruvel
