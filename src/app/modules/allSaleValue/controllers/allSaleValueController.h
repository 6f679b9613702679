#pragma once

#include <QString>
#include <QtQml/qqmlregistration.h>

#include "app/lockedFiles/listPage/speedDialActions.h"
#include "app/modules/saleReportShared/controllers/saleReportController.h"
// moc cannot parse the records' C++20 headers; it needs none of their types.
#ifndef Q_MOC_RUN
#include "app/dataModels/productModel.h"
#include "app/lockedFiles/stockLines/saleBrandWise.h"
#endif

#include <QCoro/QCoroTask>
#include <nlohmann/json_fwd.hpp>
#include <vector>

class ApiResult;

// The sale value page: the units sold in a sale-date range, counted and summed per brand
// ("Brand-Wise") and per product model ("Model-Wise"), for all brands or one. Both tabs are
// built from one load that reads every answer page, so no period is ever cut short. The brand
// and range filters are in the end drawer.
class AllSaleValueController : public SaleReportController
{
    Q_OBJECT
    QML_ELEMENT
    // "Options": "Filter" and "Download Excel".
    Q_PROPERTY(SpeedDialActions *speedDialActions READ speedDialActions CONSTANT)
    // The catalogue lists loading.
    Q_PROPERTY(bool recordsLoading READ recordsLoading NOTIFY recordsLoadingChanged)

public:
    static constexpr int pageSize = 1000;

    explicit AllSaleValueController(QObject *parent = nullptr);
    ~AllSaleValueController() override;

    // The page is on screen the first time: the product models, then the first load.
    Q_INVOKABLE void onReady();

    // Loads the live product models (the groups of "Model-Wise"), then the report.
    QCoro::Task<> fetchDropData();

    void fetchDataTab(int tabIndex, const QString &reason) override;

    SpeedDialActions *speedDialActions() const { return m_actions; }
    bool recordsLoading() const;
    const std::vector<kovanta::records::ProductModel> &productModels() const
    {
        return m_productModels;
    }
    // The summary rows of a tab (0 brands, 1 models).
    const std::vector<SaleBrandWise> &summaryRows(int tabIndex) const;

signals:
    void recordsLoadingChanged();
    // "Filter" was chosen: the page opens its end drawer.
    void filterRequested();

protected:
    // Both tabs emptied and loaded again.
    void reloadFiltered() override;

private:
    QCoro::Task<> loadUnits(int generation);
    // Ends both tabs' loading; read tells whether the answer was read (else it failed).
    void endLoading(const ApiResult &result, bool read);
    void prepareExcel();

    SpeedDialActions *m_actions;
    std::vector<kovanta::records::ProductModel> m_productModels;
    // Bumped by every load; an older load's answers are dropped.
    int m_loadGeneration = 0;
};
