#pragma once

#include <QDateTime>
#include <QString>
#include <chrono>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

class QObject;

// A save that adds a record ("common/insertOne", "custom/saveNewMember") whose answer was lost
// may have been stored all the same. Until the tab hears from the server again, its next add
// first reads back the record it would add: the tab's own list query, narrowed to the record's
// plain fields (texts, numbers, yes/no) among live records. Only a record made by the lost add
// counts as it: one the tab did not hold when the add was sent, made (by its "_id", on the
// server's clock) at or after the moment it was sent. An equal record made before, on purpose,
// is never taken for it. The shop's server needs nothing new: the read-back is an ordinary
// list query.
namespace insertReadBack {

// The fields of the record the command adds ("useData", or a new member's body without the
// server's flags); none for a command that adds no record.
std::optional<nlohmann::ordered_json> addedFields(const QString &command,
                                                  const nlohmann::ordered_json &body);

// An add whose answer was lost: when it was sent (the steady clock, see serverClock.h) and the
// "_id"s of the records its tab held then.
struct LostAdd
{
    std::chrono::steady_clock::time_point sentAt;
    std::vector<std::string> heldIds;
};

// The answer to an add of the tab was lost (the earliest such add counts).
void noteLost(const QObject *controller, int tabIndex, LostAdd lost);
// The tab heard from the server about its add: nothing of it is in doubt any more.
void forget(const QObject *controller, int tabIndex);
// The add of the tab that is in doubt; none when none is.
std::optional<LostAdd> lostAdd(const QObject *controller, int tabIndex);

// The read-back of the fields: a copy of the tab's list query whose "useWhere" is
// {"$and": [{field: value} for each plain field, {"status": 1}]} and whose "usePage" is 1.
// None when the fields hold no plain value to look for (nothing could tell the record apart).
// Dates, lists, nested records and passwords are left out: the server stores them in forms
// of its own (a date as a time, a password hashed), which an equal value would not match.
std::optional<nlohmann::ordered_json> lookUpQuery(const nlohmann::ordered_json &listQuery,
                                                  const nlohmann::ordered_json &fields,
                                                  const nlohmann::ordered_json &body);

// yes: the lost add's record is there. no: it is not. undatable: a record that may be it is
// there, but its time or the server's clock is not known, so it cannot be told from an equal
// one made before. unreadable: the answer has no "data" -> "docs" list.
enum class Found { yes, no, undatable, unreadable };
// What the read-back's answer holds of the lost add. sentOnServer: when the add was sent, on
// the server's clock (none: not known). A record the tab held is left out; one whose "_id"
// time is at or after sentOnServer (a second of slack: the ids' whole seconds, the clock
// read from whole seconds too) is the lost add's.
Found holdsLostRecord(const nlohmann::ordered_json &answer, const LostAdd &lost,
                      const std::optional<QDateTime> &sentOnServer);

} // namespace insertReadBack
