#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include "listQuery.h"
#include "recordListModel.h"
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

// The state of one list tab: what the tab bar and its list area show, and what the shared
// list routines read and write. Made by ListPageController::addTab.
class ListTab : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by ListPageController::addTab")
    Q_PROPERTY(int tabIndex READ tabIndex CONSTANT)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(int usePage READ usePage NOTIFY usePageChanged)
    Q_PROPERTY(bool moreData READ moreData NOTIFY moreDataChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(RecordListModel *data READ data CONSTANT)
    // The first page is loading: the area shows a skeleton only.
    Q_PROPERTY(bool showsSkeleton READ showsSkeleton NOTIFY shownPartsChanged)
    // Rows are shown (loading, or at least one record); otherwise the empty view.
    Q_PROPERTY(bool showsRows READ showsRows NOTIFY shownPartsChanged)
    // The spinner row after the records: more pages and no search text.
    Q_PROPERTY(bool showsLoadMoreRow READ showsLoadMoreRow NOTIFY shownPartsChanged)
    // The last fetch failed (no answer, an error, an answer that could not be read): its rows
    // stay as they were, and the area says the list could not be loaded, never that it is
    // empty.
    Q_PROPERTY(bool loadFailed READ loadFailed NOTIFY shownPartsChanged)
    // The failure note shows (not while a new try is loading).
    Q_PROPERTY(bool showsFailure READ showsFailure NOTIFY shownPartsChanged)
    // No rows after a fetch that worked: the empty view.
    Q_PROPERTY(bool showsEmptyView READ showsEmptyView NOTIFY shownPartsChanged)
    // The failure came with no answer at all: the list loads again once the server answers.
    Q_PROPERTY(bool waitsForServer READ waitsForServer NOTIFY shownPartsChanged)
    // The "_id" of the record whose row the list comes back to once a reload shows it (an
    // edit's reload); empty when none. The list area positions its rows there and calls
    // placeKept, or calls it when the reload ended without that row.
    Q_PROPERTY(QString placeToKeep READ placeToKeep NOTIFY placeToKeepChanged)
    // The reload goes on to the next page to find that row: the list waits for it.
    Q_PROPERTY(bool seeksPlace READ seeksPlace NOTIFY placeToKeepChanged)

public:
    // data: the tab's rows, owned by whoever made them (the tab itself, or the tab whose rows
    // this one shares).
    ListTab(int tabIndex, RecordListModel *data, nlohmann::ordered_json baseQuery, int pageSize,
            QStringList searchFields, nlohmann::ordered_json statusFilter, QObject *parent);
    ~ListTab() override;

    int tabIndex() const { return m_tabIndex; }
    QString title() const { return m_title; }
    void setTitle(const QString &title);
    int usePage() const { return m_usePage; }
    void setUsePage(int page);
    bool moreData() const { return m_moreData; }
    void setMoreData(bool more);
    bool isLoading() const { return m_isLoading; }
    void setLoading(bool loading);
    QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    RecordListModel *data() const { return m_data; }

    bool showsSkeleton() const { return m_usePage == 1 && m_isLoading; }
    bool showsRows() const { return m_isLoading || m_data->count() > 0; }
    bool showsLoadMoreRow() const
    {
        return m_moreData && m_searchText.isEmpty() && !showsFailure();
    }
    bool loadFailed() const { return m_outcome != FetchOutcome::loaded; }
    bool showsFailure() const { return loadFailed() && !m_isLoading; }
    bool showsEmptyView() const { return !showsRows() && !loadFailed(); }
    bool waitsForServer() const { return m_outcome == FetchOutcome::noAnswer; }

    // How the last fetch ended.
    enum class FetchOutcome {
        loaded,   // its answer was read (or nothing was asked yet)
        noAnswer, // the server did not answer
        refused,  // an error status, or an answer that could not be read
    };
    void setFetchOutcome(FetchOutcome outcome);

    // The last list query sent (the base query until the first fetch).
    const nlohmann::ordered_json &lastQuery() const { return m_lastQuery; }
    void setLastQuery(nlohmann::ordered_json query) { m_lastQuery = std::move(query); }
    // The query the tab started with: its model, sort and message, never overwritten by a
    // fetch (a page's own query cannot leak into the next shared one).
    const nlohmann::ordered_json &baseQuery() const { return m_baseQuery; }
    int pageSize() const { return m_pageSize; }
    // Whether its bodies carry "useLimit" and "usePage".
    bool paged() const { return m_paged; }
    void setPaged(bool paged) { m_paged = paged; }
    listQuery::WhereShape whereShape() const { return m_whereShape; }
    void setWhereShape(listQuery::WhereShape shape) { m_whereShape = shape; }
    // Nothing is fetched while the search text is empty.
    bool searchOnly() const { return m_searchOnly; }
    void setSearchOnly(bool searchOnly) { m_searchOnly = searchOnly; }
    // Before its first fetch, or after a fetch that sent nothing: not loading, no skeleton,
    // and the rows of before a reset are gone.
    void setIdle();
    // The command its list queries go to ("common/getAll" for most pages).
    const QString &fetchApi() const { return m_fetchApi; }
    void setFetchApi(const QString &command) { m_fetchApi = command; }
    const QStringList &searchFields() const { return m_searchFields; }
    const nlohmann::ordered_json &statusFilter() const { return m_statusFilter; }
    // The "useMessage" of the last query: the tab's label and its forms' title.
    QString message() const;

    // The next reload comes back to this record's row while it is still listed: a paged
    // list loads on, page after page, until the row is among its rows or it holds as many
    // rows as now. An empty id or "0" (no record) keeps no place.
    void keepPlaceOf(const QString &recordId);
    QString placeToKeep() const { return m_placeId; }
    bool seeksPlace() const { return m_seeksPlace; }
    Q_INVOKABLE void placeKept();

    // Bumped by every reset; answers of an older generation are dropped.
    int generation() const { return m_generation; }
    void nextGeneration()
    {
        ++m_generation;
        m_receivedCount = 0;
        m_totalCount = -1;
    }
    // The records of the pages read since the last reset, before any filter of the page's
    // own, and how many the list holds in all as its last answer said ("totalDocs"; -1 when
    // it did not say): what a spreadsheet of part of the list tells it holds.
    qint64 receivedCount() const { return m_receivedCount; }
    qint64 totalCount() const { return m_totalCount; }
    void notePageRead(qint64 records, std::optional<qint64> total)
    {
        m_receivedCount += records;
        m_totalCount = total.value_or(-1);
    }
    // The generation whose list request is running, or -1.
    int fetchingGeneration() const { return m_fetchingGeneration; }
    void setFetchingGeneration(int generation) { m_fetchingGeneration = generation; }

    // The list area reports its scroll position: near the end (at most 100 px before it or
    // at it, or dragged past it) asks once for the next page; the next ask waits until a loading
    // has finished.
    Q_INVOKABLE void listScrolled(qreal position, qreal maximumExtent);
    // "Try Again" under a list that could not be loaded.
    Q_INVOKABLE void retryPressed() { emit retryRequested(); }

signals:
    void titleChanged();
    void usePageChanged();
    void moreDataChanged();
    void isLoadingChanged();
    void searchTextChanged();
    void shownPartsChanged();
    void loadMoreRequested();
    void retryRequested();
    void placeToKeepChanged();

private:
    int m_tabIndex;
    RecordListModel *m_data;
    nlohmann::ordered_json m_baseQuery;
    nlohmann::ordered_json m_lastQuery;
    int m_pageSize;
    bool m_paged = true;
    bool m_searchOnly = false;
    listQuery::WhereShape m_whereShape = listQuery::WhereShape::allOf;
    QString m_fetchApi = QStringLiteral("common/getAll");
    QStringList m_searchFields;
    nlohmann::ordered_json m_statusFilter;
    QString m_title;
    int m_usePage = 1;
    bool m_moreData = true;
    bool m_isLoading = true;
    QString m_searchText;
    int m_generation = 0;
    int m_fetchingGeneration = -1;
    qint64 m_receivedCount = 0;
    qint64 m_totalCount = -1;
    bool m_scrollTriggered = false;
    QString m_placeId;
    int m_placeRowsBefore = 0;
    bool m_seeksPlace = false;
    FetchOutcome m_outcome = FetchOutcome::loaded;

    // After a load ended: whether to load on to find the kept place's row.
    void seekPlace();
};
