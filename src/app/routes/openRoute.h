#pragma once

#include <QString>
#include <QStringList>

class Navigator;

// A development aid: `kovanta --open-route <route>` opens a page that no menu leads to
// (such as "/stock-audit") once the signed-in dashboard shows.

// The route after "--open-route" when it is one of the route table's; else empty.
QString openRouteArgument(const QStringList &arguments);
// Pushes the route once, the first time the signed-in dashboard is the page on top with its
// menu prepared, so that the login's rights are known; the navigator refuses a route they
// deny. An empty route does nothing.
void openRouteOnDashboard(Navigator &navigator, const QString &route);
