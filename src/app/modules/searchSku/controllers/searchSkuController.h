#pragma once

#include "app/lockedFiles/listPage/listPageController.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// SKU search: units found by SKU or by the party of the bill holding them, 200 a page,
// with the purchase and sale bill of a unit on demand.
class SearchSkuController : public ListPageController
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit SearchSkuController(QObject *parent = nullptr);
    ~SearchSkuController() override;

    // The page is on screen: nothing is asked before something is searched.
    Q_INVOKABLE void onReady();
    // A unit row's texts, the role "texts" of its row: "modelName", "line1" ... "line3", "sku",
    // "status", "saleLine" (empty unless sold), "notUploaded", "isDemo", "day", "month" and "menu"
    // (the "More Info" entries, each {"value", "text"}).
    QVariantMap rowTexts(int row) const;
    // A "More Info" choice ("Purchase" or "Sale") of a row: the look-up of its bill.
    Q_INVOKABLE void moreInfo(int row, const QString &kind);
    Q_INVOKABLE void copySku(const QString &sku) const;
    // The sale bill's number badge: the print page of that bill.
    Q_INVOKABLE void printBill(const QVariantMap &bill) const;

    // The texts of a bill's dialog: "kind" ("Purchase"/"Sale"), "id", "name", "contact",
    // "number", "quantity" ("2 PC"), "date" and "email".
    static QVariantMap billTexts(const QString &kind, const nlohmann::ordered_json &bill);
    // The "More Info" entries of a unit.
    static QVariantList menuOf(const nlohmann::ordered_json &unit);

signals:
    // 100 ms after a look-up's bill was read (only the newest look-up's).
    void billReady(const QVariantMap &bill);

private:
    QCoro::Task<> lookUp(nlohmann::ordered_json body, QString kind);

    int m_lookUps = 0;
};
