/*
 * Supplies the non-template parts of CartList: an overload per cart kind that picks the row
 * builder, and the two error banners for refused lines. Only purchase rows need the app-wide
 * colour list.
 */
#include "cartList.h"

#include "app/lockedFiles/appState/appState.h"
#include "app/lockedFiles/banners/banners.h"

StockLineDisplay cartRowDisplay(const SaleCart &line)
{
    return saleStockDisplay(line);
}

StockLineDisplay cartRowDisplay(const PurchaseCart &line)
{
    // Static because the conditional yields a reference; without a catalogue the row still builds,
    // with an empty colour name.
    static const std::vector<kovanta::records::SingleValue> noColours;
    const appState::CatalogueColours *catalogue = appState::catalogueColours();
    return purchaseStockDisplay(line, catalogue ? catalogue->colors() : noColours);
}

StockLineDisplay cartRowDisplay(const OtherSaleCart &line)
{
    return otherSaleDisplay(line);
}

void refuseMissingProduct()
{
    myMaterialBanner("No Product Selected", QStringLiteral("error"));
}

void refuseDuplicateSku()
{
    myMaterialBanner("Same SKU Already In Cart", QStringLiteral("error"));
}
