#pragma once

#include "app/lockedFiles/utils/qmlAppInstance.h"
#include "appResponsiveWidget.h"

#include <QtQml/qqml.h>

class QQmlEngine;

// QML's AppResponsiveWidget singleton is the app's one set of width classes.
struct AppResponsiveWidgetQml
{
    Q_GADGET
    QML_FOREIGN(AppResponsiveWidget)
    QML_NAMED_ELEMENT(AppResponsiveWidget)
    QML_SINGLETON

public:
    static AppResponsiveWidget *create(QQmlEngine *, QJSEngine *)
    {
        return qmlAppInstance<AppResponsiveWidget>();
    }
};
