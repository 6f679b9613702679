/*
 * Keeps the filters shared by the sale report pages, a date range and a brand, which start as
 * today and no brand. A change of filter goes through filterHelper(), which stores it, announces
 * it and calls the derived page's reloadFiltered(). The rows handed over by setExcelRows() are
 * what downloadExcel() writes.
 */
#include "saleReportController.h"

#include "app/dynamicFiles/globalController.h"
#include "app/lockedFiles/dateTime/dateTimeHandler.h"
#include "app/lockedFiles/export/saveXlsx.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/lockedFiles/listPage/appGlobal.h"
#include "app/lockedFiles/listPage/dateBrandFilters.h"

// The filters object is built from the dates and the form, so those members have to stay declared
// ahead of it.
SaleReportController::SaleReportController(QObject *parent, QStringList titledTabs,
                                           QString excelName)
    : ListPageController(parent)
    , m_global(appGlobal())
    , m_startDate(myTodayDate())
    , m_endDate(m_startDate)
    , m_filtersForm(new FormModel(this))
    , m_filters(std::make_unique<DateBrandFilters>(
          *this, *m_filtersForm, DateBrandFilters::Bound{m_startDate, m_endDate, m_brandFilter},
          brandPick([this] { return m_global ? &m_global->brands() : nullptr; },
                    std::move(titledTabs)),
          [this](const QString &brandId) { filterHelper(brandId); }))
    , m_excelName(std::move(excelName))
{
    if (m_global) {
        connect(m_global, &GlobalController::isProcessingChanged, this,
                &SaleReportController::isProcessingChanged);
        // The brands can change after the page is made, so the filters are shown again then.
        connect(m_global, &GlobalController::recordsChanged, this, [this] { m_filters->show(); });
    }
    m_filters->show();
}

SaleReportController::~SaleReportController() = default;

bool SaleReportController::isProcessing() const
{
    return m_global && m_global->isProcessing();
}

void SaleReportController::pageShown()
{
    if (m_global)
        m_global->setIsProcessing(false);
}

void SaleReportController::filterHelper(const QString &brandId)
{
    // Must come before the signal and the reload, which both read the new brand.
    m_filters->choose(brandId);
    emit filtersChanged();
    reloadFiltered();
}

void SaleReportController::downloadExcel()
{
    // Each load reads the whole period (every page of it): the rows are the report's.
    saveXlsx(m_excelRows, m_excelName);
}
