/*
 * Checks the reader of a single business record. A row edits one key of the fixture, or gives a
 * whole text, and states the value written back or the path at which the reader refuses.
 */
#include "app/dataModels/businessInfo.h"
#include "support/recordTable.h"

namespace {

using namespace kovanta::records::testing;
using kovanta::records::businessInfoFromJson;

// 1e2 equals 100, but the parser holds it as a real, so a whole-number key refuses it like 90.0.
KOVANTA_RECORD_TABLE(BusinessInfo, singleRecord("businessInfo.json", &businessInfoFromJson),
                     set("/smsLimit", 250).writes(250),
                     set("/smsLimit", Json(250.0)).refusedAt("smsLimit"),
                     set("/stockAge", Json(90.0)).refusedAt("stockAge"),
                     set("/stockAge", Json::parse("1e2")).refusedAt("stockAge"),
                     set("/printLogo", "true").refusedAt("printLogo"),
                     set("/emailOnLogin", 1).refusedAt("emailOnLogin"),
                     drop("/mailPass").refusedAt("mailPass"),
                     setNull("/countryCode").refusedAt("countryCode"),
                     set("/countryCode", 91).refusedAt("countryCode"),
                     set("/termsConditions", "a<br/>b").writes("a<br/>b"),
                     wholeText("[]").refusedAt(""));

} // namespace
