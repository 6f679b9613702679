/*
 * Groups sold units by brand or model and lays finished groups out as a sheet. The brand or model
 * list drives the work: entries outside the chosen brand are skipped, and appendSum scans all
 * units for each one left. The effort therefore grows with entries times units.
 */
#include "saleValueSums.h"

#include "app/lockedFiles/utils/stdText.h"

namespace {
// The units whose key (brand or model "_id") is id, summed under name; none when no unit.
template <class KeyOf>
void appendSum(std::vector<SaleBrandWise> &rows,
               const std::vector<kovanta::records::StockProduct> &units, const std::string &id,
               const std::string &name, KeyOf keyOf)
{
    SaleBrandWise row{.name = textOf(name)};
    for (const auto &unit : units) {
        if (keyOf(unit) == id) {
            ++row.quantity;
            row.total += unit.sellingPrice;
        }
    }
    // The quantity decides, not the total, so units sold at price 0 still give their group a row.
    if (row.quantity > 0)
        rows.push_back(row);
}
} // namespace

std::vector<SaleBrandWise> brandWiseRows(const std::vector<kovanta::records::StockProduct> &units,
                                         const std::vector<kovanta::records::SingleValue> &brands,
                                         const QString &brandId)
{
    std::vector<SaleBrandWise> rows;
    const std::string chosen = brandId.toStdString();
    for (const auto &brand : brands) {
        // An empty brandId means no filter, so all brands pass.
        if (!chosen.empty() && brand.id != chosen)
            continue;
        appendSum(rows, units, brand.id, brand.valueName,
                  [](const auto &unit) -> const std::string & { return unit.product.brand.id; });
    }
    return rows;
}

std::vector<SaleBrandWise> modelWiseRows(const std::vector<kovanta::records::StockProduct> &units,
                                         const std::vector<kovanta::records::ProductModel> &models,
                                         const QString &brandId)
{
    std::vector<SaleBrandWise> rows;
    const std::string chosen = brandId.toStdString();
    for (const auto &model : models) {
        // The filter looks at the brand stored in the model list, not at the unit's own brand;
        // units are then matched by model id alone.
        if (!chosen.empty() && model.brand.id != chosen)
            continue;
        appendSum(rows, units, model.id, model.modelName,
                  [](const auto &unit) -> const std::string & { return unit.product.id; });
    }
    return rows;
}

SheetRows saleValueSheet(const std::vector<SaleBrandWise> &rows, bool modelWise)
{
    SheetRows sheet;
    sheet.push_back({modelWise ? QStringLiteral("Sale Value @ Model-Wise")
                               : QStringLiteral("Sale Value @ Brand-Wise")});
    sheet.push_back({modelWise ? QStringLiteral("Model Name") : QStringLiteral("Brand Name"),
                     QStringLiteral("Sale Qty"), QStringLiteral("Sale Value")});
    // Summed from the rows given, so TOTAL agrees with what is listed: quantities 2 and 3 give 5.
    // Without rows it shows 0 for both. Quantities become doubles to go into the same kind of
    // number cell as the values.
    double quantity = 0;
    double total = 0;
    for (const SaleBrandWise &row : rows) {
        sheet.push_back({row.name, double(row.quantity), row.total});
        quantity += double(row.quantity);
        total += row.total;
    }
    sheet.push_back({QString(), QString(), QString()});
    sheet.push_back({QStringLiteral("TOTAL"), quantity, total});
    return sheet;
}
