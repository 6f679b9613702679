#pragma once

#include "app/lockedFiles/utils/qmlAppInstance.h"
#include "bannerService.h"

#include <QtQml/qqml.h>

class QQmlEngine;

// QML's BannerService singleton is the app's one banner queue.
struct BannerServiceQml
{
    Q_GADGET
    QML_FOREIGN(BannerService)
    QML_NAMED_ELEMENT(BannerService)
    QML_SINGLETON

public:
    static BannerService *create(QQmlEngine *, QJSEngine *)
    {
        return qmlAppInstance<BannerService>();
    }
};
