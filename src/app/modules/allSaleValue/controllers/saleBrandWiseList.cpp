/*
 * Keeps finished summary rows behind the list model interface. setRows clears the old rows before
 * handing over the new ones, and appendDocs refuses server documents with an error.
 */
#include "saleBrandWiseList.h"

#include <nlohmann/json.hpp>

SaleBrandWiseList::SaleBrandWiseList(QObject *parent)
    : RecordListModel({"name", "quantity", "total", "line"}, parent)
{}

std::optional<kovanta::records::RecordError>
SaleBrandWiseList::appendDocs(const nlohmann::ordered_json &)
{
    return kovanta::records::RecordError{"", "summary rows are built, not read"};
}

void SaleBrandWiseList::setRows(std::vector<SaleBrandWise> rows)
{
    clear();
    // Counted first, because the lambda moves the rows away and their size can't be relied on
    // afterwards.
    const std::size_t count = rows.size();
    appendRows(count, {}, [&] { m_rows = std::move(rows); });
}

nlohmann::ordered_json SaleBrandWiseList::writtenRecord(std::size_t row) const
{
    const SaleBrandWise &sums = m_rows[row];
    return {{"name", sums.name.toStdString()},
            {"quantity", sums.quantity},
            {"total", sums.total},
            {"line", saleBrandWiseLine(sums).toStdString()}};
}
