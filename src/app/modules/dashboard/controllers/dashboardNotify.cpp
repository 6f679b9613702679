// The end drawer of the dashboard: its two modes, the notify panel's tabs and their lists.
#include "dashboardController.h"

#include "app/dataModels/singleStaffInfo.h"
#include "app/dynamicFiles/globalController.h"
#include "app/lockedFiles/api/basicApiProvider.h"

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
} // namespace

nlohmann::ordered_json DashboardController::activityControls()
{
    GlobalController *app = global();
    if (!app || !app->currentStaff())
        return nlohmann::ordered_json::object();
    return app->currentStaff()->accessLevel.activityControls.get();
}

void DashboardController::openMainEndDrawer(const QString &mode)
{
    if (m_endDrawerMode != mode) {
        m_endDrawerMode = mode;
        emit endDrawerModeChanged();
    }
    if (mode == QLatin1String("notify")) {
        const nlohmann::ordered_json controls = activityControls();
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
    emit endDrawerRequested();
}

void DashboardController::sideBarTabTapped(int index)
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

QCoro::Task<> DashboardController::fetchDataSideBarTab1()
{
    co_await fetchSideBarBodyData(0, m_sideBarTab1Query);
}

QCoro::Task<> DashboardController::fetchDataSideBarTab2()
{
    co_await fetchSideBarBodyData(1, m_sideBarTab2Query);
}

QCoro::Task<> DashboardController::fetchSideBarBodyData(int listIndex, nlohmann::ordered_json query)
{
    QPointer<DashboardController> self(this);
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
