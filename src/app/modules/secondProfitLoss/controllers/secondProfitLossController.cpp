/*
 * Shows sold units in a single tab and works out the profit of each row from its two prices. The
 * constructor sets up the tab and a date range field, both ends starting at today. A newly chosen
 * complete range replaces the two stored dates and reloads the tab, and tabFilters builds the
 * query conditions from those dates. The first load waits for onReady.
 */
#include "secondProfitLossController.h"

#include "app/dataModels/secondStock.h"
#include "app/lockedFiles/dateTime/dateTimeHandler.h"
#include "app/lockedFiles/forms/commonFields.h"
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/lockedFiles/listPage/dateBrandFilters.h"
#include "app/lockedFiles/listPage/listPageRoutines.h"
#include "app/lockedFiles/utils/skuCopy.h"
#include "app/modules/purchaseSecond/controllers/preOwnedUnits.h"

#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;
using kovanta::records::SecondStock;

namespace {
// A unit's texts (preOwned::unitTexts) with "profit" (money of selling minus cost) and
// "isLoss" (below zero).
QVariantMap profitTexts(const SecondStock &unit, std::size_t)
{
    // A unit bought at 100 and sold at 80 gives -20 and counts as a loss; equal prices give 0,
    // which does not.
    const double profit = unit.sellingPrice - unit.costPrice;
    QVariantMap texts = preOwned::unitTexts(unit);
    texts.insert(QStringLiteral("profit"), preOwned::money(profit));
    texts.insert(QStringLiteral("isLoss"), profit < 0);
    return texts;
}
} // namespace

SecondProfitLossController::SecondProfitLossController(QObject *parent)
    : ListPageController(parent)
    , m_filters(new FormModel(this))
{
    addTab<SecondStock>(
        {.title = QStringLiteral("Profit/Loss"),
         .model = "SecondStock",
         .sort = Json("saleDate"),
         .message = "Sale Info",
         .pageSize = 1000,
         .searchFields = preOwned::searchFields()},
        [](const Json &docs) { return kovanta::records::secondStockFromJson(docs.dump()); });
    recordsOf<SecondStock>(0)->setRowTexts(profitTexts);
    // Set before the range field is built, because the field starts from these dates and the
    // handler below compares against them.
    m_fromDate = m_toDate = myTodayDate();
    m_filters->add(dateRangeFilterField(m_fromDate, m_toDate));
    FormField *range = m_filters->field(QStringLiteral("date_range_1"));
    connect(range, &FormField::valueChanged, this, [this, range] {
        const std::optional<QStringList> ends = chosenRange(*range);
        if (!ends || (ends->first() == m_fromDate && ends->last() == m_toDate))
            return; // a cleared or half-chosen range changes nothing
        // Both dates change before the signal and the reload, so neither can meet a half-updated
        // range.
        m_fromDate = ends->first();
        m_toDate = ends->last();
        emit filtersChanged();
        resetThenFetchNewData(*this, 0, QStringLiteral("filter"));
    });
}

SecondProfitLossController::~SecondProfitLossController() = default;

void SecondProfitLossController::onReady()
{
    resetThenFetchNewData(*this, 0, QStringLiteral("filter"));
}

std::vector<Json> SecondProfitLossController::tabFilters(int) const
{
    // With either date missing, a null entry takes the range's place, and the sold condition still
    // applies.
    const bool ranged = !isMissingText(m_fromDate) && !isMissingText(m_toDate);
    return {ranged ? listQuery::dateRange(QStringLiteral("saleDate"), m_fromDate, m_toDate)
                   : Json(),
            searchFilterOf(0), Json{{"currentStatus", "soldOut"}}};
}

// The leading colons pick the free function; without them this method would call itself without
// end.
void SecondProfitLossController::copySku(const QString &sku) const
{
    ::copySku(sku);
}
