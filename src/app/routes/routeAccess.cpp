#include "routeAccess.h"

#include "app/lockedFiles/models/menuAccess.h"
#include "app/lockedFiles/models/menuTable.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <string_view>

namespace {
struct LedTo
{
    std::string_view route;
    std::string_view menuId; // the entry whose page leads there
};

// Pages no menu entry shows, with the menu page whose data they show.
constexpr std::array<LedTo, 5> ledTo{{
    {"/member-profile", "registerEnquiry"},
    {"/member-accounts", "registerEnquiry"},
    {"/member-media", "registerEnquiry"},
    {"/stock-audit", "currentStock"},
    {"/stock-audit-details", "currentStock"},
}};

// Pages that hold a form; opened bare they make a new record.
constexpr std::array<std::string_view, 2> formPages{"/common-area", "/shopping"};

std::string_view menuIdOf(std::string_view route)
{
    for (const MenuEntryDeclaration &entry : MenuTable::entries()) {
        if (!entry.route.empty() && entry.route == route)
            return entry.id;
    }
    for (const LedTo &page : ledTo) {
        if (page.route == route)
            return page.menuId;
    }
    return {};
}

// The activity a bare form page needs; none for another route, or for a form handed over by
// the page that opened it, which has applied the right its form needs.
std::string_view activityOf(std::string_view route, const QVariantMap &arguments)
{
    if (std::find(formPages.begin(), formPages.end(), route) == formPages.end() ||
        arguments.contains(QStringLiteral("formFields")))
        return {};
    return arguments.value(QStringLiteral("formMode")).toString() == QLatin1String("EDIT")
               ? "edit_data"
               : "add_data";
}
} // namespace

RouteAccess routeAccess(const QString &route, const QVariantMap &arguments,
                        const nlohmann::ordered_json &pageControls,
                        const nlohmann::ordered_json &activityControls)
{
    const std::string name = route.toStdString();
    const std::string_view menuId = menuIdOf(name);
    if (!menuId.empty() && !isMenuEntryOpenable(pageControls, menuId))
        return RouteAccess::deniedPage;
    const std::string_view activity = activityOf(name, arguments);
    if (!activity.empty() && !isActivityAllowed(activityControls, activity))
        return RouteAccess::deniedActivity;
    return RouteAccess::allowed;
}

QString menuIdOfRoute(const QString &route)
{
    const std::string_view id = menuIdOf(route.toStdString());
    return QString::fromUtf8(id.data(), qsizetype(id.size()));
}
