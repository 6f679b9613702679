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
    std::vector<nlohmann::ordered_json> received;
    for (const SaleBrandWise &row : rows) {
        nlohmann::ordered_json json{{"name", row.name.toStdString()},
                                    {"quantity", row.quantity},
                                    {"total", row.total},
                                    {"line", saleBrandWiseLine(row).toStdString()}};
        received.push_back(std::move(json));
    }
    appendRows(std::move(received), [&] { m_rows = std::move(rows); });
}

nlohmann::ordered_json SaleBrandWiseList::writtenRecord(std::size_t row) const
{
    return recordJson(int(row));
}
