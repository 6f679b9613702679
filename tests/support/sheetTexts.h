#pragma once

// An Excel download's rows as texts, so a test compares a sheet with plain strings:
//
//     EXPECT_EQ(support::sheetLines(page->excelRows())[1], "SR #|Sale Date|Purchase");
//     EXPECT_EQ(support::sheetTexts(page->excelRows(), support::SheetNumbers::marked)[2][4],
//               "#12500");

#include "app/lockedFiles/export/sheetRows.h"

#include <QString>
#include <string>
#include <vector>

namespace support {

// How a number cell reads.
enum class SheetNumbers {
    value,  // its value, up to 12 digits ("12420.5")
    marked, // its value after a "#", told apart from a text of the same digits ("#12420.5")
    hidden, // "<number>": the sheet's texts alone are checked
};

std::string cellText(const SheetCell &cell, SheetNumbers numbers = SheetNumbers::value);
// One row's cells.
std::vector<std::string> rowTexts(const SheetRow &row, SheetNumbers numbers = SheetNumbers::value);
// Every row's cells.
std::vector<std::vector<std::string>> sheetTexts(const SheetRows &rows,
                                                 SheetNumbers numbers = SheetNumbers::value);
// Every row as one line, its cells joined by "|".
std::vector<std::string> sheetLines(const SheetRows &rows,
                                    SheetNumbers numbers = SheetNumbers::value);

// Waits (bounded) until no spreadsheet is being made: a download is written aside.
bool sheetExportEnded(int ms = 15000);
// One member of a saved .xlsx (a zip), read with the system's unzip ("<no member>" when absent).
QString xlsxMember(const QString &zipPath, const QString &member);

} // namespace support
