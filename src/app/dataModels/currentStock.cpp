#include "app/dataModels/currentStock.h"

#include "app/dataModels/core/recordCodec.h"

template struct kovanta::records::Record<kovanta::records::currentStock::NowStock>;
template struct kovanta::records::Record<kovanta::records::currentStock::CurrentStock>;

namespace kovanta::records::currentStock {

RecordResult<std::vector<CurrentStock>> currentStockFromJson(std::string_view text)
{
    return readRecordList<CurrentStock>(text);
}

} // namespace kovanta::records::currentStock
