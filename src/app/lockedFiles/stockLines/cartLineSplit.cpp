/*
 * Makes cart lines by handing the price, GST percent and discount or price format to the shared
 * money functions and joining the resulting amounts with the unit, model or texts. The returned
 * structs are filled by position, so the values must follow the field order in cartLines.h; two
 * swapped amounts would still compile.
 */
#include "cartLineSplit.h"

#include "app/dataModels/money/purchaseBillSums.h"
#include "app/dataModels/money/saleBillSums.h"

SaleCart makeSaleCart(kovanta::records::StockProduct unit, double price, double discount,
                      bool hideSku)
{
    // Copied out first because the return statement moves unit away.
    const std::int64_t percent = unit.product.productType.gstPercent;
    // A price of 118 at 18 percent with a discount of 10 gives a basic price of 100, GST of 18 and
    // a selling price of 108.
    const auto line = kovanta::money::saleCartLine(price, percent, discount);
    return {std::move(unit),   percent, line.saleBasicPrice, line.saleGstAmount, line.saleDiscount,
            line.sellingPrice, hideSku};
}

OtherSaleCart makeOtherSaleCart(OtherSaleTexts texts, std::int64_t percent, double price,
                                double discount)
{
    const auto line = kovanta::money::saleCartLine(price, percent, discount);
    return {std::move(texts.product),
            std::move(texts.description),
            std::move(texts.hsnCode),
            std::move(texts.sku),
            percent,
            line.saleBasicPrice,
            line.saleGstAmount,
            line.saleDiscount,
            line.sellingPrice};
}

PurchaseCart makePurchaseCart(kovanta::records::ProductModel model, std::string pcolor,
                              std::string sku, double price, const QString &priceFormat)
{
    const std::int64_t percent = model.productType.gstPercent;
    const auto line =
        kovanta::money::purchaseCartLine(price, percent, priceFormat != QLatin1String("EX"));
    return {std::move(model), std::move(pcolor), std::move(sku), percent,
            line.basicPrice,  line.gstAmount,    line.costPrice};
}
