/*
 * Instantiates Record for OnHold, with the codec header in view, and reads a JSON text into holds.
 */
#include "app/dataModels/onHold.h"

#include "app/dataModels/core/recordCodec.h"

template struct kovanta::records::Record<kovanta::records::onHold::OnHold>;

namespace kovanta::records::onHold {

RecordResult<std::vector<OnHold>> onHoldFromJson(std::string_view text)
{
    return readRecordList<OnHold>(text);
}

} // namespace kovanta::records::onHold
