/*
 * Instantiates Record for MemberMedia, with the codec header in view, and reads a JSON text into
 * document entries.
 */
#include "app/dataModels/memberMedia.h"

#include "app/dataModels/core/recordCodec.h"

template struct kovanta::records::Record<kovanta::records::memberMedia::MemberMedia>;

namespace kovanta::records::memberMedia {

RecordResult<std::vector<MemberMedia>> memberMediaFromJson(std::string_view text)
{
    return readRecordList<MemberMedia>(text);
}

} // namespace kovanta::records::memberMedia
