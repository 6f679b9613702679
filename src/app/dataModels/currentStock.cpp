/*
 * Builds the JSON reading and writing of stock groups and their units, and offers two ways to read
 * a list of groups: through a parsed tree, or straight from an answer's text under its "data" key.
 */
#include "app/dataModels/currentStock.h"

#include "app/dataModels/core/plainRecordText.h"
#include "app/dataModels/core/recordCodec.h"

template struct kovanta::records::Record<kovanta::records::currentStock::NowStock>;
template struct kovanta::records::Record<kovanta::records::currentStock::CurrentStock>;

namespace kovanta::records::currentStock {

RecordResult<std::vector<CurrentStock>> currentStockFromJson(std::string_view text)
{
    return readRecordList<CurrentStock>(text);
}

bool currentStockFromPlainAnswer(std::string_view text, std::vector<CurrentStock> &groups,
                                 nlohmann::ordered_json &rest, const PartsRunner &parallel)
{
    return readPlainAnswerList(text, "data", groups, rest, &parallel);
}

} // namespace kovanta::records::currentStock
