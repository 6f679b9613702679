#pragma once

#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "app/lockedFiles/export/sheetRows.h"
#include "app/lockedFiles/listPage/listPageController.h"
#include "app/lockedFiles/listPage/speedDialActions.h"
// moc cannot parse the records' C++20 headers; it needs none of their types.
#ifndef Q_MOC_RUN
#include "app/dataModels/productModel.h"
#include "app/lockedFiles/stockLines/saleBrandWise.h"
#endif

#include <QCoro/QCoroTask>
#include <nlohmann/json_fwd.hpp>
#include <vector>

class FormModel;
class GlobalController;

// The sale value page: the units sold in a sale-date range, counted and summed per brand
// ("Brand-Wise") and per product model ("Model-Wise"), for all brands or one. Both tabs are
// built from one load that reads every answer page, so no period is ever cut short.
class AllSaleValueController : public ListPageController
{
    Q_OBJECT
    QML_ELEMENT
    // The sale-date range ("y-MM-dd") and the chosen brand's "_id" (empty for all).
    Q_PROPERTY(QString startDate READ startDate NOTIFY filtersChanged)
    Q_PROPERTY(QString endDate READ endDate NOTIFY filtersChanged)
    Q_PROPERTY(QString brandFilter READ brandFilter NOTIFY filtersChanged)
    // The end drawer's fields: "date_range_1" and "filter1Brand".
    Q_PROPERTY(FormModel *filtersForm READ filtersForm CONSTANT)
    // "Options": "Filter" and "Download Excel".
    Q_PROPERTY(SpeedDialActions *speedDialActions READ speedDialActions CONSTANT)
    // The app-wide busy flag (a spreadsheet being written) and the catalogue lists loading.
    Q_PROPERTY(bool isProcessing READ isProcessing NOTIFY isProcessingChanged)
    Q_PROPERTY(bool recordsLoading READ recordsLoading NOTIFY recordsLoadingChanged)

public:
    static constexpr int pageSize = 1000;

    explicit AllSaleValueController(QObject *parent = nullptr);
    ~AllSaleValueController() override;

    // The page is on screen the first time: the product models, then the first load.
    Q_INVOKABLE void onReady();
    // The page is shown: the busy flag is released.
    Q_INVOKABLE void pageShown();
    // A brand's "_id" (or "" for all): titles, brand filter, both tabs emptied and reloaded.
    Q_INVOKABLE void filterHelper(const QString &brandId);
    Q_INVOKABLE void downloadExcel();

    // Loads the live product models (the groups of "Model-Wise"), then the report.
    QCoro::Task<> fetchDropData();

    void fetchDataTab(int tabIndex, const QString &reason) override;

    QString startDate() const { return m_startDate; }
    QString endDate() const { return m_endDate; }
    QString brandFilter() const { return m_brandFilter; }
    FormModel *filtersForm() const { return m_filtersForm; }
    SpeedDialActions *speedDialActions() const { return m_actions; }
    bool isProcessing() const;
    bool recordsLoading() const;
    const SheetRows &excelRows() const { return m_excelRows; }
    const std::vector<kovanta::records::ProductModel> &productModels() const
    {
        return m_productModels;
    }
    // The summary rows of a tab (0 brands, 1 models).
    const std::vector<SaleBrandWise> &summaryRows(int tabIndex) const;

signals:
    void filtersChanged();
    void isProcessingChanged();
    void recordsLoadingChanged();
    // "Filter" was chosen: the page opens its end drawer.
    void filterRequested();

private:
    QCoro::Task<> loadUnits(int generation);
    void endLoading();
    void prepareExcel();
    void syncFilters();
    void filterEdited(const QString &key);

    QPointer<GlobalController> m_global;
    QString m_startDate;
    QString m_endDate;
    QString m_brandFilter;
    FormModel *m_filtersForm;
    SpeedDialActions *m_actions;
    bool m_syncingFilters = false;
    std::vector<kovanta::records::ProductModel> m_productModels;
    SheetRows m_excelRows;
    // Bumped by every load; an older load's answers are dropped.
    int m_loadGeneration = 0;
};
