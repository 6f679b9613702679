/*
 * Reads JSON text as a list of StockProduct, returning what readRecordList gives without change.
 */
#include "app/dataModels/stockProduct.h"

#include "app/dataModels/core/recordCodec.h"

namespace kovanta::records::stockProduct {

RecordResult<std::vector<StockProduct>> stockProductFromJson(std::string_view text)
{
    return readRecordList<StockProduct>(text);
}

} // namespace kovanta::records::stockProduct
