#pragma once

#include <QString>
#include <QVariantMap>
#include <nlohmann/json_fwd.hpp>

// Whether the signed-in login may open a route, by the same rights as the dashboard's menu:
// a route of a menu page needs that entry to be openable (its Side parent allowed too), a
// page that only a menu page leads to needs that page's entry, and the form and cart pages
// opened bare, without the form of a page that checked its own right, need the right of
// their mode. Any other route (the entry pages, the dashboard, the print page) is open to all.
enum class RouteAccess {
    allowed,
    deniedPage,     // the access level's page controls deny it
    deniedActivity, // the access level's activity controls deny it
};

RouteAccess routeAccess(const QString &route, const QVariantMap &arguments,
                        const nlohmann::ordered_json &pageControls,
                        const nlohmann::ordered_json &activityControls);

// The menu id whose page access the route needs; empty for a route open to all.
QString menuIdOfRoute(const QString &route);
