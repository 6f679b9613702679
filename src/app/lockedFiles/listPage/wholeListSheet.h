#pragma once

#include "app/lockedFiles/export/saveXlsx.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

class ListPageController;
class ListTab;

// The spreadsheet of a paged list holds the whole list, not only the pages scrolled to: a
// sheet that names a date range and totals it must hold the range.
namespace wholeListSheet {

// A sheet loads at most this many records (then it says how many of how many it holds).
inline constexpr qint64 maxRecords = 100'000;

// "Download Excel" of a paged list tab. Its remaining pages are asked for first, one after
// another, by the page's own list fetch (the tab's list query with the next "usePage",
// appended to the list as a scroll to its end would append them), while the export bar counts
// the records loaded and offers "Cancel". Then `job` is asked for the job of the rows loaded
// by then and the sheet is saved aside (saveXlsxMadeAside). A page that fails (or the bound)
// ends the loading: the sheet and its banner say how many of how many records it holds.
// Nothing is saved after Cancel, when the page is gone, or when its list was started afresh
// meanwhile (another range, a search). One export at a time: a press while one runs is
// ignored. The saved path, or none.
QCoro::Task<std::optional<QString>> save(QPointer<ListPageController> controller, int tabIndex,
                                         std::function<SheetJob()> job, QString reportName);

// What a sheet of the tab as loaded now lacks: none when it holds the whole list.
std::optional<SheetShortfall> shortfallOf(const ListTab &tab);

// "Loading the list for the spreadsheet: 2,000 of 3,007 rows".
QString loadingStatus(const ListTab &tab);

} // namespace wholeListSheet
