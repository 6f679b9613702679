/*
 * Builds the purchase page's two exports as rows of cells: saved bills with tax columns and
 * totals, and temporary units as a plain list. Both start with a title row and a header row, then
 * add one row per record in the order given. The cells are matched to their titles by position
 * alone, so a column has to be added or moved in the header and in the row code together. In the
 * bill sheet the totals are gathered while the rows are written.
 */
#include "purchaseSheet.h"

#include "app/lockedFiles/dateTime/dateTimeHandler.h"
#include "app/lockedFiles/utils/roundTo.h"
#include "app/lockedFiles/utils/stdText.h"

namespace {

// A date that cannot be converted gives an empty cell and does not stop the export.
QString shownDay(const QString &serverDate)
{
    return myNowDateForUser(serverDate).value_or(QString());
}

SheetRow headerOf(std::initializer_list<const char *> titles)
{
    SheetRow row;
    for (const char *title : titles)
        row.emplace_back(QString::fromLatin1(title));
    return row;
}

} // namespace

SheetRows purchaseSheetRows(const std::vector<kovanta::records::PurchaseInvoice> &bills,
                            const QString &fromDate, const QString &toDate)
{
    SheetRows rows{{QStringLiteral("All Purchase"),
                    shownDay(fromDate) + QStringLiteral(" to ") + shownDay(toDate)}};
    rows.push_back(headerOf({"Bill Date", "Invoice #", "Distributor", "Quantity", "Taxable Amount",
                             "SGST", "CGST", "IGST", "UGST", "Discount", "Additional Charges",
                             "Net. Amount", "Round Off"}));
    // The 13 columns are 3 texts (date, number, distributor), the 9 amounts and the round-off
    // text. A new amount column changes both constants and the header.
    constexpr std::size_t width = 13;
    constexpr std::size_t amountCount = 9;
    std::vector<double> sums(amountCount, 0.0);
    for (const auto &bill : bills) {
        const double gst = bill.finalGstAmount;
        const bool shared = bill.gstType == "SGST";
        const bool igst = bill.gstType == "IGST";
        // With GST 4500, "SGST" gives 2250 each for SGST and CGST, "IGST" puts 4500 under IGST,
        // and any other type puts 4500 under UGST.
        const double half = shared ? roundTo(gst / 2, 3) : 0;
        const double amounts[amountCount] = {double(bill.finalQty),
                                             bill.finalBasicPrice,
                                             half,
                                             half,
                                             igst ? gst : 0,
                                             shared || igst ? 0 : gst,
                                             bill.invDiscount,
                                             bill.invAddCharges,
                                             bill.finalNetAmount};
        SheetRow row{shownDay(textOf(bill.invDate.toString())), textOf(bill.invNumber),
                     textOf(bill.memberId.memberName)};
        for (std::size_t i = 0; i < amountCount; ++i) {
            row.emplace_back(amounts[i]);
            // The total adds the values as shown, so the halves go in already rounded and the
            // TOTAL row matches the sum of its column.
            sums[i] += amounts[i];
        }
        // The round-off is a text, so it stays out of the sums and its cell in the TOTAL row is
        // empty.
        row.emplace_back(textOf(bill.finalRoundOff));
        rows.push_back(std::move(row));
    }
    rows.push_back(SheetRow(width, QString()));
    SheetRow total{QStringLiteral("TOTAL"), QString(), QString()};
    for (double sum : sums)
        total.emplace_back(sum);
    total.emplace_back(QString());
    rows.push_back(std::move(total));
    return rows;
}

SheetRows purchaseSheetRows(const std::vector<kovanta::records::StockProduct> &units)
{
    SheetRows rows{{QStringLiteral("Temp Purchase")}};
    rows.push_back(headerOf({"Date", "Brand", "Model", "Color", "SKU"}));
    for (const auto &unit : units) {
        rows.push_back({shownDay(textOf(unit.purchaseDate.toString())),
                        textOf(unit.product.brand.valueName), textOf(unit.product.modelName),
                        textOf(unit.pcolor.valueName), textOf(unit.sku)});
    }
    return rows;
}
