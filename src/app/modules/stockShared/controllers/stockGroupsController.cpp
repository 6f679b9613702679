#include "stockGroupsController.h"

#include "app/dataModels/currentStock.h"
#include "app/dataModels/singleValue.h"
#include "app/dynamicFiles/globalController.h"
#include "app/lockedFiles/api/apiErrorMessage.h"
#include "app/lockedFiles/api/basicApiProvider.h"
#include "app/lockedFiles/banners/banners.h"
#include "app/lockedFiles/listPage/appGlobal.h"
#include "app/lockedFiles/listPage/listPageRoutines.h"
#include "app/lockedFiles/listPage/listQuery.h"
#include "app/lockedFiles/utils/parallelParts.h"
#include "app/lockedFiles/utils/runAside.h"
#include "stockRows.h"
#include "stockRowsModel.h"

#include <QCoro/QCoroFuture>
#include <QLoggingCategory>
#include <QPointer>
#include <algorithm>
#include <atomic>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

namespace {
using Json = nlohmann::ordered_json;
using kovanta::records::CurrentStock;
using kovanta::records::currentStock::NowStock;
Q_LOGGING_CATEGORY(lcStock, "kovanta.stock")

// Answers of fewer units are read at once: a worker thread would cost more than the reading.
constexpr std::size_t readAsideFromUnits = 64;

// An answer's groups as read: the groups, each group's record for the tab (its units left
// out), or the reader's refusal.
struct ReadGroups
{
    std::shared_ptr<const std::vector<CurrentStock>> groups;
    std::vector<CurrentStock> headers;
    std::optional<kovanta::records::RecordError> refusal;
};

// A group's units read in parts on several threads; false when any unit is refused (the
// whole reader then says which and why).
bool readUnitsInParallel(const Json &units, std::vector<NowStock> &into)
{
    constexpr std::size_t partUnits = 512;
    if (!units.is_array())
        return false;
    into.resize(units.size());
    const std::size_t parts = (units.size() + partUnits - 1) / partUnits;
    std::atomic<bool> refused{false};
    runPartsInParallel(parts, [&](std::size_t part) {
        const std::size_t end = std::min(units.size(), (part + 1) * partUnits);
        for (std::size_t i = part * partUnits; i < end && !refused; ++i) {
            auto unit = NowStock::fromJson(units[i]);
            if (!unit) {
                refused = true;
                return;
            }
            into[i] = std::move(unit).value();
        }
    });
    return !refused;
}

// Each group read with its units left out, then its units in parts; nothing when any of it
// is refused.
std::optional<std::vector<CurrentStock>> readGroupsInParts(const Json &data)
{
    if (!data.is_array())
        return std::nullopt;
    std::vector<CurrentStock> groups;
    groups.reserve(data.size());
    for (const Json &element : data) {
        const auto units = element.is_object() ? element.find("nowStock") : element.end();
        if (units == element.end())
            return std::nullopt;
        Json outline = Json::object();
        for (auto field = element.begin(); field != element.end(); ++field)
            outline[field.key()] = field == units ? Json::array() : field.value();
        auto group = CurrentStock::fromJson(outline);
        if (!group || !readUnitsInParallel(*units, group.value().nowStock))
            return std::nullopt;
        groups.push_back(std::move(group).value());
    }
    return groups;
}

// The groups kept: shared as read, and each group's record for the tab (its units left out).
void keepGroups(std::vector<CurrentStock> groups, ReadGroups &read)
{
    read.headers.reserve(groups.size());
    for (const CurrentStock &group : groups) {
        CurrentStock header;
        header.productType = group.productType;
        header.brand = group.brand;
        header.modelName = group.modelName;
        header.modelNumber = group.modelNumber;
        header.minQty = group.minQty;
        read.headers.push_back(std::move(header));
    }
    read.groups = std::make_shared<const std::vector<CurrentStock>>(std::move(groups));
}

// Touches nothing but its arguments, so it may run on any thread.
void readGroups(const Json &data, ReadGroups &read)
{
    std::optional<std::vector<CurrentStock>> groups = readGroupsInParts(data);
    if (!groups) {
        // Read whole again for the reader's own account of what it refused.
        auto whole = RecordList<CurrentStock>::readDocs(data);
        if (!whole) {
            read.refusal = whole.error();
            return;
        }
        groups = std::move(whole).value();
    }
    keepGroups(std::move(*groups), read);
}

std::size_t unitCount(const Json &data)
{
    std::size_t units = 0;
    if (!data.is_array())
        return units;
    for (const Json &group : data) {
        const auto found = group.is_object() ? group.find("nowStock") : group.end();
        if (found != group.end() && found->is_array())
            units += found->size();
    }
    return units;
}
} // namespace

StockGroupsController::StockGroupsController(stockRows::Page page, QObject *parent)
    : ListPageController(parent)
    , m_rows(new StockRowsModel(page, this))
{
    // One answer is all: no paging keys, and nothing before a brand is chosen.
    ListTab &groups = addTab<CurrentStock>({.title = QStringLiteral("Current Stock"),
                                            .model = "PurchaseStock",
                                            .message = "Stock Info",
                                            .pageSize = 100,
                                            .paged = false,
                                            .searchFields = {QStringLiteral("sku")},
                                            .startsIdle = true});
    // A reset of the tab (a reload) empties the rows with it.
    connect(groups.data(), &RecordListModel::countChanged, this, [this, &groups] {
        if (groups.data()->count() == 0)
            m_rows->clear();
    });
}

StockGroupsController::~StockGroupsController() = default;

const nlohmann::ordered_json &StockGroupsController::baseQuery() const
{
    // The loads send no paging keys, but the unit save carries the page size all the same.
    static const Json base = listQuery::base("PurchaseStock", std::nullopt, 100, "Stock Info");
    return base;
}

void StockGroupsController::filterHelper(const QString &brandId)
{
    const GlobalController *global = appGlobal();
    QString brandName;
    bool found = false;
    if (global) {
        const auto &brands = global->brands();
        const auto brand = std::find_if(brands.begin(), brands.end(), [&](const auto &entry) {
            return QString::fromStdString(entry.id) == brandId;
        });
        if (brand != brands.end()) {
            found = true;
            brandName = QString::fromStdString(brand->valueName);
        }
    }
    tab(0)->setTitle(titlePrefix() + QStringLiteral(" @ ") +
                     (found ? brandName : QStringLiteral("-")) + QStringLiteral(" | ") +
                     m_filterSource);
    const QString chosen = found ? brandId : QString();
    if (chosen != m_filterBrand) {
        m_filterBrand = chosen;
        emit filtersChanged();
    }
    resetThenFetchNewData(*this, 0, QStringLiteral("filter"));
}

void StockGroupsController::setFilterColor(const QString &colorId)
{
    if (colorId != m_filterColor) {
        m_filterColor = colorId;
        emit filtersChanged();
    }
    filterHelper(m_filterBrand);
}

void StockGroupsController::setFilterSource(const QString &source)
{
    const QString picked = source.isEmpty() ? QStringLiteral("All") : source;
    if (picked != m_filterSource) {
        m_filterSource = picked;
        emit filtersChanged();
    }
    filterHelper(m_filterBrand);
}

nlohmann::ordered_json StockGroupsController::stockWhere() const
{
    Json clauses = Json::array();
    if (m_filterSource != QLatin1String("All"))
        clauses.push_back({{"purchaseSource", m_filterSource.toStdString()}});
    const QString search = tab(0)->searchText();
    if (!search.isEmpty())
        clauses.push_back({{"sku", {{"$regex", search.toStdString()}, {"$options", "i"}}}});
    if (!m_filterColor.isEmpty())
        clauses.push_back({{"pcolor", m_filterColor.toStdString()}});
    clauses.push_back({{"currentStatus", "inStock"}});
    clauses.push_back({{"status", 1}});
    return {{"$and", std::move(clauses)}};
}

void StockGroupsController::fetchDataTab(int tabIndex, const QString &reason)
{
    Q_UNUSED(reason) // where the reload came from; it never changes the body
    ListTab *t = tab(tabIndex);
    if (tabIndex != 0 || !t || !t->moreData())
        return;
    if (m_filterBrand.isEmpty()) {
        t->setIdle();
        groupsLoaded(t->title());
        return;
    }
    const Json &base = baseQuery();
    Json body = Json::object();
    body["useModel"] = base.value("useModel", Json());
    body["useSort"] = base.contains("useSort") ? base["useSort"] : Json();
    body["useMessage"] = base.value("useMessage", Json());
    body["useWhere"] = stockWhere();
    body["useBrandFilter"] = m_filterBrand.toStdString();
    load(std::move(body), t->title());
}

QCoro::Task<> StockGroupsController::load(nlohmann::ordered_json body, QString title)
{
    QPointer<StockGroupsController> self(this);
    ListTab *t = tab(0);
    const int generation = t->generation();
    t->setLoading(true);
    t->setLastQuery(body);
    auto read = std::make_shared<ReadGroups>();
    // A plainly written answer is read straight into its groups (aside when long), never
    // into a tree; any other is read from its tree below.
    AnswerTextReader readText = [read](std::string_view text, Json &rest) {
        std::vector<CurrentStock> groups;
        if (!kovanta::records::currentStockFromPlainAnswer(text, groups, rest, runPartsInParallel))
            return false;
        keepGroups(std::move(groups), *read);
        return true;
    };
    const ApiResult result =
        co_await BasicApiProvider::jsonApi(QStringLiteral("custom/getCurrentStock"),
                                           QStringLiteral("POST"), body, true, std::move(readText));
    if (!self || t->generation() != generation)
        co_return; // gone, or a newer load was started: only the newest answer shows
    if (result && !read->groups) {
        const std::shared_ptr<const Json> answer = result.sharedAnswer();
        const auto found = answer->is_object() ? answer->find("data") : answer->end();
        static const Json none;
        const Json *data = found == answer->end() ? &none : &*found;
        if (unitCount(*data) < readAsideFromUnits) {
            readGroups(*data, *read);
        } else {
            // Named, not a temporary of the co_await: g++ 12 destroys such temporaries twice.
            const QFuture<void> done = runAside([read, answer, data] { readGroups(*data, *read); });
            co_await done;
            if (!self || t->generation() != generation)
                co_return;
        }
    }
    t->setMoreData(false);
    t->data()->clear();
    if (read->refusal) {
        qCWarning(lcStock).noquote()
            << "stock answer refused: data" << QString::fromStdString(read->refusal->describe());
        myMaterialBanner(unreadableAnswerMessage, QStringLiteral("error"));
    } else if (read->groups) {
        recordsOf<CurrentStock>(0)->appendRecords(std::move(read->headers));
        m_rows->setGroups(std::move(read->groups));
    }
    // A failed load shows no rows of another query: it says so in their place, with
    // "Try Again", and loads again once an unanswered server is back.
    noteListFetch(*t, result, result && !read->refusal);
    t->setLoading(false);
    groupsLoaded(title);
}

void StockGroupsController::clearFilters()
{
    tab(0)->setSearchText(QString());
    if (!m_filterColor.isEmpty()) {
        m_filterColor.clear();
        emit filtersChanged();
    }
}

void StockGroupsController::groupsLoaded(const QString &) {}
