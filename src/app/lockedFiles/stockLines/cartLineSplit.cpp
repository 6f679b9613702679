#include "cartLineSplit.h"

#include "app/lockedFiles/utils/roundTo.h"
#include "billChecks.h"

namespace {
double cartRound(double x)
{
    return roundTo(x, cartLineDecimals);
}
} // namespace

GstSplit splitGstIncluded(double price, std::int64_t percent, int decimals)
{
    const double p = double(percent);
    const double gst = price * p / (p + 100);
    return {roundTo(price - gst, decimals), roundTo(gst, decimals), roundTo(price, decimals)};
}

GstSplit splitGstExcluded(double price, std::int64_t percent)
{
    const double gst = price * double(percent) / 100;
    return {cartRound(price), cartRound(gst), cartRound(price + gst)};
}

SaleCart makeSaleCart(kovanta::records::StockProduct unit, double price, double discount,
                      bool hideSku)
{
    const std::int64_t percent = unit.product.productType.gstPercent;
    const GstSplit split = splitGstIncluded(price, percent);
    const double roundedDiscount = cartRound(discount);
    return {std::move(unit), percent,         split.basic,
            split.gst,       roundedDiscount, cartRound(price - roundedDiscount),
            hideSku};
}

OtherSaleCart makeOtherSaleCart(OtherSaleTexts texts, std::int64_t percent, double price,
                                double discount)
{
    const GstSplit split = splitGstIncluded(price, percent);
    const double roundedDiscount = cartRound(discount);
    return {std::move(texts.product),
            std::move(texts.description),
            std::move(texts.hsnCode),
            std::move(texts.sku),
            percent,
            split.basic,
            split.gst,
            roundedDiscount,
            cartRound(price - roundedDiscount)};
}

PurchaseCart makePurchaseCart(kovanta::records::ProductModel model, std::string pcolor,
                              std::string sku, double price, const QString &priceFormat)
{
    const std::int64_t percent = model.productType.gstPercent;
    const GstSplit split = priceFormat == QLatin1String("EX") ? splitGstExcluded(price, percent)
                                                              : splitGstIncluded(price, percent);
    return {std::move(model), std::move(pcolor), std::move(sku), percent,
            split.basic,      split.gst,         split.total};
}
