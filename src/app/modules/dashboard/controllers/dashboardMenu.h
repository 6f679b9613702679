#pragma once

#include "app/lockedFiles/models/connectedScreen.h"
#include "app/lockedFiles/models/menuAccess.h"

#include <QString>
#include <QVariantList>
#include <nlohmann/json_fwd.hpp>
#include <vector>

// The menu of one staff member, prepared from the fixed menu and the page controls of the
// member's access level.

struct PreparedMenu
{
    // Every Top entry, disabled when denied.
    std::vector<ConnectedScreen> topScreens;
    // The allowed Side entries, each with its allowed children only.
    std::vector<ConnectedScreen> sideScreens;
};

// Copies of the entries of allScreens as the page controls allow them; nothing is visited.
PreparedMenu prepareScreens(const std::vector<ConnectedScreen> &allScreens,
                            const nlohmann::ordered_json &pageControls);

// What the views draw of the prepared menu.
// Top entries: {"id", "title", "icon" (the lock when disabled), "isEnabled"}.
QVariantList topEntriesForView(const std::vector<ConnectedScreen> &topScreens);
// The side tree: {"title", "icon" (the lock when disabled), "displayArea", "children": [the
// same, without children]}.
QVariantList sideTreeForView(const std::vector<ConnectedScreen> &sideScreens);
