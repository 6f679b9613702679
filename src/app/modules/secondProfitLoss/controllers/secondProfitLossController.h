#pragma once

#include "app/lockedFiles/listPage/listPageController.h"

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class FormModel;

// "Profit/Loss" of the pre-owned trade: the units sold in a sale-day range, each with its
// purchase price, sale price and their difference.
class SecondProfitLossController : public ListPageController
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString fromDate READ fromDate NOTIFY filtersChanged)
    Q_PROPERTY(QString toDate READ toDate NOTIFY filtersChanged)
    // The end drawer's "date_range_1".
    Q_PROPERTY(FormModel *filters READ filters CONSTANT)

public:
    explicit SecondProfitLossController(QObject *parent = nullptr);
    ~SecondProfitLossController() override;

    Q_INVOKABLE void onReady();
    Q_INVOKABLE void copySku(const QString &sku) const;

    std::vector<nlohmann::ordered_json> tabFilters(int tabIndex) const override;

    QString fromDate() const { return m_fromDate; }
    QString toDate() const { return m_toDate; }
    FormModel *filters() const { return m_filters; }

signals:
    void filtersChanged();

private:
    QString m_fromDate;
    QString m_toDate;
    FormModel *m_filters;
};
