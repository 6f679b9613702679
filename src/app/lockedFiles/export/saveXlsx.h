#pragma once

#include "sheetRows.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

// Saves rows as an .xlsx workbook named "<reportName>_<random>_<y-MM-dd>.xlsx" in the
// downloads folder (made when missing) and tells the user where it went ("File Saved : " +
// path). A name already taken is never overwritten: another random part is drawn. A failure
// shows the error banner "Could not save the spreadsheet: <reason>". Every page that saves a
// spreadsheet goes through here. The app-wide busy flag is set while it runs.
// Gives the saved file's full path, or nothing on failure.
std::optional<QString> saveXlsx(const SheetRows &rows, const QString &reportName);

// The file name for a random part and a day ("saleBills_48213_2024-03-05.xlsx").
QString xlsxFileName(const QString &reportName, int randomPart, const QDate &day);

// Test seams: where "downloads" is (null: the system's) and how random parts are drawn
// (null: uniformly from 1000 to 100999).
void setXlsxDownloadsFolder(std::optional<QString> folder);
void setXlsxRandomSource(std::function<int()> source);
