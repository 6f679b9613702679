#pragma once

#include "app/lockedFiles/utils/qmlAppInstance.h"
#include "sheetExport.h"

#include <QtQml/qqml.h>

// QML's SheetExport singleton is the app's one instance.
struct SheetExportQml
{
    Q_GADGET
    QML_FOREIGN(SheetExport)
    QML_NAMED_ELEMENT(SheetExport)
    QML_SINGLETON

public:
    static SheetExport *create(QQmlEngine *, QJSEngine *) { return qmlAppInstance<SheetExport>(); }
};
