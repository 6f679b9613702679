/*
 * Works out whether an add whose answer was lost reached the server after all. noteLost remembers
 * such an add by controller and tab in one static list, and forget drops it. addedFields and
 * lookUpQuery turn a new add into a narrowed list query, and holdsLostRecord judges the answer by
 * the ids held before and by the time inside each "_id". The list has no lock, so its callers must
 * share one thread.
 */
#include "insertReadBack.h"

#include "listQuery.h"

#include <QPointer>
#include <QRegularExpression>
#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

namespace insertReadBack {

namespace {
using Json = nlohmann::ordered_json;

// Ids count whole seconds, and the server's clock is read from whole seconds too.
constexpr qint64 clockSlackSeconds = 1;

struct Lost
{
    // Turns null when the controller is destroyed, so a new controller at the same address does
    // not inherit the old one's lost add.
    QPointer<const QObject> controller;
    int tabIndex = 0;
    LostAdd add;
};

std::vector<Lost> &lostAdds()
{
    static std::vector<Lost> adds;
    // Entries of destroyed controllers are swept out on each access. This can move the others, so
    // a pointer from find must not be kept across another call.
    std::erase_if(adds, [](const Lost &lost) { return !lost.controller; });
    return adds;
}

Lost *find(const QObject *controller, int tabIndex)
{
    std::vector<Lost> &adds = lostAdds();
    const auto found = std::find_if(adds.begin(), adds.end(), [&](const Lost &lost) {
        return lost.controller == controller && lost.tabIndex == tabIndex;
    });
    return found == adds.end() ? nullptr : &*found;
}

bool looksLikeDate(const std::string &text)
{
    // Anchored at the start only: "2024-05-01T10:00" and "2024-05-01 batch" both count as dates,
    // "24-05-01" does not.
    static const QRegularExpression date(QStringLiteral(R"(^\d{4}-\d{2}-\d{2})"));
    return date.match(QString::fromStdString(text)).hasMatch();
}

bool isSecret(const std::string &key, const Json &body)
{
    // The body itself can name its password field under "useForPassword"; any key containing
    // "password" in whatever case, such as "newPassword", is secret as well.
    const auto named = body.find("useForPassword");
    if (named != body.end() && named->is_string() && named->get<std::string>() == key)
        return true;
    return QString::fromStdString(key).contains(QLatin1String("password"), Qt::CaseInsensitive);
}

bool isPlain(const Json &value)
{
    if (value.is_string()) {
        const auto &text = value.get_ref<const std::string &>();
        // An empty text is not plain, while 0 and false are; null, lists and objects fall through
        // to false below.
        return !text.empty() && !looksLikeDate(text);
    }
    return value.is_number() || value.is_boolean();
}

std::optional<QDateTime> madeAt(const Json &record)
{
    const auto id = record.is_object() ? record.find("_id") : record.end();
    if (id == record.end() || !id->is_string())
        return std::nullopt;
    const QString text = QString::fromStdString(id->get<std::string>());
    static const QRegularExpression recordId(QStringLiteral("^[0-9a-fA-F]{24}$"));
    if (!recordId.match(text).hasMatch())
        return std::nullopt;
    // The first 8 of the 24 hex digits are the creation time in seconds since 1970: an id starting
    // "65000000" was made at second 1694498816.
    return QDateTime::fromSecsSinceEpoch(text.left(8).toLongLong(nullptr, 16), Qt::UTC);
}
} // namespace

std::optional<Json> addedFields(const QString &command, const Json &body)
{
    if (!body.is_object())
        return std::nullopt;
    if (command == QLatin1String("common/insertOne")) {
        const auto data = body.find("useData");
        return data != body.end() && data->is_object() ? std::optional(*data) : std::nullopt;
    }
    if (command == QLatin1String("custom/saveNewMember")) {
        Json fields = body;
        fields.erase("skipMiddleWare");
        return fields;
    }
    return std::nullopt;
}

void noteLost(const QObject *controller, int tabIndex, LostAdd lost)
{
    // An add already noted for the tab stays. Replacing it with a later one would move the sending
    // time forward, and the record of the first add would then look too old to be it.
    if (!controller || find(controller, tabIndex))
        return;
    // holdsLostRecord looks the ids up with a binary search, which needs them sorted.
    std::sort(lost.heldIds.begin(), lost.heldIds.end());
    lostAdds().push_back({controller, tabIndex, std::move(lost)});
}

void forget(const QObject *controller, int tabIndex)
{
    std::erase_if(lostAdds(), [&](const Lost &lost) {
        return lost.controller == controller && lost.tabIndex == tabIndex;
    });
}

std::optional<LostAdd> lostAdd(const QObject *controller, int tabIndex)
{
    const Lost *lost = find(controller, tabIndex);
    // A copy, so it stays valid after forget or a sweep of the list.
    return lost ? std::optional(lost->add) : std::nullopt;
}

std::optional<Json> lookUpQuery(const Json &listQuery, const Json &fields, const Json &body)
{
    if (!listQuery.is_object() || !listQuery.contains("useModel") || !fields.is_object())
        return std::nullopt;
    Json conditions = Json::array();
    for (const auto &[key, value] : fields.items()) {
        // "status" is skipped because the live-status condition is added after the loop. Fields
        // {"name": "Tea", "note": "", "status": 1} thus leave {"name": "Tea"} and that condition.
        if (key == "_id" || key == "status" || isSecret(key, body) || !isPlain(value))
            continue;
        conditions.push_back(Json{{key, value}});
    }
    // Without this stop the query would ask for live status alone and match records that have
    // nothing to do with the add.
    if (conditions.empty())
        return std::nullopt;
    conditions.push_back(listQuery::liveStatus());
    Json query = listQuery;
    // Replaces the list's own conditions entirely, so a filter set on the tab cannot hide the
    // record being looked for.
    query["useWhere"] = Json{{"$and", std::move(conditions)}};
    if (query.contains("usePage"))
        query["usePage"] = 1;
    return query;
}

Found holdsLostRecord(const Json &answer, const LostAdd &lost,
                      const std::optional<QDateTime> &sentOnServer)
{
    const auto data = answer.is_object() ? answer.find("data") : answer.end();
    if (data == answer.end() || !data->is_object())
        return Found::unreadable;
    const auto docs = data->find("docs");
    if (docs == data->end() || !docs->is_array())
        return Found::unreadable;
    // A send time of second 1000 gives 999 as the earliest: an id made at 999 still counts, one
    // made at 998 does not.
    const std::optional<QDateTime> earliest =
        sentOnServer ? std::optional(QDateTime::fromSecsSinceEpoch(
                           sentOnServer->toSecsSinceEpoch() - clockSlackSeconds, Qt::UTC))
                     : std::nullopt;
    // An undatable record does not end the search, because a later one may still prove to be the
    // lost add; a yes returns at once. An empty list, or one with only held or older records,
    // leaves no.
    Found found = Found::no;
    for (const Json &record : *docs) {
        const auto id = record.is_object() ? record.find("_id") : record.end();
        if (id != record.end() && id->is_string() &&
            std::binary_search(lost.heldIds.begin(), lost.heldIds.end(),
                               id->get_ref<const std::string &>()))
            continue; // the shop had it before the add was sent
        // A record without a usable "_id" gets past the held check and ends up undatable here, as
        // does every record not held when the sending time is unknown.
        const std::optional<QDateTime> made = madeAt(record);
        if (!made || !earliest)
            found = Found::undatable;
        else if (*made >= *earliest)
            return Found::yes;
    }
    return found;
}

} // namespace insertReadBack
