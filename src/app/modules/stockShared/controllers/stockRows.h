#pragma once

#include "app/lockedFiles/export/sheetRows.h"

#include <QDateTime>
#include <QString>
#include <QVariantMap>
#include <vector>

namespace kovanta::records::currentStock {
struct CurrentStock;
struct NowStock;
} // namespace kovanta::records::currentStock

// What the stock pages make of the model groups of "custom/getCurrentStock": the texts of
// their rows and their spreadsheet.
namespace stockRows {

using kovanta::records::currentStock::CurrentStock;
using kovanta::records::currentStock::NowStock;

// The page that shows the rows: each words a unit's subtitle its own way.
enum class Page {
    currentStock, // "Black " and "Blue  | DEMO": the colour, a space, then the demo mark
    auditDetails, // "Black" and "Blue | DEMO"
};

// A group's header: "title" (the model, which its text avatar also shows) and "subtitle"
// ("Brand | Type").
QVariantMap groupTexts(const CurrentStock &group);

// One unit's row: "id", "pcolorId", "sku", "isDemo", "age" ("3 Days", days from the purchase
// date to now), "day", "month" ("Mar - 2024"), "subtitle" (the colour and the demo mark, as
// the page words them) and "value" (the rupee text of "trueValue").
QVariantMap unitTexts(const NowStock &unit, const QDateTime &now, Page page);

// The sheet of these groups under the title: the title row, the header, per group its row
// and its units' rows, a blank row and the TOTAL row. Counts and values are numbers; the
// total value is its rupee text.
SheetRows sheet(const QString &title, const std::vector<CurrentStock> &groups);

} // namespace stockRows
