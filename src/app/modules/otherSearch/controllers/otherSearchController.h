#pragma once

#include "app/lockedFiles/listPage/listPageController.h"

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// "Other Search": other-sale bills found by a text in a line's product, description or SKU,
// or in the invoice number; 200 a page, in the server's order. Nothing is asked while the
// search text is empty.
class OtherSearchController : public ListPageController
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit OtherSearchController(QObject *parent = nullptr);
    ~OtherSearchController() override;

    // The page is on screen the first time: the list starts empty.
    Q_INVOKABLE void onReady();
    // The page is shown (not re-rendered): the busy flag is released.
    Q_INVOKABLE void pageShown();

    // Its rows are the bill rows of the other-sale pages (see otherSaleRows.h).
    Q_INVOKABLE void openPrint(const QString &billId);
    Q_INVOKABLE void copySku(const QString &sku) const;
    Q_INVOKABLE void deleteBill(const QString &billId);
};
