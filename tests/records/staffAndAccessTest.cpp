/*
 * Three tables check how JSON staff and access-control records are read and written back. Each
 * becomes a parameterised suite: its first case sends the fixture through unchanged, and each
 * later case alters one place in it, or replaces the whole text, and names the expected refusal
 * path or written value.
 */
#include "app/dataModels/accessControls.h"
#include "app/dataModels/singleStaffInfo.h"
#include "app/dataModels/staffInfo.h"
#include "support/recordTable.h"

namespace {

using namespace kovanta::records::testing;
using kovanta::records::accessControlsFromJson;
using kovanta::records::singleStaffInfoFromJson;
using kovanta::records::staffInfoFromJson;

// The one-time field is loose: when absent it is written as null, and a number or an object comes
// back unchanged. "status" is strict, so 1.0 is refused although it is a whole number.
KOVANTA_RECORD_TABLE(
    StaffInfo, listRecord("staffInfo.json", &staffInfoFromJson), drop("/otp").writes(nullptr),
    set("/otp", 482913).writes(482913),
    set("/otp", Json::object({{"code", "1"}})).writes(Json::object({{"code", "1"}})),
    drop("/accessLevel").refusedAt("accessLevel"), setNull("/accessLevel").refusedAt("accessLevel"),
    set("/accessLevel", "admin").refusedAt("accessLevel"),
    drop("/accessLevel/pageControls").refusedAt("accessLevel.pageControls"),
    set("/accessLevel/pageControls", Json::object()).writes(Json::object()),
    set("/accessLevel/activityControls", Json::array()).refusedAt("accessLevel.activityControls"),
    set("/status", Json(1.0)).refusedAt("status"), wholeText("{}").refusedAt(""),
    wholeText("null").refusedAt(""));

// This reader takes a bare object, so refusal paths carry no "[0]" and "[]" is refused at the
// root.
KOVANTA_RECORD_TABLE(
    SingleStaffInfo, singleRecord("singleStaffInfo.json", &singleStaffInfoFromJson),
    drop("/otp").writes(nullptr), set("/otp", "0042").writes("0042"),
    drop("/accessLevel/activityControls").refusedAt("accessLevel.activityControls"),
    set("/staffName", Json::array()).refusedAt("staffName"), wholeText("[]").refusedAt(""));

KOVANTA_RECORD_TABLE(AccessControls, listRecord("accessControls.json", &accessControlsFromJson),
                     set("/status", 2).writes(2),
                     // map values are kept whatever they are
                     set("/activityControls/notify1", "x").writes("x"),
                     setNull("/pageControls").refusedAt("pageControls"),
                     set("/pageControls", "home").refusedAt("pageControls"),
                     drop("/accessName").refusedAt("accessName"));

} // namespace
