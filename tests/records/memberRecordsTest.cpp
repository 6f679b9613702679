/*
 * Checks three list readers for members, their transactions and their media. The rows edit one key
 * of a fixture and state the value written back or the refused path.
 */
#include "app/dataModels/memberInfo.h"
#include "app/dataModels/memberMedia.h"
#include "app/dataModels/memberTransaction.h"
#include "support/recordTable.h"

namespace {

using namespace kovanta::records;
using namespace kovanta::records::testing;

KOVANTA_RECORD_TABLE(MemberInfo, listRecord("memberInfo.json", &memberInfoFromJson),
                     setNull("/memberDob").refusedAt("memberDob"),
                     drop("/memberAnniversary").refusedAt("memberAnniversary"),
                     set("/memberType", "Walk-in").writes("Walk-in"),
                     set("/isNotInterested", "false").refusedAt("isNotInterested"),
                     set("/status", Json(1.0)).refusedAt("status"),
                     drop("/memberPassword").refusedAt("memberPassword"));

// The payment method may be missing or null and is then written as null, but once present it must
// be complete, so one without remarks is refused. memberId is refused when it comes as an object.
KOVANTA_RECORD_TABLE(MemberTransaction,
                     listRecord("memberTransaction.json", &memberTransactionFromJson),
                     drop("/transPaymentMethod").writes(nullptr),
                     setNull("/transPaymentMethod").writes(nullptr),
                     drop("/transPaymentMethod/remarks").refusedAt("transPaymentMethod.remarks"),
                     set("/transAmount", 500).writes(Json(500.0)),
                     set("/memberId", Json::object({{"_id", "mb1"}})).refusedAt("memberId"),
                     drop("/entryType").refusedAt("entryType"));

// A day without a time is read as midnight and written in full, unlike the day-only points of the
// dashboard.
KOVANTA_RECORD_TABLE(MemberMedia, listRecord("memberMedia.json", &memberMediaFromJson),
                     drop("/mediaDate").refusedAt("mediaDate"),
                     set("/mediaDate", "2024-03-05").writes("2024-03-05T00:00:00.000"),
                     setNull("/remarks").refusedAt("remarks"));

} // namespace
