/*
 * Builds the JSON bodies of list requests as ordered objects, whose keys keep the order in which
 * they are inserted here. The search, date and equality builders return null for "no filter" and
 * where leaves nulls out, so their results can be passed on untested. base makes the query a tab
 * starts with, next joins its model, sort and message with a finished filter and paging, and
 * softDelete turns the last query into an update body. No state is kept between calls.
 */
#include "listQuery.h"

#include "regexEscape.h"

#include <nlohmann/json.hpp>

namespace listQuery {

namespace {
Json regexOn(const QString &field, const QString &pattern)
{
    return Json{{field.toStdString(), {{"$regex", pattern.toStdString()}, {"$options", "i"}}}};
}

bool isEmptyValue(const Json &value)
{
    // Zero and false count as values, so a filter on 0 is still built.
    return value.is_null() || (value.is_string() && value.get<std::string>().empty());
}
} // namespace

Json liveStatus()
{
    return Json{{"status", 1}};
}

Json notDeletedStatus()
{
    // The inner double braces make {"$ne": 0} an object; single ones would give the array ["$ne",
    // 0].
    return Json{{"status", {{"$ne", 0}}}};
}

Json search(const QStringList &fields, const QString &text)
{
    if (text.isEmpty() || fields.isEmpty())
        return nullptr;
    const QString pattern = escapeRegexText(text);
    if (fields.size() == 1)
        return regexOn(fields.first(), pattern);
    Json any = Json::array();
    for (const QString &field : fields)
        any.push_back(regexOn(field, pattern));
    return Json{{"$or", any}};
}

Json dateRange(const QString &field, const QString &from, const QString &to)
{
    if (from.isEmpty() || to.isEmpty())
        return nullptr;
    const std::string key = field.toStdString();
    return Json{{"$and", Json::array({Json{{key, {{"$gte", from.toStdString()}}}},
                                      Json{{key, {{"$lte", to.toStdString()}}}}})}};
}

Json equals(const QString &field, const Json &value)
{
    if (isEmptyValue(value))
        return nullptr;
    return Json{{field.toStdString(), value}};
}

Json where(const std::vector<Json> &filters, const Json &status, WhereShape shape)
{
    Json all = Json::array();
    for (const Json &filter : filters) {
        // An empty object is dropped like a null, so it adds no element to the list.
        if (!filter.is_null() && !filter.empty())
            all.push_back(filter);
    }
    if (!status.is_null() && !status.empty())
        all.push_back(status);
    if (shape == WhereShape::allOf)
        return Json{{"$and", all}};
    Json plain = Json::object();
    for (const Json &filter : all) {
        // A replaced key keeps its first position: {"a": 1}, {"b": 2}, {"a": 3} give {"a": 3, "b":
        // 2}. Two filters that both use "$or" therefore keep just the later one.
        for (const auto &[key, value] : filter.items())
            plain[key] = value;
    }
    return plain;
}

Json base(const std::string &model, const std::optional<Json> &sort, int pageSize,
          const std::string &message, bool paged)
{
    Json query;
    query["useModel"] = model;
    query["useWhere"] = Json::object();
    if (sort)
        query["useSort"] = *sort;
    if (paged)
        query["useLimit"] = pageSize;
    query["useMessage"] = message;
    return query;
}

Json next(const Json &baseQuery, const Json &where, std::optional<Paging> paging)
{
    Json query;
    // value throws unless baseQuery is an object; a missing model goes out as null, while a
    // missing sort is left out.
    query["useModel"] = baseQuery.value("useModel", Json());
    if (const auto sort = baseQuery.find("useSort"); sort != baseQuery.end())
        query["useSort"] = *sort;
    query["useMessage"] = baseQuery.value("useMessage", Json());
    query["useWhere"] = where;
    if (paging) {
        query["useLimit"] = paging->limit;
        query["usePage"] = paging->page;
    }
    return query;
}

Json next(const Json &baseQuery, const Json &where, int pageSize, int page)
{
    return next(baseQuery, where, Paging{pageSize, page});
}

Json softDelete(const Json &lastQuery, const QString &recordId)
{
    // Setting a key on an array or a text would throw, so anything but an object starts from an
    // empty body.
    Json body = lastQuery.is_object() ? lastQuery : Json::object();
    body["useData"] = Json{{"status", 0}};
    body["useUpdateWhere"] = recordId.toStdString();
    body["skipMiddleWare"] = true;
    body["isDelete"] = true;
    return body;
}

Json typeAhead(const QString &field, const QString &model, const Json &filter)
{
    return Json{{"textId", field.toStdString()},
                {"useModel", model.toStdString()},
                {"useWhere", filter},
                {"useMessage", "Type Data"}};
}

} // namespace listQuery
