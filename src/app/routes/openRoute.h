#pragma once

#include <QString>
#include <QStringList>

class Navigator;

// A development aid: `kovanta --open-route <route>` opens a page that no menu leads to
// (such as "/stock-audit") once the signed-in dashboard shows.

// The route after "--open-route" when it is one of the route table's; else empty.
QString openRouteArgument(const QStringList &arguments);
// Pushes the route once, the first time the dashboard is the page on top. An empty route
// does nothing.
void openRouteOnDashboard(Navigator &navigator, const QString &route);
