/*
 * Builds the rows of the other-sale spreadsheet in one pass over the bills, adding up quantity and
 * net amount on the way for the closing TOTAL row.
 */
#include "otherSaleSheet.h"

#include "app/lockedFiles/dateTime/dateTimeHandler.h"
#include "app/lockedFiles/utils/stdText.h"

namespace {
// A date that cannot be converted becomes an empty text instead of stopping the sheet.
QString shownDay(const QString &serverDate)
{
    return myNowDateForUser(serverDate).value_or(QString());
}

// The number of header cells; bill, line, empty and total rows are filled to the same width, so a
// new column has to be added to each of them.
constexpr std::size_t width = 10;
} // namespace

SheetRows otherSaleSheet(const std::vector<kovanta::records::OtherSale> &bills,
                         const QString &startDate, const QString &endDate)
{
    const QString none;
    SheetRows rows;
    rows.push_back({QStringLiteral("All Other Sale Details"),
                    shownDay(startDate) + QStringLiteral(" to ") + shownDay(endDate)});
    rows.push_back({QStringLiteral("Bill Date"), QStringLiteral("Invoice #"),
                    QStringLiteral("Finance"), QStringLiteral("Name"), QStringLiteral("Contact"),
                    QStringLiteral("GST Billing"), QStringLiteral("Quantity"),
                    QStringLiteral("Net. Amount"), QStringLiteral("Description"),
                    QStringLiteral("SKU")});
    double quantity = 0;
    double net = 0;
    for (const auto &bill : bills) {
        // Summed from the bills alone; the line rows below carry no amounts, so nothing is counted
        // twice.
        quantity += double(bill.finalQty);
        net += bill.finalNetAmount;
        rows.push_back(
            {shownDay(textOf(bill.invDate.toString())), textOf(bill.invNumberDisplay),
             bill.financeCompany ? textOf(bill.financeCompany->valueName) : QStringLiteral("-"),
             textOf(bill.memberId.memberName), textOf(bill.memberId.memberContact),
             bill.isGstBilling ? QStringLiteral("YES") : QStringLiteral("-"), double(bill.finalQty),
             bill.finalNetAmount, none, none});
        for (const auto &line : bill.stock) {
            // Eight empty cells push the two texts under "Description" and "SKU", the ninth and
            // tenth columns. A line reads like "Cable | Black | 18%".
            SheetRow row(width - 2, none);
            row.push_back(QStringList{textOf(line.otherProduct), textOf(line.otherDescription),
                                      QString::number(line.gstPercent) + QStringLiteral("%")}
                              .join(QStringLiteral(" | ")));
            row.push_back(textOf(line.otherSku));
            rows.push_back(std::move(row));
        }
    }
    rows.push_back(SheetRow(width, none));
    rows.push_back(
        {QStringLiteral("TOTAL"), none, none, none, none, none, quantity, net, none, none});
    return rows;
}
