#include "editor/window/AboutTexts.h"

namespace ruvel {

QString osText(const platform::OsFigures &figures)
{
    QString name;
    quint32 build = figures.build;
    switch (figures.family) {
    case platform::OsFigures::Windows95:
        name = QStringLiteral("Windows 95");
        // The 95 family reports its version in the high word of the build number.
        build &= 0xFFFFu;
        break;
    case platform::OsFigures::WindowsNT:
        name = QStringLiteral("Windows NT");
        break;
    case platform::OsFigures::Other:
        name = figures.name.isEmpty() ? QStringLiteral("Windows") : figures.name;
        return QStringLiteral("%1 %2.%3")
            .arg(name, QString::number(figures.major), QString::number(figures.minor));
    }
    if (figures.servicePack.isEmpty())
        return QStringLiteral("%1 %2.%3 (Build %4)")
            .arg(name, QString::number(figures.major), QString::number(figures.minor),
                 QString::number(build));
    // One substitution pass, so a "%" in a reported text is shown as it is.
    return QStringLiteral("%1 %2.%3 (Build %4: %5)")
        .arg(name, QString::number(figures.major), QString::number(figures.minor),
             QString::number(build), figures.servicePack);
}

QString memoryText(quint64 bytes, const QLocale &locale)
{
    // The figure follows the pattern "#,###": every digit optional, so nothing at all is
    // written for zero, and groups of three joined by the thousands separator. QLocale's own
    // grouping is not used: the C locale leaves it out and some locales group differently.
    const quint64 kilobytes = bytes / 1024;
    const QString digits = kilobytes == 0 ? QString() : QString::number(kilobytes);
    const QString separator = locale.groupSeparator();
    QString grouped;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += separator;
        grouped += digits.at(i);
    }
    return grouped + QStringLiteral(" KB");
}

} // namespace ruvel
