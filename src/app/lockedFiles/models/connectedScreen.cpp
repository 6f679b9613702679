/*
 * Builds the menu tree from the flat entries of MenuTable. connectedScreensFromTable walks them,
 * turns each into a screen through screenOf and hangs the Sub entries under their parent, one
 * level deep. The two callbacks supply what the table lacks: the page for a route and the refresh
 * for an id.
 */
#include "connectedScreen.h"

#include "app/lockedFiles/utils/assetUrl.h"
#include "menuTable.h"

namespace {
QString text(std::string_view view)
{
    // The length is passed because a string_view need not end in a null character.
    return QString::fromUtf8(view.data(), qsizetype(view.size()));
}

ConnectedScreen
screenOf(const MenuEntryDeclaration &entry,
         const std::function<std::optional<ScreenPage>(const QString &route)> &pageFor,
         const std::function<std::function<void()>(const QString &id)> &onTapFor)
{
    ConnectedScreen screen;
    screen.displayArea = text(entry.displayArea);
    screen.id = text(entry.id);
    screen.title = text(entry.title);
    screen.icon = menuIconUrl(entry.icon);
    if (!entry.route.empty())
        screen.view = pageFor(text(entry.route));
    // Without a page, onTap does nothing but can still be called; calling an empty std::function
    // would throw.
    screen.onTap = screen.view ? onTapFor(screen.id) : std::function<void()>([] {});
    return screen;
}
} // namespace

ConnectedScreen ConnectedScreen::preparedCopy(bool enabled) const
{
    // The values follow the declaration order of the struct's members, so reordering those means
    // changing this line too. enabled replaces the entry's own isEnabled.
    ConnectedScreen copy{displayArea, enabled, id, title, view, onTap, icon, {}, false};
    return copy;
}

QUrl menuIconUrl(std::string_view name)
{
    return QUrl(
        assetUrl(QStringLiteral("assets/menuIcons/") + text(name) + QStringLiteral(".svg")));
}

QUrl lockedMenuIconUrl()
{
    return menuIconUrl("lockCrossed");
}

std::vector<ConnectedScreen> connectedScreensFromTable(
    const std::function<std::optional<ScreenPage>(const QString &route)> &pageFor,
    const std::function<std::function<void()>(const QString &id)> &onTapFor)
{
    std::vector<ConnectedScreen> screens;
    for (const MenuEntryDeclaration &entry : MenuTable::entries()) {
        if (entry.displayArea == "Sub")
            continue; // taken with its parent below
        ConnectedScreen screen = screenOf(entry, pageFor, onTapFor);
        for (const MenuEntryDeclaration &child : MenuTable::childrenOf(entry.id))
            screen.children.push_back(screenOf(child, pageFor, onTapFor));
        screens.push_back(std::move(screen));
    }
    return screens;
}
