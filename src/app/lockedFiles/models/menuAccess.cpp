/*
 * Answers questions about rights by looking a key up in a JSON map. Pages and activities share one
 * lookup, and the menu question repeats it up the parent chain given by the menu table.
 */
#include "menuAccess.h"

#include "menuTable.h"

#include <nlohmann/json.hpp>

namespace {
bool allows(const nlohmann::ordered_json &controls, std::string_view key)
{
    // A null or other non-object map holds no denials, so it allows everything.
    if (!controls.is_object())
        return true;
    const auto found = controls.find(std::string(key));
    return found == controls.end() || (found->is_boolean() && found->get<bool>());
}
} // namespace

bool isPageAllowed(const nlohmann::ordered_json &pageControls, std::string_view id)
{
    return allows(pageControls, id);
}

bool isPageAllowed(const nlohmann::ordered_json &pageControls, const QString &id)
{
    return allows(pageControls, id.toStdString());
}

bool isActivityAllowed(const nlohmann::ordered_json &activityControls, std::string_view key)
{
    return allows(activityControls, key);
}

bool isMenuEntryOpenable(const nlohmann::ordered_json &pageControls, std::string_view id)
{
    const MenuEntryDeclaration *entry = MenuTable::find(id);
    if (!entry || !isPageAllowed(pageControls, entry->id))
        return false;
    // "allSaleValue" is checked first, then "basicReports", whose empty parentId ends the climb.
    return entry->parentId.empty() || isMenuEntryOpenable(pageControls, entry->parentId);
}
