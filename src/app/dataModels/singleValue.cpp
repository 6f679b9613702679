/*
 * Reads JSON text as a list of SingleValue and holds the explicit instantiation of Record for that
 * type.
 */
#include "app/dataModels/singleValue.h"

#include "app/dataModels/core/recordCodec.h"

template struct kovanta::records::Record<kovanta::records::singleValue::SingleValue>;

namespace kovanta::records::singleValue {

RecordResult<std::vector<SingleValue>> singleValueFromJson(std::string_view text)
{
    return readRecordList<SingleValue>(text);
}

} // namespace kovanta::records::singleValue
