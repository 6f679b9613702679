/*
 * Instantiates Record for the line and the bill, and reads a JSON list of bills, with
 * NullText::emptyList covering a bare null.
 */
#include "app/dataModels/otherSale.h"

#include "app/dataModels/core/recordCodec.h"

template struct kovanta::records::Record<kovanta::records::otherSale::Stock>;
template struct kovanta::records::Record<kovanta::records::otherSale::OtherSale>;

namespace kovanta::records::otherSale {

RecordResult<std::vector<OtherSale>> otherSaleFromJson(std::string_view text)
{
    return readRecordList<OtherSale>(text, NullText::emptyList);
}

} // namespace kovanta::records::otherSale
