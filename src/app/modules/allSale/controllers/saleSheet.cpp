/*
 * Turns loaded sale bills into spreadsheet rows in two layouts: one row per bill with taxes and
 * payments, or a bill row followed by a row for each of its stock lines. Both start with a title
 * and a header row, add up their sums while writing the bills, and end with a blank row and a
 * total row. Cells are placed by position alone, so a column added or moved in a header must be
 * changed in the bill rows and the total row as well. The functions keep no state between calls
 * and depend only on their arguments and the date conversion.
 */
#include "saleSheet.h"

#include "app/lockedFiles/dateTime/dateTimeHandler.h"
#include "app/lockedFiles/utils/roundTo.h"
#include "app/lockedFiles/utils/stdText.h"
#include "app/lockedFiles/utils/strictNumber.h"

#include <nlohmann/json.hpp>

namespace {
using kovanta::records::SaleInvoice;

QString shownDay(const QString &serverDate)
{
    // A date that cannot be converted gives an empty cell instead of stopping the sheet.
    return myNowDateForUser(serverDate).value_or(QString());
}

SheetRow titleRow(const QString &title, const QString &startDate, const QString &endDate)
{
    return {title, shownDay(startDate) + QStringLiteral(" to ") + shownDay(endDate)};
}

SheetRow emptyRow(std::size_t width)
{
    return SheetRow(width, QString());
}

QString financeName(const SaleInvoice &bill)
{
    return bill.financeCompany ? textOf(bill.financeCompany->valueName) : QStringLiteral("-");
}

// The amounts in methods stand in the order of the payment methods passed to paymentsOf, so index
// i here belongs to column i there.
struct Payments
{
    std::vector<double> methods;
    double second = 0;
    double credit = 0;
};

Payments paymentsOf(const SaleInvoice &bill,
                    const std::vector<kovanta::records::PaymentMethods> &methods)
{
    Payments payments{std::vector<double>(methods.size(), 0.0)};
    // Each log is an object of amounts by key, and a bill's logs add up. Logs of {"credit": 50}
    // and {"credit": "20", "second": 5} give credit 70 and second 5. An entry that is not an
    // object is skipped, and a key that is neither a method's id nor one of these two reaches no
    // column.
    for (const auto &entry : bill.paymentLogs) {
        const nlohmann::ordered_json &log = entry.get();
        if (!log.is_object())
            continue;
        const auto amountAt = [&log](const std::string &key) {
            const auto found = log.find(key);
            return found == log.end() ? 0.0 : paymentLogAmount(*found);
        };
        payments.second += amountAt("second");
        payments.credit += amountAt("credit");
        for (std::size_t i = 0; i < methods.size(); ++i)
            payments.methods[i] += amountAt(methods[i].id);
    }
    return payments;
}

struct TaxCells
{
    double sgst = 0, cgst = 0, igst = 0, ugst = 0;
};

TaxCells taxCellsOf(const SaleInvoice &bill)
{
    if (bill.gstType == "SGST") {
        const double half = roundTo(bill.finalGstAmount / 2, 3);
        return {half, half, 0, 0};
    }
    if (bill.gstType == "IGST")
        return {0, 0, bill.finalGstAmount, 0};
    // Every other type, an empty one included, is put under UGST, so the amount still appears in
    // the sheet.
    return {0, 0, 0, bill.finalGstAmount};
}
} // namespace

double paymentLogAmount(const nlohmann::ordered_json &value)
{
    if (value.is_number())
        return value.get<double>();
    // Amounts may also be stored as text; one that does not parse as a number counts as 0, as do
    // null and other kinds of value.
    if (value.is_string())
        return parseStrictNumber(QString::fromStdString(value.get<std::string>())).value_or(0);
    return 0;
}

SheetRows allSaleSheet(const std::vector<SaleInvoice> &bills,
                       const std::vector<kovanta::records::PaymentMethods> &methods,
                       const QString &startDate, const QString &endDate)
{
    SheetRows rows{titleRow(QStringLiteral("All Sale"), startDate, endDate)};
    SheetRow header;
    // Six text columns, eight amounts and the round-off make 15 fixed columns. With 3 payment
    // methods the sheet is 15 + 3 + 2 = 20 columns wide.
    for (const char *title :
         {"Bill Date", "Invoice #", "Finance", "Name", "Contact", "GST Billing", "Quantity",
          "Taxable Amount", "SGST", "CGST", "IGST", "UGST", "Discount", "Net. Amount", "Round Off"})
        header.emplace_back(QString::fromLatin1(title));
    for (const auto &method : methods)
        header.emplace_back(textOf(method.methodName));
    header.emplace_back(QStringLiteral("Second Adjustment"));
    header.emplace_back(QStringLiteral("Credit"));
    rows.push_back(header);

    // Quantity, taxable, four taxes, discount, net; then the methods, second, credit.
    std::vector<double> sums(8, 0.0);
    std::vector<double> methodSums(methods.size(), 0.0);
    double secondSum = 0, creditSum = 0;
    for (const SaleInvoice &bill : bills) {
        const TaxCells tax = taxCellsOf(bill);
        const Payments paid = paymentsOf(bill, methods);
        // The order must be that of the headers from "Quantity" to "Net. Amount", since sums is
        // filled by the same index.
        const double amounts[8] = {
            double(bill.finalQty), bill.finalBasicPrice, tax.sgst, tax.cgst, tax.igst, tax.ugst,
            bill.invDiscount,      bill.finalNetAmount};
        SheetRow row{shownDay(textOf(bill.invDate.toString())),
                     textOf(bill.invNumberDisplay),
                     financeName(bill),
                     textOf(bill.memberId.memberName),
                     textOf(bill.memberId.memberContact),
                     bill.isGstBilling ? textOf(bill.memberId.memberGst) : QStringLiteral("-")};
        for (std::size_t i = 0; i < 8; ++i) {
            row.emplace_back(amounts[i]);
            sums[i] += amounts[i];
        }
        // The round-off is written as text and not added up, so the total row has a blank cell in
        // its place.
        row.emplace_back(textOf(bill.finalRoundOff));
        for (std::size_t i = 0; i < methods.size(); ++i) {
            row.emplace_back(paid.methods[i]);
            methodSums[i] += paid.methods[i];
        }
        row.emplace_back(paid.second);
        row.emplace_back(paid.credit);
        secondSum += paid.second;
        creditSum += paid.credit;
        rows.push_back(std::move(row));
    }
    rows.push_back(emptyRow(header.size()));
    SheetRow total{QStringLiteral("TOTAL")};
    // "TOTAL" and five blanks fill the six text columns, which puts the first sum under
    // "Quantity".
    for (int i = 0; i < 5; ++i)
        total.emplace_back(QString());
    for (double sum : sums)
        total.emplace_back(sum);
    total.emplace_back(QString());
    for (double sum : methodSums)
        total.emplace_back(sum);
    total.emplace_back(secondSum);
    total.emplace_back(creditSum);
    rows.push_back(std::move(total));
    return rows;
}

SheetRows allSaleDetailsSheet(const std::vector<SaleInvoice> &bills, const QString &startDate,
                              const QString &endDate)
{
    SheetRows rows{titleRow(QStringLiteral("All Sale Details"), startDate, endDate)};
    SheetRow header;
    for (const char *title : {"Bill Date", "Invoice #", "Finance", "Name", "Contact", "GST Billing",
                              "Quantity", "Net. Amount", "Description", "SKU"})
        header.emplace_back(QString::fromLatin1(title));
    rows.push_back(header);
    double quantity = 0, net = 0;
    for (const SaleInvoice &bill : bills) {
        // The last two cells are blank because description and SKU belong to the line rows below.
        // A bill with 2 stock lines takes 3 rows.
        rows.push_back({shownDay(textOf(bill.invDate.toString())), textOf(bill.invNumberDisplay),
                        financeName(bill), textOf(bill.memberId.memberName),
                        textOf(bill.memberId.memberContact),
                        bill.isGstBilling ? QStringLiteral("YES") : QStringLiteral("-"),
                        double(bill.finalQty), bill.finalNetAmount, QString(), QString()});
        // Added once per bill, outside the loop over its lines; inside it, a bill of 2 lines would
        // count twice.
        quantity += double(bill.finalQty);
        net += bill.finalNetAmount;
        for (const auto &line : bill.stock) {
            // Eight blanks move the two line cells under "Description" and "SKU".
            SheetRow row = emptyRow(8);
            // Reads like "Brand | Model | Black | 18%"; an empty part still keeps its separators.
            row.emplace_back(QStringList{textOf(line.product.brand.valueName),
                                         textOf(line.product.modelName),
                                         textOf(line.pcolor.valueName),
                                         QString::number(line.gstPercent) + QStringLiteral("%")}
                                 .join(QStringLiteral(" | ")));
            row.emplace_back(textOf(line.sku));
            rows.push_back(std::move(row));
        }
    }
    rows.push_back(emptyRow(10));
    SheetRow total{QStringLiteral("TOTAL")};
    for (int i = 0; i < 5; ++i)
        total.emplace_back(QString());
    // Quantity and net follow six leading cells, and two blanks after them complete the ten
    // columns.
    total.emplace_back(quantity);
    total.emplace_back(net);
    total.emplace_back(QString());
    total.emplace_back(QString());
    rows.push_back(std::move(total));
    return rows;
}
