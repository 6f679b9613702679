#pragma once

#include <QString>
#include <functional>
#include <variant>
#include <vector>

// A spreadsheet cell: a text (always written as a string, never as a formula) or a number.
using SheetCell = std::variant<QString, double>;
using SheetRow = std::vector<SheetCell>;
// Rows in order, the first being the page's header row.
using SheetRows = std::vector<SheetRow>;
// Makes a sheet's rows on a worker thread: it holds its own copies (or snapshots) of what
// the rows are made of, never the page.
using SheetJob = std::function<SheetRows()>;
