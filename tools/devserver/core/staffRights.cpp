/*
 * Decides whether a signed-in staff member may run a command, by comparing what the request needs
 * with the access level in the store. refuseDeniedRequest gathers the needs first, returns early
 * when there are none, and otherwise reads the level and throws at the first right that is denied.
 * Inside a readable level a missing key allows, while an unreadable level denies, so the two cases
 * are kept apart throughout.
 */
#include "staffRights.h"

#include "apiError.h"
#include "documentStore.h"
#include "recordValues.h"
#include "requestRights.h"

#include "app/lockedFiles/models/menuTable.h"

#include <algorithm>

namespace kovanta::devserver {

namespace {

struct ActivityName
{
    std::string_view key;
    const char *name; // as the access-level form labels it ("Allow Add Data")
};

// Each activity that requestNeeds can name must have a row here, because the refusal text is taken
// from the matching row.
constexpr std::array activityNames = {
    ActivityName{"add_data", "Add Data"},
    ActivityName{"edit_data", "Edit Data"},
    ActivityName{"delete_data", "Delete Data"},
};

// As the app reads the level: a missing key allows, a present one only when it is true.
bool allows(const Json &controls, std::string_view key)
{
    const auto found = controls.find(std::string(key));
    return found == controls.end() || *found == true;
}

// A menu page opens when it and its Side parent are allowed.
bool pageOpens(const Json &pageControls, std::string_view id)
{
    // An id the menu table does not know never opens, even though a missing control key would
    // allow it.
    const MenuEntryDeclaration *entry = MenuTable::find(id);
    return entry != nullptr && allows(pageControls, entry->id) &&
           (entry->parentId.empty() || pageOpens(pageControls, entry->parentId));
}

[[noreturn]] void refuse(std::string_view right)
{
    throw ApiError(403, "ForbiddenError", "Your Access Level Does Not Allow " + std::string(right));
}

std::string pageTitle(std::string_view id)
{
    const MenuEntryDeclaration *entry = MenuTable::find(id);
    return std::string(entry != nullptr ? entry->title : id);
}

// The staff member's access level as stored now; null when it cannot be read.
Json accessLevelOf(const DocumentStore &store, const std::string &staffId)
{
    const Json *staff = store.findById("AdminStaff", staffId);
    if (staff == nullptr || !staff->contains("accessLevel"))
        return nullptr;
    // The level is read from the answer form and must be an object there; a level that is still a
    // bare id or has gone counts as unreadable. Both control maps are required, which lets the
    // caller index them without further checks.
    Json level = store.answerForm("AdminStaff", *staff)["accessLevel"];
    if (!level.is_object() || !valueAt(level, "pageControls").is_object() ||
        !valueAt(level, "activityControls").is_object())
        return nullptr;
    return level;
}

bool writesRights(const std::string &command, const Json &body)
{
    const std::string model = textAt(body, "useModel");
    return (command == "common/insertOne" || command == "common/updateOne") &&
           (model == "AdminStaff" || model == "AccessLevel");
}

} // namespace

void refuseDeniedRequest(const DocumentStore &store, const std::string &staffId,
                         const std::string &command, const Json &body)
{
    const bool rightsWrite = writesRights(command, body);
    const std::vector<RequestNeeds> needs = requestNeeds(staffId, command, body);
    const bool guarded =
        rightsWrite || std::any_of(needs.begin(), needs.end(), [](const RequestNeeds &n) {
            return !n.pages.empty() || !n.activity.empty();
        });
    if (!guarded)
        return;
    const Json level = accessLevelOf(store, staffId);
    // Keeps the references below bound to something when the level is null. An empty map alone
    // would allow everything, so each check also tests level.is_null().
    const Json noControls = Json::object();
    const Json &pages = level.is_object() ? level["pageControls"] : noControls;
    const Json &activities = level.is_object() ? level["activityControls"] : noControls;
    if (rightsWrite && (level.is_null() || !pageOpens(pages, "loginControls")))
        refuse(pageTitle("loginControls"));
    for (const RequestNeeds &need : needs) {
        // One open page out of the list is enough. When none opens, the refusal names the first,
        // so the order of need.pages decides what the user reads.
        if (!need.pages.empty() &&
            (level.is_null() ||
             std::none_of(need.pages.begin(), need.pages.end(),
                          [&](std::string_view id) { return pageOpens(pages, id); })))
            refuse(pageTitle(need.pages.front()));
        if (need.activity.empty())
            continue;
        const auto name =
            std::find_if(activityNames.begin(), activityNames.end(),
                         [&](const ActivityName &a) { return a.key == need.activity; });
        if (level.is_null() || !allows(activities, need.activity))
            refuse(name->name);
    }
}

} // namespace kovanta::devserver
