#include "searchPreOwnedController.h"

#include "app/dataModels/secondStock.h"
#include "app/lockedFiles/listPage/listPageRoutines.h"
#include "app/lockedFiles/utils/skuCopy.h"
#include "app/modules/purchaseSecond/controllers/preOwnedUnits.h"

#include <nlohmann/json.hpp>

using kovanta::records::SecondStock;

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
                            return kovanta::records::secondStockFromJson(docs.dump());
                        });
}

SearchPreOwnedController::~SearchPreOwnedController() = default;

void SearchPreOwnedController::onReady()
{
    resetThenFetchNewData(*this, 0, QStringLiteral("filter"));
}

QVariantMap SearchPreOwnedController::rowTexts(int row) const
{
    const auto *units = recordsOf<SecondStock>(0);
    if (!units || row < 0 || row >= int(units->records().size()))
        return {};
    const SecondStock &unit = units->records()[std::size_t(row)];
    QVariantMap texts = preOwned::unitTexts(unit);
    QStringList saleLines;
    if (unit.currentStatus == "soldOut") {
        saleLines << QStringLiteral("Sale : ") + preOwned::dayText(unit.saleDate) +
                         QStringLiteral(" | ") + preOwned::money(unit.sellingPrice)
                  << preOwned::saleName(unit) + QStringLiteral(" | ") + preOwned::saleContact(unit);
    }
    texts.insert(QStringLiteral("saleLines"), saleLines);
    return texts;
}

void SearchPreOwnedController::copySku(const QString &sku) const
{
    ::copySku(sku);
}
