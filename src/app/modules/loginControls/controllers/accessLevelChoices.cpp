/*
 * Keeps the drop-down entries for access levels up to date from two sources. Rows arriving in the
 * tab are taken over when its last query was not narrowed; refresh fetches a list of its own. Both
 * raise m_generation, so an answer to an older fetch is dropped. Whenever the entries are
 * replaced, changed() follows.
 */
#include "accessLevelChoices.h"

#include "app/dataModels/accessControls.h"
#include "app/lockedFiles/api/apiErrorMessage.h"
#include "app/lockedFiles/api/apiJsonHelper.h"
#include "app/lockedFiles/api/basicApiProvider.h"
#include "app/lockedFiles/banners/banners.h"
#include "app/lockedFiles/listPage/listLog.h"
#include "app/lockedFiles/listPage/listQuery.h"
#include "app/lockedFiles/listPage/listTab.h"
#include "app/lockedFiles/models/searchableDropDown.h"

#include <nlohmann/json.hpp>

namespace {
using kovanta::records::AccessControls;

QVariant entryOf(const AccessControls &level)
{
    // The lower-cased name goes in beside the name as written, which stays the main text.
    const QString name = QString::fromStdString(level.accessName);
    return QVariant::fromValue(
        SearchableDropDown{QString::fromStdString(level.id), name.toLower(), name, {}});
}

QVariantList entriesOf(const std::vector<AccessControls> &levels)
{
    QVariantList entries;
    for (const AccessControls &level : levels)
        entries.append(entryOf(level));
    return entries;
}

// The query's "useWhere" holds the status filter alone: nothing narrowed it.
bool isWholeList(const nlohmann::ordered_json &query)
{
    // One condition under "$and" passes; two, as when a search is added, do not. A query without
    // this shape counts as narrowed, so its rows are not taken for the full list.
    const auto where = query.find("useWhere");
    if (where == query.end() || !where->is_object())
        return false;
    const auto all = where->find("$and");
    return all != where->end() && all->is_array() && all->size() == 1;
}
} // namespace

AccessLevelChoices::AccessLevelChoices(ListTab *levels, QObject *parent)
    : QObject(parent)
    , m_levels(levels)
{
    // Without a tab nothing is connected, and fetchAll returns at once.
    if (!levels)
        return;
    // A reset empties the tab for a load that may be narrowed.
    connect(levels->data(), &QAbstractItemModel::modelReset, this, [this] { m_current = false; });
    // The slot ignores which rows came in and rebuilds the entries from all the records the tab
    // then holds.
    connect(levels->data(), &QAbstractItemModel::rowsInserted, this,
            &AccessLevelChoices::takeTabRecords);
}

void AccessLevelChoices::takeTabRecords()
{
    // A narrowed load only clears the flag. The entries stay, so a list already on offer does not
    // shrink to the search's hits.
    if (!m_levels || !isWholeList(m_levels->lastQuery())) {
        m_current = false;
        return;
    }
    const auto *records = dynamic_cast<const RecordList<AccessControls> *>(m_levels->data());
    if (!records)
        return;
    ++m_generation; // a fetch still on its way is older than this list
    m_entries = entriesOf(records->records());
    m_current = true;
    emit changed();
}

void AccessLevelChoices::refresh()
{
    // Each call takes a new number. If fetches 1 and 2 overlap, the answer to 1 no longer matches
    // m_generation and is ignored, even when it arrives last.
    fetchAll(++m_generation);
}

QCoro::Task<> AccessLevelChoices::fetchAll(int generation)
{
    if (!m_levels)
        co_return;
    const nlohmann::ordered_json query =
        listQuery::next(m_levels->baseQuery(), listQuery::where({}, listQuery::notDeletedStatus()),
                        m_levels->pageSize(), 1);
    // This object may be gone when the answer comes, so self is tested before m_generation is
    // read.
    QPointer<AccessLevelChoices> self(this);
    const ApiResult result = co_await BasicApiProvider::jsonApi(
        QStringLiteral("common/getAll"), QStringLiteral("POST"), query, true);
    // A failed request also ends here, with the entries unchanged and no changed() signal.
    if (!self || generation != m_generation || !result)
        co_return;
    auto levels = apiJsonHelper(kovanta::records::accessControlsFromJson, result.answer());
    if (!levels) {
        // The choices keep the levels they had.
        qCWarning(lcLists).noquote() << "access levels refused: data.docs"
                                     << QString::fromStdString(levels.error().describe());
        myMaterialBanner(unreadableAnswerMessage, QStringLiteral("error"));
        co_return;
    }
    // m_current is left alone: it tells about the tab's load, not about this fetch.
    m_entries = entriesOf(*levels);
    emit changed();
}
