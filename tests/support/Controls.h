#pragma once

#include <QObject>
#include <QString>
#include <QWidget>
#include <QtGlobal>

// Finds a window's control by its objectName, as people and tests know it. A control that is
// missing or of another type stops the test program with its name: a null pointer would only
// crash without saying which control the window lacks.
template <typename T = QWidget> T *control(const QObject *window, const char *name)
{
    T *child = window->findChild<T *>(QString::fromLatin1(name));
    if (!child)
        qFatal("%s has no %s named %s", qPrintable(window->objectName()),
               T::staticMetaObject.className(), name);
    return child;
}
