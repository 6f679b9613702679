/*
 * Instantiates the Record template for AccessControls, with the codec header included, and reads
 * JSON text into a list of them.
 */
#include "app/dataModels/accessControls.h"

#include "app/dataModels/core/recordCodec.h"

template struct kovanta::records::Record<kovanta::records::accessControls::AccessControls>;

namespace kovanta::records::accessControls {

RecordResult<std::vector<AccessControls>> accessControlsFromJson(std::string_view text)
{
    return readRecordList<AccessControls>(text);
}

} // namespace kovanta::records::accessControls
