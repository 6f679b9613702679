#pragma once

#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "app/lockedFiles/export/sheetRows.h"
#include "app/lockedFiles/listPage/listPageController.h"

#include <QCoro/QCoroTask>
#include <nlohmann/json_fwd.hpp>

class FormModel;
class GlobalController;

// The sale report: "Profit/Loss", the units sold in a sale-date range (one brand or all,
// narrowed by a SKU search) with their cost, selling price and difference, answered whole
// by "custom/getProfitLoss".
class AllSaleUploadedController : public ListPageController
{
    Q_OBJECT
    QML_ELEMENT
    // The sale-date range ("y-MM-dd") and the chosen brand's "_id" (empty for all).
    Q_PROPERTY(QString startDate READ startDate NOTIFY filtersChanged)
    Q_PROPERTY(QString endDate READ endDate NOTIFY filtersChanged)
    Q_PROPERTY(QString brandFilter READ brandFilter NOTIFY filtersChanged)
    // The left drawer's fields: "date_range_1" and "filter1Brand".
    Q_PROPERTY(FormModel *filtersForm READ filtersForm CONSTANT)
    Q_PROPERTY(bool isProcessing READ isProcessing NOTIFY isProcessingChanged)

public:
    explicit AllSaleUploadedController(QObject *parent = nullptr);
    ~AllSaleUploadedController() override;

    // The page is on screen the first time: the first load, for all brands.
    Q_INVOKABLE void onReady();
    Q_INVOKABLE void pageShown();
    // A brand's "_id" (or "" for all): the title, the brand filter and a reload.
    Q_INVOKABLE void filterHelper(const QString &brandId);
    Q_INVOKABLE void downloadExcel();
    // The texts of a sold unit's row; empty outside the rows.
    Q_INVOKABLE QVariantMap profitRow(int row) const;
    Q_INVOKABLE void copySku(const QString &sku) const;

    void fetchDataTab(int tabIndex, const QString &reason) override;
    std::vector<nlohmann::ordered_json> tabFilters(int tabIndex) const override;

    QString startDate() const { return m_startDate; }
    QString endDate() const { return m_endDate; }
    QString brandFilter() const { return m_brandFilter; }
    FormModel *filtersForm() const { return m_filtersForm; }
    bool isProcessing() const;
    const SheetRows &excelRows() const { return m_excelRows; }

signals:
    void filtersChanged();
    void isProcessingChanged();

private:
    QCoro::Task<> loadProfitLoss(nlohmann::ordered_json body);
    void prepareExcel();
    void syncFilters();
    void filterEdited(const QString &key);

    QPointer<GlobalController> m_global;
    QString m_startDate;
    QString m_endDate;
    QString m_brandFilter;
    FormModel *m_filtersForm;
    bool m_syncingFilters = false;
    SheetRows m_excelRows;
};
