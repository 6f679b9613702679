#pragma once

#include "app/routes/routeAccess.h"

class GlobalController;

// The signed-in login's access to a route, from its access level as the last start-up loading
// brought it (a change of rights reaches a login at its next start-up loading). Without a
// staff record every route is open, as the access checks are: nothing opened then needs one.
RouteAccess signedInRouteAccess(const GlobalController *global, const QString &route,
                                const QVariantMap &arguments = {});
