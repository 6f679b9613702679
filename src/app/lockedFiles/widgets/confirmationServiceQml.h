#pragma once

#include "app/lockedFiles/utils/qmlAppInstance.h"
#include "confirmationService.h"

#include <QtQml/qqml.h>

// QML's ConfirmationService singleton is the app's one instance. (Qt 6.4 builds a
// default-constructible QML_SINGLETON with its constructor and ignores its create(); a foreign
// wrapper is the way to hand QML an existing object.)
struct ConfirmationServiceQml
{
    Q_GADGET
    QML_FOREIGN(ConfirmationService)
    QML_NAMED_ELEMENT(ConfirmationService)
    QML_SINGLETON

public:
    static ConfirmationService *create(QQmlEngine *, QJSEngine *)
    {
        return qmlAppInstance<ConfirmationService>();
    }
};
