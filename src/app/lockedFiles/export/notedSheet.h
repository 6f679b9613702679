#pragma once

#include "sheetRows.h"

#include <functional>
#include <utility>

// The spreadsheet rows of a list page, noted at each load and made only when a spreadsheet
// is asked for: the maker holds what the load chose (its layout, its date range) and takes the
// records listed by then into a job, which makes the rows aside, so no page keeps a copy of
// its rows as cells.
class NotedSheet
{
public:
    // Runs on the page's thread; the job it gives may run on any.
    using Maker = std::function<SheetJob()>;

    void note(Maker maker) { m_maker = std::move(maker); }
    // None before the first load.
    SheetJob job() const { return m_maker ? m_maker() : SheetJob(); }
    SheetRows rows() const
    {
        const SheetJob made = job();
        return made ? made() : SheetRows();
    }

private:
    Maker m_maker;
};
