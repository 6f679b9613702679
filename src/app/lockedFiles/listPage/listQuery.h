#pragma once

#include <QString>
#include <QStringList>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

// The list queries every list page sends, built in the server's key order.
namespace listQuery {

using Json = nlohmann::ordered_json;

// {"status": 1}: live records only.
Json liveStatus();
// {"status": {"$ne": 0}}: every record not deleted (the access-level list).
Json notDeletedStatus();

// The search filter over one field ({field: {"$regex", "$options": "i"}}) or several
// ({"$or": [...]}); the text is escaped first. Null while the text is empty.
Json search(const QStringList &fields, const QString &text);
// {"$and": [{field: {"$gte": from}}, {field: {"$lte": to}}]}; null unless both ends are set.
Json dateRange(const QString &field, const QString &from, const QString &to);
// {field: value}; null while the value is null or an empty text.
Json equals(const QString &field, const Json &value);

// How the filters of a "useWhere" are put together.
enum class WhereShape {
    allOf, // {"$and": [filter, ..., status]}
    plain, // one map: the keys of each filter, in order, then the status filter's
};

// {"$and": [the filters that are not null, in order, then the status filter]}, or with
// WhereShape::plain their keys in one map (a later filter's key replaces an earlier one).
Json where(const std::vector<Json> &filters, const Json &status,
           WhereShape shape = WhereShape::allOf);

// "useLimit" and "usePage" of a paged list body.
struct Paging
{
    int limit = 25;
    int page = 1;
};

// What a tab starts with: {"useModel", "useWhere": {}, "useSort" (when given; a null sort
// is sent as null), "useLimit" (when paged), "useMessage"}.
Json base(const std::string &model, const std::optional<Json> &sort, int pageSize,
          const std::string &message, bool paged = true);

// The next list query: "useModel", "useSort" (only when the base query has one) and
// "useMessage" copied from the tab's base query, then "useWhere", and "useLimit" and
// "usePage" when paged.
Json next(const Json &baseQuery, const Json &where, std::optional<Paging> paging);
Json next(const Json &baseQuery, const Json &where, int pageSize, int page);

// The last list query with "useData" {"status": 0}, "useUpdateWhere", "skipMiddleWare" and
// "isDelete" set (appended where absent); "useWhere", "useLimit", "usePage" stay.
Json softDelete(const Json &lastQuery, const QString &recordId);

// {"textId", "useModel", "useWhere", "useMessage": "Type Data"}.
Json typeAhead(const QString &field, const QString &model, const Json &filter);

} // namespace listQuery
