/*
 * Turns a saved other-sale bill into the texts of its list row and carries out the row's print and
 * delete buttons. A record passes through otherSaleRowTexts, which does the formatting, and then
 * otherSaleRowMap, which only renames fields to QML keys. The buttons work on a record or on the
 * page's controller, so more than one page can share them.
 */
#include "otherSaleRows.h"

#include "app/lockedFiles/listPage/listPageController.h"
#include "app/lockedFiles/listPage/listPageRoutines.h"
#include "app/lockedFiles/stockLines/stockLineTexts.h"
#include "app/lockedFiles/utils/decimalText.h"
#include "app/lockedFiles/utils/stdText.h"
#include "app/lockedFiles/widgets/confirmationService.h"
#include "app/routes/navigator.h"

#include <QPointer>
#include <QVariantList>

namespace {
// The question stays open for as long as the user likes and the page may go meanwhile; the pointer
// is therefore tested after the answer, not before.
QCoro::Task<> confirmThenDelete(QPointer<ListPageController> controller)
{
    const bool yes = co_await ConfirmationService::instance()->confirm(
        QStringLiteral("Delete"), QStringLiteral("You won't be able to revert this!"),
        ConfirmationRequest::Style::Delete);
    if (yes && controller)
        co_await commonDeleteFormData(controller, 0);
}
} // namespace

OtherSaleRowTexts otherSaleRowTexts(const kovanta::records::OtherSale &bill)
{
    OtherSaleRowTexts row;
    fillBillRowHead(row, bill);
    row.totals = QStringLiteral("%1 + %2 - %3 = %4")
                     .arg(decimalText(bill.finalBasicPrice), decimalText(bill.finalGstAmount),
                          decimalText(bill.invDiscount), decimalText(bill.finalSubTotal));
    for (const auto &line : bill.stock) {
        // Filled by position in the order title, SKU, description, amounts; all four are strings,
        // so a wrong order would still compile.
        row.lines.push_back(
            {textOf(line.otherProduct), textOf(line.otherSku), textOf(line.otherDescription),
             saleAmountsLine(line.saleBasicPrice, line.saleGstAmount, line.gstPercent,
                             line.saleDiscount, line.sellingPrice)});
    }
    return row;
}

QVariantMap otherSaleRowMap(const OtherSaleRowTexts &row)
{
    QVariantList lines;
    for (const OtherSaleLineTexts &line : row.lines) {
        lines.append(QVariantMap{{QStringLiteral("title"), line.title},
                                 {QStringLiteral("sku"), line.sku},
                                 {QStringLiteral("description"), line.description},
                                 {QStringLiteral("amounts"), line.amounts}});
    }
    QVariantMap map = billRowHeadMap(row);
    map.insert(QStringLiteral("totals"), row.totals);
    map.insert(QStringLiteral("lines"), lines);
    return map;
}

QVariantMap otherSaleRowAt(const std::vector<kovanta::records::OtherSale> &bills, int row)
{
    // With three bills, rows 0 to 2 give a map, while -1 and 3 give an empty one.
    if (row < 0 || row >= int(bills.size()))
        return {};
    return otherSaleRowMap(otherSaleRowTexts(bills[std::size_t(row)]));
}

namespace otherSaleRow {

void openPrint(const kovanta::records::OtherSale *bill)
{
    Navigator *navigator = Navigator::instance();
    if (!bill || !navigator)
        return;
    navigator->push(QStringLiteral("/print"),
                    {{QStringLiteral("selectedId"), textOf(bill->id)},
                     {QStringLiteral("selectedType"), QStringLiteral("other_sale")},
                     {QStringLiteral("useEmail"), textOf(bill->memberId.memberEmail)}});
}

void deleteBill(ListPageController &controller, const QString &billId)
{
    // Set before asking, because commonDeleteFormData receives only the controller and the tab
    // number, not the bill. The call below returns while the question is still open.
    controller.setFormEditReference(billId);
    confirmThenDelete(&controller);
}

} // namespace otherSaleRow
