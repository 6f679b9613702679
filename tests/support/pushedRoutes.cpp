/*
 * Filters the navigator's navigated signal down to its push operations and collects their routes.
 */
#include "pushedRoutes.h"

#include "app/routes/navigator.h"

namespace support {

void recordPushedRoutes(Navigator &navigator, std::vector<QString> &routes)
{
    // The vector is held by reference and must outlive the connection.
    QObject::connect(&navigator, &Navigator::navigated, &navigator,
                     [&routes](const QString &operation, const QString &route) {
                         if (operation == QLatin1String("push"))
                             routes.push_back(route);
                     });
}

} // namespace support
