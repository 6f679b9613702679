#pragma once

#include <QString>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

// The rights of an access level, as the menu, the page openings and the access checks apply
// them. In both maps a key that is missing means allowed; only a present key with another
// value than true denies.

// A menu id of the page controls ("pageControls").
bool isPageAllowed(const nlohmann::ordered_json &pageControls, std::string_view id);
bool isPageAllowed(const nlohmann::ordered_json &pageControls, const QString &id);
// An activity key of the activity controls ("add_data", "edit_data", "delete_data", ...).
bool isActivityAllowed(const nlohmann::ordered_json &activityControls, std::string_view key);

// The menu entry of that id can be opened: its id is allowed and so is its Side parent's, for
// a denied parent drops its whole subtree. False for an id the menu does not hold.
bool isMenuEntryOpenable(const nlohmann::ordered_json &pageControls, std::string_view id);
