#pragma once

#include <span>
#include <string_view>

// One entry of the fixed menu of the dashboard, as declared (not as prepared for a staff
// member). Children follow their parent directly, in their order.
struct MenuEntryDeclaration
{
    std::string_view displayArea; // "Top", "Side" or "Sub"
    std::string_view id;          // also the key of the entry in an access level's page controls
    std::string_view title;       // distinct across the table: side-menu taps find entries by it
    std::string_view parentId;    // the Side parent of a "Sub" entry, else empty
    std::string_view route;       // route-table name of the page shown; empty for Side parents
    std::string_view icon;        // base name of the entry's icon under assets/menuIcons
};

namespace MenuTable {
// All 24 entries in menu order: Top entries, then each Side entry followed by its children.
std::span<const MenuEntryDeclaration> entries();
// The entry of that id, or null.
const MenuEntryDeclaration *find(std::string_view id);
// The children of a Side entry, in order (empty for every other entry).
std::span<const MenuEntryDeclaration> childrenOf(std::string_view id);
} // namespace MenuTable
