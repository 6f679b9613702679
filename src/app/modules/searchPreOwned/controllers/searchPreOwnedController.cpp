/*
 * Sets up a list page with a single tab that searches pre-owned units and turns each one into the
 * texts of its row. The constructor adds the tab with the reader for its answers and then gives
 * that tab's records their row-text function, so the tab has to be added first. onReady resets the
 * tab through the shared list routine.
 */
#include "searchPreOwnedController.h"

#include "app/dataModels/secondStock.h"
#include "app/lockedFiles/listPage/listPageRoutines.h"
#include "app/lockedFiles/utils/skuCopy.h"
#include "app/modules/purchaseSecond/controllers/preOwnedUnits.h"

#include <nlohmann/json.hpp>

using kovanta::records::SecondStock;

namespace {
// A unit's texts (preOwned::unitTexts) and "saleLines": the sale day, price and buyer of a
// sold unit, none otherwise.
QVariantMap unitRowTexts(const SecondStock &unit, std::size_t)
{
    QVariantMap texts = preOwned::unitTexts(unit);
    QStringList saleLines;
    if (unit.currentStatus == "soldOut") {
        saleLines << QStringLiteral("Sale : ") + preOwned::dayText(unit.saleDate) +
                         QStringLiteral(" | ") + preOwned::money(unit.sellingPrice)
                  << preOwned::saleName(unit) + QStringLiteral(" | ") + preOwned::saleContact(unit);
    }
    // Inserted even when empty, so each row has the key whatever the unit's status.
    texts.insert(QStringLiteral("saleLines"), saleLines);
    return texts;
}
} // namespace

SearchPreOwnedController::SearchPreOwnedController(QObject *parent)
    : ListPageController(parent)
{
    addTab<SecondStock>({.title = QStringLiteral("Search Pre-Owned"),
                         .model = "SecondStock",
                         .message = "SKU Info",
                         .pageSize = 200,
                         .searchFields = preOwned::searchFields(true),
                         .startsIdle = true,
                         .searchOnly = true},
                        [](const nlohmann::ordered_json &docs) {
                            // The reader is handed JSON text, so the parsed documents are dumped
                            // back to text first.
                            return kovanta::records::secondStockFromJson(docs.dump());
                        });
    recordsOf<SecondStock>(0)->setRowTexts(unitRowTexts);
}

SearchPreOwnedController::~SearchPreOwnedController() = default;

void SearchPreOwnedController::onReady()
{
    resetThenFetchNewData(*this, 0, QStringLiteral("filter"));
}

// The leading "::" picks the free function; without it the method would call itself.
void SearchPreOwnedController::copySku(const QString &sku) const
{
    ::copySku(sku);
}
