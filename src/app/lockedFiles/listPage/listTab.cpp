/*
 * Keeps the state of one list tab and announces its changes, with shownPartsChanged covering the
 * properties computed from several fields. Scrolling near the end emits loadMoreRequested, and the
 * end of that load comes back through setLoading(false), which allows the next scroll request and
 * decides whether to load on for a kept row. The setters return early on an unchanged value, so
 * repeated calls emit nothing.
 */
#include "listTab.h"

namespace {
constexpr qreal loadMoreDistance = 100;
} // namespace

// m_baseQuery is declared before m_lastQuery and so is initialized first, copying baseQuery before
// it is moved from. The order of those two members in the class matters.
ListTab::ListTab(int tabIndex, RecordListModel *data, nlohmann::ordered_json baseQuery,
                 int pageSize, QStringList searchFields, nlohmann::ordered_json statusFilter,
                 QObject *parent)
    : QObject(parent)
    , m_tabIndex(tabIndex)
    , m_data(data)
    , m_baseQuery(baseQuery)
    , m_lastQuery(std::move(baseQuery))
    , m_pageSize(pageSize)
    , m_searchFields(std::move(searchFields))
    , m_statusFilter(std::move(statusFilter))
{
    connect(m_data, &RecordListModel::countChanged, this, &ListTab::shownPartsChanged);
}

ListTab::~ListTab() = default;

void ListTab::setTitle(const QString &title)
{
    if (title == m_title)
        return;
    m_title = title;
    emit titleChanged();
}

void ListTab::setUsePage(int page)
{
    if (page == m_usePage)
        return;
    m_usePage = page;
    emit usePageChanged();
    emit shownPartsChanged();
}

void ListTab::setMoreData(bool more)
{
    if (more == m_moreData)
        return;
    m_moreData = more;
    emit moreDataChanged();
    emit shownPartsChanged();
}

void ListTab::setLoading(bool loading)
{
    // Done before the early return, so scrolling can ask again even when the tab was not loading.
    if (!loading)
        m_scrollTriggered = false;
    if (loading == m_isLoading)
        return;
    m_isLoading = loading;
    // Runs before the signals, so their listeners already see whether the tab loads on.
    if (!loading)
        seekPlace();
    emit isLoadingChanged();
    emit shownPartsChanged();
}

void ListTab::keepPlaceOf(const QString &recordId)
{
    const QString id = recordId == QLatin1String("0") ? QString() : recordId;
    // Must be counted before the reload replaces the rows, as it limits the search. With 60 rows
    // here and full pages of 25, loading on stops at 75 rows if the record has not turned up.
    m_placeRowsBefore = m_data->count();
    m_seeksPlace = false;
    if (id == m_placeId)
        return;
    m_placeId = id;
    emit placeToKeepChanged();
}

void ListTab::placeKept()
{
    if (m_placeId.isEmpty() && !m_seeksPlace)
        return;
    m_placeId.clear();
    m_seeksPlace = false;
    emit placeToKeepChanged();
}

void ListTab::seekPlace()
{
    const bool seeks = !m_placeId.isEmpty() && m_moreData && !loadFailed() &&
                       m_data->count() < m_placeRowsBefore && m_data->indexOfId(m_placeId) < 0;
    if (seeks != m_seeksPlace) {
        m_seeksPlace = seeks;
        emit placeToKeepChanged();
    }
    if (!seeks)
        return;
    // Once the fetch that just ended has wound up (its outcome noted).
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Tested again because this runs later from the event loop, when a new load may have
            // begun or a failure been noted. If no further page can be asked for, the place is
            // given up.
            if (m_seeksPlace && !m_isLoading && m_moreData && !loadFailed())
                emit loadMoreRequested();
            else if (m_seeksPlace && !m_isLoading)
                placeKept();
        },
        Qt::QueuedConnection);
}

void ListTab::setSearchText(const QString &text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    emit searchTextChanged();
    emit shownPartsChanged();
}

void ListTab::setFetchOutcome(FetchOutcome outcome)
{
    if (outcome == m_outcome)
        return;
    m_outcome = outcome;
    emit shownPartsChanged();
}

void ListTab::setIdle()
{
    // No append is coming to replace the old rows, so they are cleared here.
    if (m_data->replacesOnNextAppend())
        m_data->clear();
    setFetchOutcome(FetchOutcome::loaded);
    setLoading(false);
}

QString ListTab::message() const
{
    const auto found = m_lastQuery.find("useMessage");
    if (found == m_lastQuery.end() || !found->is_string())
        return {};
    return QString::fromStdString(found->get<std::string>());
}

void ListTab::listScrolled(qreal position, qreal maximumExtent)
{
    // At the end itself too: a jump there (End key, a set position) passes no point before it.
    const bool nearEnd = maximumExtent >= position && maximumExtent - position <= loadMoreDistance;
    // With an extent of 1000, positions 900 to 1000 are near the end and 1001 is past it. A list
    // too short to scroll (extent 0, position 0) is at its end at once.
    const bool pastEnd = position > maximumExtent;
    // After a failed fetch "Try Again" (or the server answering again) asks: the end of a
    // list that is laid out anew would otherwise ask again and again by itself.
    if (!(nearEnd || pastEnd) || m_scrollTriggered || loadFailed())
        return;
    // Set before the signal: a handler that ends its load at once clears the flag, and setting it
    // afterwards would block later requests.
    m_scrollTriggered = true;
    emit loadMoreRequested();
}
