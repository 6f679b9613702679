/*
 * Lends the staff record's page and activity controls to routeAccess as plain pointers; a null
 * controller allows the route just as a missing staff record does.
 */
#include "signedInAccess.h"

#include "app/dynamicFiles/globalController.h"

#include <nlohmann/json.hpp>

RouteAccess signedInRouteAccess(const GlobalController *global, const QString &route,
                                const QVariantMap &arguments)
{
    if (!global || !global->currentStaff())
        return RouteAccess::allowed;
    const auto &level = global->currentStaff()->accessLevel;
    return routeAccess(route, arguments, level.pageControls.get(), level.activityControls.get());
}
