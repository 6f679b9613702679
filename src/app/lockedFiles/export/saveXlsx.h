#pragma once

#include "sheetExport.h"
#include "sheetRows.h"

#include <QCoro/QCoroTask>
#include <QDate>
#include <QString>
#include <functional>
#include <optional>

// How much of its list a sheet holds when it could not hold all of it.
struct SheetShortfall
{
    qint64 held = 0;
    qint64 total = -1; // -1: not known
};
// "Holds 1,000 of 3,007 rows: the rest could not be loaded" (or "Holds 1,000 rows: ...").
QString shortfallText(const SheetShortfall &shortfall);

// Saves rows as an .xlsx workbook named "<reportName>_<random>_<y-MM-dd>.xlsx" in the
// downloads folder (made when missing) and tells the user where it went ("File Saved : " +
// path). A name already taken is never overwritten: another random part is drawn. A failure
// shows the error banner "Could not save the spreadsheet: <reason>". Every page that saves a
// spreadsheet goes through here.
//
// The rows are made (by the job, from what it holds), turned into the workbook and written on
// a worker thread: the window keeps drawing. Meanwhile the export is app-wide (SheetExport):
// the busy flag is up, the export bar says it is saving, and another export asked for is not
// started (none). With a shortfall the sheet's first row and the banner say how many of how
// many rows it holds. Nothing here refers to the page: a page gone meanwhile changes nothing.
// Gives the saved file's full path, or nothing on failure.
QCoro::Task<std::optional<QString>> saveXlsx(SheetRows rows, QString reportName);
QCoro::Task<std::optional<QString>> saveXlsxMadeAside(SheetJob job, QString reportName);
// The same within an export already begun (a list's remaining pages were loaded first).
QCoro::Task<std::optional<QString>> saveXlsxMadeAside(SheetExport::Ticket ticket, SheetJob job,
                                                      QString reportName,
                                                      std::optional<SheetShortfall> shortfall);

// A job that gives a copy of these rows: for pages that keep their rows as cells.
SheetJob rowsJob(SheetRows rows);

// The file name for a random part and a day ("saleBills_48213_2024-03-05.xlsx").
QString xlsxFileName(const QString &reportName, int randomPart, const QDate &day);

// Test seams: where "downloads" is (null: the system's) and how random parts are drawn
// (null: uniformly from 1000 to 100999; called on a worker thread).
void setXlsxDownloadsFolder(std::optional<QString> folder);
void setXlsxRandomSource(std::function<int()> source);
