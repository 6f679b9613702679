#include "openRoute.h"

#include "appPages.h"
#include "navigator.h"

#include <QObject>
#include <QTimer>
#include <memory>

QString openRouteArgument(const QStringList &arguments)
{
    const qsizetype at = arguments.indexOf(QStringLiteral("--open-route"));
    if (at < 0 || at + 1 >= arguments.size())
        return {};
    const QString &route = arguments.at(at + 1);
    for (const AppRoute &known : AppPages::routes()) {
        if (route == QLatin1String(known.name))
            return route;
    }
    return {};
}

void openRouteOnDashboard(Navigator &navigator, const QString &route)
{
    if (route.isEmpty())
        return;
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(
        &navigator, &Navigator::pagesChanged, &navigator, [&navigator, route, connection] {
            if (navigator.currentRoute() != QLatin1String("/dashboard"))
                return;
            QObject::disconnect(*connection);
            // After the dashboard's own change has settled.
            QTimer::singleShot(0, &navigator, [&navigator, route] { navigator.push(route); });
        });
}
