/*
 * Takes a route name from the command line and opens that page once the dashboard is ready. A name
 * counts only if the route table holds it. The opening then waits on signals of the navigator, the
 * dashboard controller and its menu, tests readiness at each one, and cuts its connections before
 * it pushes the route.
 */
#include "openRoute.h"

#include "app/dynamicFiles/globalController.h"
#include "app/dynamicFiles/mainBinding.h"
#include "app/modules/dashboard/controllers/dashboardController.h"
#include "appPages.h"
#include "navigator.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <memory>
#include <vector>

QString openRouteArgument(const QStringList &arguments)
{
    const qsizetype at = arguments.indexOf(QStringLiteral("--open-route"));
    // With the arguments {app, --open-route, /x}, at is 1 and the name sits at index 2. A flag in
    // last place has no name after it and gives an empty string.
    if (at < 0 || at + 1 >= arguments.size())
        return {};
    const QString &route = arguments.at(at + 1);
    for (const AppRoute &known : AppPages::routes()) {
        if (route == QLatin1String(known.name))
            return route;
    }
    return {};
}

namespace {
// The signed-in dashboard shows its menu: the login's staff record, and with it its rights,
// is in.
bool dashboardReady(const Navigator &navigator, const DashboardController *dashboard)
{
    if (navigator.currentRoute() != QLatin1String("/dashboard"))
        return false;
    // Without a live controller there is no menu to wait for, so the current route alone decides.
    if (!dashboard)
        return true;
    const GlobalController *global =
        MainBinding::instance() ? MainBinding::instance()->globalController() : nullptr;
    return !dashboard->showsSpinner() && dashboard->menu()->hasMenu() && global &&
           global->currentStaff();
}
} // namespace

void openRouteOnDashboard(Navigator &navigator, const QString &route)
{
    if (route.isEmpty())
        return;
    MainBinding *registry = MainBinding::instance();
    QPointer<DashboardController> dashboard =
        registry ? registry->findLive<DashboardController>() : nullptr;
    // Shared by the copies of the lambda, so whichever signal finds the dashboard ready can cut
    // all the connections.
    auto connections = std::make_shared<std::vector<QMetaObject::Connection>>();
    auto tryOpen = [&navigator, route, dashboard, connections] {
        // An empty list means the route is already on its way, so a late call cannot push it
        // twice.
        if (connections->empty() || !dashboardReady(navigator, dashboard))
            return;
        for (const QMetaObject::Connection &connection : *connections)
            QObject::disconnect(connection);
        connections->clear();
        // After the dashboard's own change has settled. The navigator applies the login's
        // rights to it as to every opening.
        QTimer::singleShot(0, &navigator, [&navigator, route] { navigator.push(route); });
    };
    connections->push_back(
        QObject::connect(&navigator, &Navigator::pagesChanged, &navigator, tryOpen));
    if (dashboard) {
        connections->push_back(QObject::connect(
            dashboard, &DashboardController::showsSpinnerChanged, &navigator, tryOpen));
        connections->push_back(
            QObject::connect(dashboard->menu(), &DashboardMenu::menuChanged, &navigator, tryOpen));
    }
}
