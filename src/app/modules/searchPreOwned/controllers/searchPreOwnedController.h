#pragma once

#include "app/lockedFiles/listPage/listPageController.h"

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// Any pre-owned unit, in stock, held or sold, found by sticker number, model, SKU or either
// customer's name or contact; 200 a page, nothing asked before a search.
class SearchPreOwnedController : public ListPageController
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit SearchPreOwnedController(QObject *parent = nullptr);
    ~SearchPreOwnedController() override;

    Q_INVOKABLE void onReady();
    Q_INVOKABLE void copySku(const QString &sku) const;
};
