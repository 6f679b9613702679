/*
 * Reads JSON text as a list of used units and explicitly instantiates the Record base of
 * SecondStock.
 */
#include "app/dataModels/secondStock.h"

#include "app/dataModels/core/recordCodec.h"

template struct kovanta::records::Record<kovanta::records::secondStock::SecondStock>;

namespace kovanta::records::secondStock {

RecordResult<std::vector<SecondStock>> secondStockFromJson(std::string_view text)
{
    return readRecordList<SecondStock>(text);
}

} // namespace kovanta::records::secondStock
