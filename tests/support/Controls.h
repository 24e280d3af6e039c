#pragma once

#include <QObject>
#include <QString>
#include <QWidget>
#include <QtGlobal>

// Finds a window's control by its objectName, as people and tests know it; `window` is any
// kind of pointer to the window (plain, unique_ptr, QPointer). A control that is missing or of
// another type stops the test program with its name: a null pointer would only crash without
// saying which control the window lacks.
template <typename T = QWidget, typename Window> T *control(const Window &window, const char *name)
{
    const QObject *parent = &*window;
    T *child = parent->template findChild<T *>(QString::fromLatin1(name));
    if (!child)
        qFatal("%s has no %s named %s", qPrintable(parent->objectName()),
               T::staticMetaObject.className(), name);
    return child;
}
