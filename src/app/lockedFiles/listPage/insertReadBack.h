#pragma once

#include <QDateTime>
#include <QString>
#include <nlohmann/json_fwd.hpp>
#include <optional>

class QObject;

// A save that adds a record ("common/insertOne", "custom/saveNewMember") whose answer was lost
// may have been stored all the same. Until the tab hears from the server again, its next add
// first reads back the record it would add: the tab's own list query, narrowed to the record's
// plain fields (texts, numbers, yes/no) among live records. A record found that was made since
// the lost add is that add: the save is done, and nothing is sent a second time. The shop's
// server needs nothing new: the read-back is an ordinary list query.
namespace insertReadBack {

// The fields of the record the command adds ("useData", or a new member's body without the
// server's flags); none for a command that adds no record.
std::optional<nlohmann::ordered_json> addedFields(const QString &command,
                                                  const nlohmann::ordered_json &body);

// The answer to an add of the tab was lost (the earliest such add counts).
void noteLost(const QObject *controller, int tabIndex, const QDateTime &sentAt);
// The tab heard from the server about its add: nothing of it is in doubt any more.
void forget(const QObject *controller, int tabIndex);
// When the add of the tab that is in doubt was sent; none when none is.
std::optional<QDateTime> lostSince(const QObject *controller, int tabIndex);

// The read-back of the fields: a copy of the tab's list query whose "useWhere" is
// {"$and": [{field: value} for each plain field, {"status": 1}]} and whose "usePage" is 1.
// None when the fields hold no plain value to look for (nothing could tell the record apart).
// Dates, lists, nested records and passwords are left out: the server stores them in forms
// of its own (a date as a time, a password hashed), which an equal value would not match.
std::optional<nlohmann::ordered_json> lookUpQuery(const nlohmann::ordered_json &listQuery,
                                                  const nlohmann::ordered_json &fields,
                                                  const nlohmann::ordered_json &body);

enum class Found { yes, no, unreadable };
// Whether the read-back's answer ("data" -> "docs") holds a record made since `since`, as its
// "_id" tells, with a few minutes' slack for the server's clock. An older equal record is one
// the shop had already, not the lost add.
Found holdsRecordSince(const nlohmann::ordered_json &answer, const QDateTime &since);

} // namespace insertReadBack
