#pragma once

#include "app/lockedFiles/listPage/recordListModel.h"
#include "app/lockedFiles/stockLines/saleBrandWise.h"

#include <vector>

// A tab's list of summary rows (not records of the server), so that a list page shows them
// in its usual list area. Roles: name, quantity, total and line ("3 PC | ₹…"). The rows are
// replaced as a whole; answers are never appended.
class SaleBrandWiseList final : public RecordListModel
{
public:
    explicit SaleBrandWiseList(QObject *parent = nullptr);

    std::optional<kovanta::records::RecordError>
    appendDocs(const nlohmann::ordered_json &docs) override;
    void setRows(std::vector<SaleBrandWise> rows);
    const std::vector<SaleBrandWise> &rows() const { return m_rows; }

protected:
    // The row's JSON is made from its sums when asked for: nothing of it is kept.
    nlohmann::ordered_json writtenRecord(std::size_t row) const override;
    void clearRecords() override { m_rows.clear(); }

private:
    std::vector<SaleBrandWise> m_rows;
};
