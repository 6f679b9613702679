/*
 * Keeps the signed-in member's copy of the menu and acts on taps in the tab bar and the side menu.
 * prepare fills the lists from the fixed table; until then they are empty and taps do nothing. A
 * tap moves the selection, asks the dashboard to show the page, and refreshes it only if the entry
 * was visited before. Locks and visited marks live in the prepared copies, so preparing again
 * discards them.
 */
#include "dashboardMenuPart.h"

#include "app/lockedFiles/storage/myStorage.h"
#include "app/theme/appResponsiveWidget.h"
#include "dashboardMenu.h"

#include <nlohmann/json.hpp>

namespace {
const QString showDesktopSideBarKey = QStringLiteral("showDesktopSideBar");
} // namespace

// Both actions must be set: they are called without a check, and an empty std::function throws
// when called.
DashboardMenu::DashboardMenu(std::vector<ConnectedScreen> allScreens, Actions actions,
                             QObject *parent)
    : QObject(parent)
    , m_actions(std::move(actions))
    , m_allScreens(std::move(allScreens))
{}

void DashboardMenu::clear()
{
    m_topScreens.clear();
    m_sideScreens.clear();
    emit menuChanged();
}

// Starts from the untouched table each time, so locks set by lockEntry and marks left by an
// earlier member do not carry over.
void DashboardMenu::prepare(const nlohmann::ordered_json &pageControls)
{
    PreparedMenu menu = prepareScreens(m_allScreens, pageControls);
    m_topScreens = std::move(menu.topScreens);
    m_sideScreens = std::move(menu.sideScreens);

    const QVariant stored = getMyStorage(showDesktopSideBarKey);
    // With nothing stored yet, the side menu is shown.
    const bool sideBar = stored.isValid() ? stored.toBool() : true;
    if (sideBar != m_showDesktopSideBar) {
        m_showDesktopSideBar = sideBar;
        emit showDesktopSideBarChanged();
    }
    // The home page is in the body already.
    if (!m_topScreens.empty())
        m_topScreens.front().isVisited = true;
    // Sent after the lists are in place, because the views read them again on this signal.
    emit menuChanged();
}

void DashboardMenu::topBottomSelected(int index)
{
    if (index < 0 || index >= int(m_topScreens.size()))
        return;
    setTopSelectedIndex(index);
    setActiveItem(QString());
    // A reference, so that the visited mark set below stays in the list.
    ConnectedScreen &entry = m_topScreens[std::size_t(index)];
    if (!entry.isEnabled)
        return; // drawn as selected, the page stays
    m_actions.show(entry);
    // The first tap shows the page and sets the mark; a second tap on the same entry shows it
    // again and also runs onTap.
    if (entry.isVisited) {
        if (entry.onTap)
            entry.onTap();
    } else {
        entry.isVisited = true;
    }
}

// Rows are found by title, and a parent is tested before its own children. If a parent and its
// child share a title, the parent is found and, having children, nothing opens.
void DashboardMenu::globalRoutingControls(const QString &title)
{
    ConnectedScreen *target = nullptr;
    for (ConnectedScreen &side : m_sideScreens) {
        if (side.title == title) {
            target = &side;
            break;
        }
        for (ConnectedScreen &child : side.children) {
            if (child.title == title)
                target = &child;
        }
        if (target)
            break;
    }
    // A parent opens its children in the tree; one without a page of its own does nothing.
    if (!target || !target->isEnabled || !target->children.empty() || !target->view)
        return;
    // Read before the mark is set; otherwise the first visit would refresh as well.
    const bool refreshDue = target->isVisited;
    target->isVisited = true;
    changeActiveItemTo(title);
    m_actions.show(*target);
    const AppResponsiveWidget *widths = AppResponsiveWidget::instance();
    // Without a width helper the window is treated as narrow and the drawer closes.
    if (!widths || !widths->isDesktop())
        m_actions.closeDrawer();
    if (refreshDue && target->onTap)
        target->onTap();
}

void DashboardMenu::showRefused(const QString &menuId)
{
    // topBottomSelected returns before showing anything for a disabled entry, so this moves only
    // the selection. An entry that is still enabled is passed over.
    for (std::size_t index = 0; index < m_topScreens.size(); ++index) {
        if (m_topScreens[index].id == menuId && !m_topScreens[index].isEnabled)
            topBottomSelected(int(index));
    }
}

void DashboardMenu::lockEntry(const QString &menuId)
{
    bool locked = false;
    // Sets the flag only when an enabled entry is really changed, so locking twice or an unknown
    // id sends no menuChanged.
    const auto lock = [&menuId, &locked](ConnectedScreen &entry) {
        if (entry.id == menuId && entry.isEnabled) {
            entry.isEnabled = false;
            locked = true;
        }
    };
    for (ConnectedScreen &top : m_topScreens)
        lock(top);
    for (ConnectedScreen &side : m_sideScreens) {
        lock(side);
        for (ConnectedScreen &child : side.children)
            lock(child);
    }
    if (locked)
        emit menuChanged();
    // Has to follow the locking, since it acts only on entries already disabled. It runs even when
    // nothing changed, so a refused Top entry is still drawn as selected.
    showRefused(menuId);
}

QString DashboardMenu::changeActiveItemTo(const QString &title)
{
    setActiveItem(title);
    return title;
}

void DashboardMenu::onHover(const QString &title)
{
    // Entering the active row leaves hoverItem as it was; any text that is no row's title, as sent
    // on leaving, ends the hover.
    if (isActive(title) || m_hoverItem == title)
        return;
    m_hoverItem = title;
    emit hoverItemChanged();
}

void DashboardMenu::changeValue()
{
    m_showDesktopSideBar = !m_showDesktopSideBar;
    // Stored under the key that prepare reads, so the choice survives the next preparation.
    setMyStorage(showDesktopSideBarKey, m_showDesktopSideBar);
    emit showDesktopSideBarChanged();
}

bool DashboardMenu::resetToHome()
{
    // The selection is reset even when there is no menu to show a page from.
    setTopSelectedIndex(0);
    setActiveItem(QString());
    if (m_topScreens.empty())
        return false;
    // Calls show directly rather than through topBottomSelected, so going home at sign-out does
    // not run the entry's refresh.
    m_actions.show(m_topScreens.front());
    return true;
}

QVariantList DashboardMenu::topEntries() const
{
    return topEntriesForView(m_topScreens);
}

// Runs parallel to topTitles: the same index in both lists means the same entry, and
// topSelectedIndex counts the same way.
QVariantList DashboardMenu::topIcons() const
{
    QVariantList icons;
    for (const ConnectedScreen &top : m_topScreens)
        icons.append(top.isEnabled ? top.icon : lockedMenuIconUrl());
    return icons;
}

QStringList DashboardMenu::topTitles() const
{
    QStringList titles;
    for (const ConnectedScreen &top : m_topScreens)
        titles.append(top.title);
    return titles;
}

QVariantList DashboardMenu::sideTreeNodes() const
{
    return sideTreeForView(m_sideScreens);
}

void DashboardMenu::setTopSelectedIndex(int index)
{
    if (m_topSelectedIndex == index)
        return;
    m_topSelectedIndex = index;
    emit topSelectedIndexChanged();
}

// An unchanged title sends no signal, so repeated taps on one row do not make the views redraw.
void DashboardMenu::setActiveItem(const QString &title)
{
    if (m_activeItem == title)
        return;
    m_activeItem = title;
    emit activeItemChanged();
}
