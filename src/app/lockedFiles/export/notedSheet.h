#pragma once

#include "sheetRows.h"

#include <functional>
#include <utility>

// The spreadsheet rows of a list page, noted at each load and made only when a spreadsheet
// is asked for: the maker holds what the load chose (its layout, its date range) and reads
// the records listed by then, so no page keeps a copy of its rows as cells.
class NotedSheet
{
public:
    using Maker = std::function<SheetRows()>;

    void note(Maker maker) { m_maker = std::move(maker); }
    // None before the first load.
    SheetRows rows() const { return m_maker ? m_maker() : SheetRows(); }

private:
    Maker m_maker;
};
