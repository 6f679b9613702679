#pragma once

#include "app/lockedFiles/utils/qmlAppInstance.h"
#include "snackBarService.h"

#include <QtQml/qqml.h>

// QML's SnackBarService singleton is the app's one instance. (Qt 6.4 builds a default-constructible
// QML_SINGLETON with its constructor and ignores its create(); a foreign wrapper is the way
// to hand QML an existing object.)
struct SnackBarServiceQml
{
    Q_GADGET
    QML_FOREIGN(SnackBarService)
    QML_NAMED_ELEMENT(SnackBarService)
    QML_SINGLETON

public:
    static SnackBarService *create(QQmlEngine *, QJSEngine *)
    {
        return qmlAppInstance<SnackBarService>();
    }
};
