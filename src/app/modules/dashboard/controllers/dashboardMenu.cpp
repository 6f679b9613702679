/*
 * Turns the fixed menu table and one member's page controls into the entries that member gets,
 * then into the variant lists the views draw. prepareScreens decides what is kept, disabled or
 * dropped; topEntriesForView and sideTreeForView only reshape its result. The functions keep no
 * state, and the order of the table carries through to the views.
 */
#include "dashboardMenu.h"

#include <QVariantMap>
#include <nlohmann/json.hpp>

PreparedMenu prepareScreens(const std::vector<ConnectedScreen> &allScreens,
                            const nlohmann::ordered_json &pageControls)
{
    PreparedMenu menu;
    for (const ConnectedScreen &entry : allScreens) {
        std::vector<ConnectedScreen> children;
        // Denied children are left out rather than locked, under Top and Side parents alike.
        for (const ConnectedScreen &child : entry.children) {
            if (isMenuEntryOpenable(pageControls, child.id.toStdString()))
                children.push_back(child.preparedCopy(true));
        }
        const bool allowed = isMenuEntryOpenable(pageControls, entry.id.toStdString());
        if (entry.displayArea == QLatin1String("Top")) {
            // A Top entry needs both the right and the table's own switch: allowed but switched
            // off in the table, it still comes out disabled. It keeps its place either way.
            ConnectedScreen top = entry.preparedCopy(allowed && entry.isEnabled);
            // Replaces any children the copy brought along, so denied ones cannot slip through.
            top.children = std::move(children);
            menu.topScreens.push_back(std::move(top));
        } else if (allowed) {
            // A denied Side parent drops its whole subtree, whatever its children's rights.
            ConnectedScreen side = entry.preparedCopy(true);
            side.children = std::move(children);
            menu.sideScreens.push_back(std::move(side));
        }
    }
    return menu;
}

// The position in this list is the index that DashboardMenu::topBottomSelected takes, so no entry
// may be skipped or reordered here.
QVariantList topEntriesForView(const std::vector<ConnectedScreen> &topScreens)
{
    QVariantList entries;
    for (const ConnectedScreen &top : topScreens) {
        entries.append(
            QVariantMap{{QStringLiteral("id"), top.id},
                        {QStringLiteral("title"), top.title},
                        {QStringLiteral("icon"), top.isEnabled ? top.icon : lockedMenuIconUrl()},
                        {QStringLiteral("isEnabled"), top.isEnabled}});
    }
    return entries;
}

namespace {
// A node carries no id: the title is what identifies a side row when it is tapped.
QVariantMap nodeOf(const ConnectedScreen &entry)
{
    return {{QStringLiteral("title"), entry.title},
            {QStringLiteral("icon"), entry.isEnabled ? entry.icon : lockedMenuIconUrl()},
            {QStringLiteral("displayArea"), entry.displayArea}};
}
} // namespace

// Goes two levels deep, and "children" is set even when empty: a side entry with two children
// gives one node holding two, a plain one gives a node with an empty list.
QVariantList sideTreeForView(const std::vector<ConnectedScreen> &sideScreens)
{
    QVariantList nodes;
    for (const ConnectedScreen &side : sideScreens) {
        QVariantMap node = nodeOf(side);
        QVariantList children;
        for (const ConnectedScreen &child : side.children)
            children.append(nodeOf(child));
        node.insert(QStringLiteral("children"), children);
        nodes.append(node);
    }
    return nodes;
}
