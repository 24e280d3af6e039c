#include "common/ui/Services.h"

#include "common/Error.h"

#include <QApplication>
#include <QStringList>

namespace ruvel::ui {

namespace {

// Kept apart from Qt's display name, which Qt would append to every window caption.
QString &titleStore()
{
    static QString title;
    return title;
}

} // namespace

bool displayAvailable(int argc, const char *const *argv)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // Qt takes its options with one dash or two, each followed by its value.
    for (int i = 1; i + 1 < argc; ++i) {
        QByteArray option(argv[i]);
        if (option.startsWith("--"))
            option.remove(0, 1);
        if (option == "-platform" || option == "-display")
            return true;
    }
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
#else
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    return true;
#endif
}

QString applicationTitle()
{
    return titleStore();
}

void setApplicationTitle(const QString &title)
{
    titleStore() = title;
    QCoreApplication::setApplicationName(title);
}

QString qtFilter(const QString &barFilter)
{
    const QStringList parts = barFilter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts.at(i + 1);
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        QString name = parts.at(i);
        // The name already shows its patterns ("GIF Files(*.gif)"); Qt takes the patterns from
        // the last parentheses, so give it exactly the ones that apply.
        const qsizetype paren = name.indexOf(QLatin1Char('('));
        if (paren >= 0)
            name = name.left(paren).trimmed();
        filters << QStringLiteral("%1 (%2)").arg(name, patterns);
    }
    return filters.join(QStringLiteral(";;"));
}

void guard(MessageBoxes &boxes, QWidget *parent, const std::function<void()> &handler) noexcept
{
    try {
        try {
            handler();
        } catch (...) {
            boxes.error(parent, failureMessage(std::current_exception()));
        }
    } catch (...) {
        // Showing the box itself failed; the handler still must not throw into the event loop.
    }
}

} // namespace ruvel::ui
