// The notify panel of the end drawer: its tabs and their lists.
#include "dashboardNotifyPart.h"

#include "app/lockedFiles/api/basicApiProvider.h"

#include <QPointer>
#include <nlohmann/json.hpp>

namespace {
// A notify key counts when the activity controls hold it with anything but the number 0.
bool hasNotifyKey(const nlohmann::ordered_json &controls, const char *key)
{
    if (!controls.is_object())
        return false;
    const auto found = controls.find(key);
    return found != controls.end() && !(found->is_number() && found->get<double>() == 0);
}

// The panel has two tabs: its count never goes past them, whatever the access level holds.
constexpr int notifyTabs = 2;

// The query of a notify list: an empty one, as no notify list has a query yet.
nlohmann::ordered_json notifyListQuery(int /*listIndex*/)
{
    return nlohmann::ordered_json::object();
}
} // namespace

DashboardNotify::DashboardNotify(QObject *parent)
    : QObject(parent)
{}

void DashboardNotify::open(const nlohmann::ordered_json &controls)
{
    int count = 1;
    if (hasNotifyKey(controls, "notify1")) {
        ++count;
        fetchDataSideBarTab1();
    }
    if (hasNotifyKey(controls, "notify2"))
        ++count;
    m_sideBarTabCount = std::min(count, notifyTabs);
    m_sideBarTab1Loading = false;
    m_sideBarTabIndex = 0; // a new tab selection for the tabs counted now
    emit sideBarChanged();
}

void DashboardNotify::sideBarTabTapped(int index)
{
    if (index < 0 || index >= m_sideBarTabCount)
        return;
    if (m_sideBarTabIndex != index) {
        m_sideBarTabIndex = index;
        emit sideBarChanged();
    }
    if (index == 0)
        fetchDataSideBarTab1();
    else
        fetchDataSideBarTab2();
}

QCoro::Task<> DashboardNotify::fetchDataSideBarTab1()
{
    co_await fetchSideBarBodyData(0);
}

QCoro::Task<> DashboardNotify::fetchDataSideBarTab2()
{
    co_await fetchSideBarBodyData(1);
}

QCoro::Task<> DashboardNotify::fetchSideBarBodyData(int listIndex)
{
    nlohmann::ordered_json query = notifyListQuery(listIndex);
    QPointer<DashboardNotify> self(this);
    bool &loading = listIndex == 0 ? m_sideBarTab1Loading : m_sideBarTab2Loading;
    loading = true;
    emit sideBarChanged();
    // The notify lists have no query yet: nothing is asked of the server until they do.
    if (!query.empty()) {
        co_await BasicApiProvider::jsonApi(QStringLiteral("common/getAll"), QStringLiteral("POST"),
                                           std::move(query), true);
        if (!self)
            co_return;
        // No record reader exists for the notify lists: their rows stay empty.
    }
    bool &done = listIndex == 0 ? m_sideBarTab1Loading : m_sideBarTab2Loading;
    done = false;
    emit sideBarChanged();
}
