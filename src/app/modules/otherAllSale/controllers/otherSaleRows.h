#pragma once

#include "app/dataModels/otherSale.h"
#include "app/lockedFiles/stockLines/billRowHead.h"

#include <QString>
#include <QVariantMap>
#include <vector>

class ListPageController;

// The bill row of the other-sale pages (the list and the search show the same row). Rows
// only lay these texts out.
struct OtherSaleLineTexts
{
    QString title; // the product text (a text avatar of it)
    QString sku;   // as typed (a tap copies it)
    QString description;
    QString amounts; // "423.73 + 76.27[18%] - 0.0 = 500.0"
};

struct OtherSaleRowTexts : BillRowHead
{
    // "847.46 + 152.54 - 0.5 = 999.5": every amount as stored, a fraction never cut.
    QString totals;
    std::vector<OtherSaleLineTexts> lines;
};

OtherSaleRowTexts otherSaleRowTexts(const kovanta::records::OtherSale &bill);
// The same as a map for QML: the head's keys, "totals", and "lines" a list of maps with the
// line keys above.
QVariantMap otherSaleRowMap(const OtherSaleRowTexts &row);
// The map of the bill at that row; empty outside the list.
QVariantMap otherSaleRowAt(const std::vector<kovanta::records::OtherSale> &bills, int row);

// What a row's buttons do, on the page's controller and tab 0.
namespace otherSaleRow {
// The print page of a listed bill: "selectedId", "selectedType" "other_sale" and "useEmail"
// the customer's e-mail. A bill no longer listed opens nothing.
void openPrint(const kovanta::records::OtherSale *bill);
// "Delete": notes the bill as the controller's formEditReference, asks (delete kind, "You
// won't be able to revert this!") and, on yes, soft-deletes it from tab 0.
void deleteBill(ListPageController &controller, const QString &billId);
} // namespace otherSaleRow
