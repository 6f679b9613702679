/*
 * Ties the app-wide controller, the dashboard and the navigator together through signals and
 * callbacks. connectShell() takes the two controllers from the registry and sets up start-up,
 * route guarding and the rights recheck; sessionHooksFor() adds the sign-out side. When a route is
 * refused, the user gets a banner or the dashboard's menu shows it; when a recheck is run, the
 * user data is fetched again and pages no longer allowed are locked. The registry must already
 * know the controllers, as a missing one leaves its connections out.
 */
#include "shellWiring.h"

#include "app/dynamicFiles/frameSessionHooks.h"
#include "app/dynamicFiles/globalController.h"
#include "app/dynamicFiles/mainBinding.h"
#include "app/dynamicFiles/signedInAccess.h"
#include "app/lockedFiles/api/rightsRecheck.h"
#include "app/lockedFiles/banners/banners.h"
#include "app/lockedFiles/models/menuAccess.h"
#include "app/modules/dashboard/controllers/dashboardController.h"
#include "app/routes/navigator.h"

#include <nlohmann/json.hpp>

namespace shellWiring {

void connectStartUp(GlobalController &global, DashboardController *dashboard, Navigator &navigator)
{
    if (dashboard)
        QObject::connect(&global, &GlobalController::menuDue, dashboard,
                         &DashboardController::prepareMenu);
    // The navigator is also the context object, so the connection ends with it and the captured
    // reference can't outlive it.
    QObject::connect(&global, &GlobalController::forcedUpdateDue, &navigator, [&navigator] {
        const QString updatePage = QStringLiteral("/app-update");
        // A repeated signal must not replace the update page with itself.
        if (navigator.currentRoute() != updatePage)
            navigator.replace(updatePage, {}, 1000);
    });
}

void releaseBusyOnEveryPage(GlobalController &global, Navigator &navigator)
{
    // Clears the busy flag at each navigation, so one set on the page just left does not carry
    // over to the next.
    QObject::connect(&navigator, &Navigator::navigated, &global,
                     [&global] { global.setIsProcessing(false); });
}

void guardRoutes(GlobalController &global, DashboardController *dashboard, Navigator &navigator)
{
    // The gate is a stored callback, not a connection that ends with its object. The QPointer
    // turns null if the controller goes first, and the access check is then handed that null.
    QPointer<GlobalController> rights(&global);
    navigator.setAccessGate([rights](const QString &route, const QVariantMap &arguments) {
        return signedInRouteAccess(rights, route, arguments);
    });
    QObject::connect(&navigator, &Navigator::refused, &global,
                     [dashboard = QPointer<DashboardController>(dashboard)](const QString &route,
                                                                            RouteAccess access) {
                         // Only a denied activity gets the banner. Other refusals are shown by the
                         // dashboard's menu under the route's menu id, and without a dashboard
                         // they pass silently.
                         if (access == RouteAccess::deniedActivity)
                             myMaterialBanner(QStringLiteral("Limited Access!"),
                                              QStringLiteral("warning"));
                         else if (dashboard)
                             dashboard->menu()->showRefused(menuIdOfRoute(route));
                     });
}

namespace {
// The page shown and the page on top, each locked when the rights now deny it.
void lockDeniedPages(const GlobalController &global, DashboardController &dashboard,
                     const Navigator &navigator)
{
    // Without a staff record there are no rights to compare with, so nothing is locked.
    const auto &staff = global.currentStaff();
    if (!staff)
        return;
    const nlohmann::ordered_json &pageControls = staff->accessLevel.pageControls.get();
    // Both are checked because a page opened on top leaves the dashboard's own screen in place
    // beneath it.
    for (const QString &menuId :
         {dashboard.currentScreen(), menuIdOfRoute(navigator.currentRoute())}) {
        if (!menuId.isEmpty() && !isMenuEntryOpenable(pageControls, menuId.toStdString()))
            dashboard.menu()->lockEntry(menuId);
    }
}

// The pointers are taken by value so that the coroutine holds its own copies across the wait.
QCoro::Task<> recheckRights(QPointer<GlobalController> global,
                            QPointer<DashboardController> dashboard, QPointer<Navigator> navigator)
{
    if (!global)
        co_return;
    // Has to finish before the locking, which reads the staff rights this call renews. Any of the
    // three objects may be gone by then, hence the second test.
    co_await global->fetchUserData();
    if (global && dashboard && navigator)
        lockDeniedPages(*global, *dashboard, *navigator);
}
} // namespace

void recheckRightsOnRefusal(GlobalController *global, DashboardController *dashboard,
                            Navigator *navigator)
{
    // A null controller removes the recheck set earlier, so it also serves to undo the wiring.
    if (!global) {
        setRightsRecheck(nullptr);
        return;
    }
    setRightsRecheck([global = QPointer<GlobalController>(global),
                      dashboard = QPointer<DashboardController>(dashboard),
                      navigator = QPointer<Navigator>(navigator)] {
        return recheckRights(global, dashboard, navigator);
    });
}

void connectShell(MainBinding &registry, Navigator &navigator)
{
    // Look-ups here may create the controllers; with no owner given, they then belong to the
    // registry. Call this once per registry and navigator: connections add up, so after a second
    // call one menuDue would run prepareMenu() twice.
    GlobalController *global = registry.globalController();
    if (!global)
        return;
    releaseBusyOnEveryPage(*global, navigator);
    DashboardController *dashboard = registry.find<DashboardController>();
    connectStartUp(*global, dashboard, navigator);
    guardRoutes(*global, dashboard, navigator);
    recheckRightsOnRefusal(global, dashboard, &navigator);
}

std::shared_ptr<FrameSessionHooks> sessionHooksFor(MainBinding &registry, Navigator &navigator)
{
    // The connections below end when the hooks object is destroyed, so the caller has to keep the
    // returned pointer for as long as sign-out should reach the dashboard and the navigator.
    auto hooks = std::make_shared<FrameSessionHooks>(registry);
    if (DashboardController *dashboard = registry.find<DashboardController>())
        QObject::connect(hooks.get(), &FrameSessionHooks::dashboardResetDue, dashboard,
                         &DashboardController::logOutHelper);
    QObject::connect(hooks.get(), &FrameSessionHooks::splashPageDue, &navigator,
                     [&navigator] { navigator.replaceAll(QStringLiteral("/splash")); });
    return hooks;
}

} // namespace shellWiring
