#include "cartList.h"

#include "app/dynamicFiles/globalController.h"
#include "app/lockedFiles/banners/banners.h"
#include "app/lockedFiles/listPage/appGlobal.h"

StockLineDisplay cartRowDisplay(const SaleCart &line)
{
    return saleStockDisplay(line);
}

StockLineDisplay cartRowDisplay(const PurchaseCart &line)
{
    static const std::vector<kovanta::records::SingleValue> noColours;
    const GlobalController *global = appGlobal();
    return purchaseStockDisplay(line, global ? global->colors() : noColours);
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
