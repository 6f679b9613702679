#pragma once

#include "app/lockedFiles/export/sheetRows.h"

#include <QDateTime>
#include <QString>
#include <QVariantMap>
#include <nlohmann/json_fwd.hpp>
#include <vector>

// What the stock pages make of the model groups of "custom/getCurrentStock" (each group as
// received): the texts of their cards and rows, and their spreadsheet.
namespace stockRows {

// The page that shows the rows: each words a unit's subtitle its own way.
enum class Page {
    currentStock, // "Black " and "Blue  | DEMO": the colour, a space, then the demo mark
    auditDetails, // "Black" and "Blue | DEMO"
};

// One group's card: "avatar", "title" (the model), "subtitle" ("Brand | Type") and "units",
// one map per unit with "id", "pcolorId", "sku", "isDemo", "age" ("3 Days", days from the
// purchase date to now), "day", "month" ("Mar - 2024"), "subtitle" (the colour and the demo
// mark, as the page words them) and "value" (the rupee text of "trueValue"). Missing keys
// give blanks.
QVariantMap groupTexts(const nlohmann::ordered_json &group, const QDateTime &now, Page page);

// The sheet of these groups under the title: the title row, the header, per group its row
// and its units' rows, a blank row and the TOTAL row. Counts and values are numbers; the
// total value is its rupee text.
SheetRows sheet(const QString &title, const std::vector<nlohmann::ordered_json> &groups);

} // namespace stockRows
