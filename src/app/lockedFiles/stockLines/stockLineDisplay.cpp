/*
 * Builds the row texts for the three kinds of cart line, each from its own fields but into the
 * same StockLineDisplay. The amounts line comes from shared helpers, so sale and other-sale rows
 * read alike. The SKU goes in twice: once as shown, and once plain for copying, for matching
 * refusals and for unmarking removed lines.
 */
#include "stockLineDisplay.h"

#include "stockLineTexts.h"

#include <algorithm>

namespace {
QString text(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}

QString brandAnd(const kovanta::records::SingleValue &brand, const QString &colourName)
{
    return text(brand.valueName) + QStringLiteral(" | ") + colourName;
}

// An id not in the list gives an empty name, so the row shows "Samsung | " and is not dropped.
QString colourName(const std::vector<kovanta::records::SingleValue> &colours, const std::string &id)
{
    const auto found = std::find_if(colours.begin(), colours.end(),
                                    [&id](const auto &colour) { return colour.id == id; });
    return found == colours.end() ? QString() : text(found->valueName);
}
} // namespace

StockLineDisplay saleStockDisplay(const SaleCart &line)
{
    const auto &unit = line.product;
    const QString sku = text(unit.sku);
    return {text(unit.product.modelName),
            text(unit.product.profileImage),
            shownSku(sku, line.hideSku),
            brandAnd(unit.product.brand, text(unit.pcolor.valueName)),
            saleAmountsLine(line.saleBasicPrice, line.saleGstAmount, line.gstPercent,
                            line.saleDiscount, line.sellingPrice),
            sku};
}

StockLineDisplay purchaseStockDisplay(const PurchaseCart &line,
                                      const std::vector<kovanta::records::SingleValue> &colours)
{
    const QString sku = text(line.sku);
    // Values go by position in StockLineDisplay, so its field order must not change without
    // changing all three builders.
    return {text(line.product.modelName),
            text(line.product.profileImage),
            sku,
            brandAnd(line.product.brand, colourName(colours, line.pcolor)),
            purchaseAmountsLine(line.basicPrice, line.gstAmount, line.gstPercent, line.costPrice),
            sku};
}

StockLineDisplay otherSaleDisplay(const OtherSaleCart &line)
{
    const QString sku = text(line.otherSku);
    // Other-sale lines hold free text and no catalogue product, hence the empty picture name.
    return {text(line.otherProduct),
            QString(),
            sku,
            text(line.otherDescription),
            saleAmountsLine(line.saleBasicPrice, line.saleGstAmount, line.gstPercent,
                            line.saleDiscount, line.sellingPrice),
            sku};
}
