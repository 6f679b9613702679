#pragma once

#include "app/lockedFiles/listPage/listPageController.h"

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <QCoro/QCoroTask>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

class DateBrandFilters;
class FormModel;

// The exchanges of a date range, taken in from ("Exchange In") or given out to ("Exchange
// Out") the barter firms, optionally of one firm; a row cancels its exchange.
class AllExchangeController : public ListPageController
{
    Q_OBJECT
    QML_ELEMENT
    // The date filter ("y-MM-dd") and the chosen firm's "_id" (empty for all).
    Q_PROPERTY(QString fromDate READ fromDate NOTIFY filtersChanged)
    Q_PROPERTY(QString toDate READ toDate NOTIFY filtersChanged)
    Q_PROPERTY(QString barterFilter READ barterFilter NOTIFY filtersChanged)
    // The end drawer's fields: "date_range_1" and "filter1Barter".
    Q_PROPERTY(FormModel *filtersForm READ filtersForm CONSTANT)
    Q_PROPERTY(bool isCancelling READ isCancelling NOTIFY isCancellingChanged)

public:
    explicit AllExchangeController(QObject *parent = nullptr);
    ~AllExchangeController() override;

    // The page is on screen the first time: the firms, then the first tab.
    Q_INVOKABLE void onReady();
    // A firm's "_id" (or "" for all): both titles, the firm filter and a reload of the
    // selected tab.
    Q_INVOKABLE void filterHelper(const QString &firmId);
    // A row tapped: asks, then cancels its exchange ("In" from tab 1, "Out" from tab 2).
    Q_INVOKABLE void rowTapped(int tabIndex, int row);
    Q_INVOKABLE void copySku(const QString &sku) const;
    Q_INVOKABLE void callFirm(const QString &contact) const;

    std::vector<nlohmann::ordered_json> tabFilters(int tabIndex) const override;

    QString fromDate() const { return m_fromDate; }
    QString toDate() const { return m_toDate; }
    QString barterFilter() const { return m_barterFilter; }
    FormModel *filtersForm() const { return m_filtersForm; }
    bool isCancelling() const { return m_cancelling; }
    // The firms offered by the firm filter: ("_id", "memberName") pairs.
    const std::vector<std::pair<QString, QString>> &barterFirms() const { return m_firms; }

signals:
    void filtersChanged();
    void isCancellingChanged();

private:
    QCoro::Task<> fetchDropData();
    QCoro::Task<> cancelExchange(int tabIndex, int row);
    void setCancelling(bool cancelling);

    QString m_fromDate;
    QString m_toDate;
    QString m_barterFilter;
    std::vector<std::pair<QString, QString>> m_firms;
    FormModel *m_filtersForm;
    std::unique_ptr<DateBrandFilters> m_filters;
    bool m_cancelling = false;
};
