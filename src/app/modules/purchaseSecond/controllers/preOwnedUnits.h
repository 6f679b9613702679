#pragma once

#include "app/dataModels/secondStock.h"
#include "app/lockedFiles/export/sheetRows.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <cstddef>
#include <functional>
#include <vector>

// What the pre-owned pages show of their units, in one place.
namespace preOwned {

// The search box's fields: sticker number, model, SKU and the contact of either customer;
// the search page adds both customers' names.
QStringList searchFields(bool withNames = false);

// Whole calendar days from today to the warranty date; negative once it has passed.
int warrantyDays(const kovanta::records::SecondStock &unit);
// A row's warranty: "Expired" from the last day on (d < 1), else "d Days".
QString warrantyRowText(const kovanta::records::SecondStock &unit);
// A sheet's warranty days: "-" once passed (d < 0), so the last day gives "0".
QString warrantySheetText(const kovanta::records::SecondStock &unit);

// Drop-down items of the pre-owned product types and of the brands ("_id" as value), with
// "All" (an empty id) first when asked.
QVariantList productTypeChoices(bool withAll);
QVariantList brandChoices(bool withAll);

// An amount as money ("₹15,000.00").
QString money(double amount);
// A record day as the user reads it ("05-Mar-2024"); the record's own text as sent.
QString dayText(const kovanta::records::DateTime &day);
QString serverText(const kovanta::records::DateTime &day);
QString text(const std::string &value);

// The sale customer's name and contact; empty texts for a unit that has none.
QString saleName(const kovanta::records::SecondStock &unit);
QString saleContact(const kovanta::records::SecondStock &unit);

// Texts of a unit shared by the rows: "id", "sku", "sticker", "status", "brand",
// "model", "brandModel", "purchaseDate", "saleDate", "warranty", "cost", "selling",
// "purchaseName", "purchaseContact", "saleName", "saleContact".
QVariantMap unitTexts(const kovanta::records::SecondStock &unit);
// The same as the row texts of a list of units.
QVariantMap unitRowTexts(const kovanta::records::SecondStock &unit, std::size_t row);

// The "Current Stock" sheet of the purchase page and the "Used Sale" sheet of the sale page.
SheetRows currentStockSheet(const QString &title,
                            const std::vector<kovanta::records::SecondStock> &units);
SheetRows usedSaleSheet(const QString &title,
                        const std::vector<kovanta::records::SecondStock> &units);

} // namespace preOwned
