/*
 * Instantiates Record for both transaction types, but reads lists of MemberTransaction alone,
 * since Transaction is a layout nested inside other records.
 */
#include "app/dataModels/memberTransaction.h"

#include "app/dataModels/core/recordCodec.h"

template struct kovanta::records::Record<kovanta::records::memberTransaction::MemberTransaction>;
template struct kovanta::records::Record<kovanta::records::memberTransaction::Transaction>;

namespace kovanta::records::memberTransaction {

RecordResult<std::vector<MemberTransaction>> memberTransactionFromJson(std::string_view text)
{
    return readRecordList<MemberTransaction>(text);
}

} // namespace kovanta::records::memberTransaction
