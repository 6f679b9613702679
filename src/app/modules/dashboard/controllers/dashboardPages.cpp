/*
 * Looks up the page of a route, refreshes pages through their controllers, and keeps the list
 * model of the pages built so far. A row enters through ensure; setController and markBuilt then
 * find it by menu id and do nothing when no row has that id. Neither emits a model signal, since
 * the controller and the built mark are not among the roles a view can read. Rows leave through
 * keepOnly.
 */
#include "dashboardPages.h"

#include "app/lockedFiles/listPage/listPageController.h"
#include "app/lockedFiles/listPage/listPageRoutines.h"
#include "app/routes/appPages.h"

#include <algorithm>

std::optional<ScreenPage> screenPageOf(const QString &route)
{
    // The first entry with the name wins, and only that entry's pageUrl and controllerType are
    // called.
    for (const AppRoute &entry : AppPages::routes()) {
        if (route == QLatin1String(entry.name))
            return ScreenPage{route, entry.pageUrl(), entry.controllerType()};
    }
    return std::nullopt;
}

void refreshListPage(QObject *controller)
{
    // The cast gives null both for a null controller and for one of another type, so callers need
    // not check first.
    if (auto *list = qobject_cast<ListPageController *>(controller))
        resetThenFetchNewData(*list, list->selectedTab(), QStringLiteral("topTabBar"));
}

void reloadHomeCards(QObject *controller)
{
    // Called by name: the home page's controller is a feature of its own.
    if (controller && controller->metaObject()->indexOfMethod("fetchDataTab1()") >= 0)
        QMetaObject::invokeMethod(controller, "fetchDataTab1");
}

DashboardPageSlots::DashboardPageSlots(QObject *parent)
    : QAbstractListModel(parent)
{}

int DashboardPageSlots::rowCount(const QModelIndex &parent) const
{
    // A flat list: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_slots.size());
}

QVariant DashboardPageSlots::data(const QModelIndex &index, int role) const
{
    // The range check must come before the cast to size_t below, which would turn a row of -1 into
    // a huge index.
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return {};
    const Slot &slot = m_slots[std::size_t(index.row())];
    switch (role) {
    case MenuIdRole:
        return slot.menuId;
    case PageUrlRole:
        return slot.page.pageUrl;
    case ControllerTypeRole:
        return QString::fromUtf8(slot.page.controllerType);
    default:
        return {};
    }
}

QHash<int, QByteArray> DashboardPageSlots::roleNames() const
{
    return {
        {MenuIdRole, "menuId"}, {PageUrlRole, "pageUrl"}, {ControllerTypeRole, "controllerType"}};
}

void DashboardPageSlots::ensure(const QString &menuId, const ScreenPage &page)
{
    // A second call for the same entry keeps the first row with its page, controller and built
    // mark, even if the given page differs.
    if (contains(menuId))
        return;
    const int row = rowCount();
    // The new row goes last: with three rows present, first and last are both 3. The push has to
    // stay between begin and end, so that attached views learn of the row as it appears.
    beginInsertRows({}, row, row);
    m_slots.push_back({menuId, page, {}});
    endInsertRows();
}

bool DashboardPageSlots::contains(const QString &menuId) const
{
    return pageOf(menuId) != nullptr;
}

QObject *DashboardPageSlots::controllerOf(const QString &menuId) const
{
    const auto it = std::find_if(m_slots.begin(), m_slots.end(),
                                 [&](const Slot &slot) { return slot.menuId == menuId; });
    return it == m_slots.end() ? nullptr : it->controller.data();
}

void DashboardPageSlots::setController(const QString &menuId, QObject *controller)
{
    for (Slot &slot : m_slots) {
        if (slot.menuId == menuId)
            slot.controller = controller;
    }
}

void DashboardPageSlots::markBuilt(const QString &menuId)
{
    for (Slot &slot : m_slots) {
        if (slot.menuId == menuId)
            slot.built = true;
    }
}

bool DashboardPageSlots::isBuilt(const QString &menuId) const
{
    return std::any_of(m_slots.begin(), m_slots.end(),
                       [&](const Slot &slot) { return slot.menuId == menuId && slot.built; });
}

const ScreenPage *DashboardPageSlots::pageOf(const QString &menuId) const
{
    const auto it = std::find_if(m_slots.begin(), m_slots.end(),
                                 [&](const Slot &slot) { return slot.menuId == menuId; });
    // Points into the vector, so the result is good only until ensure or keepOnly next changes the
    // rows.
    return it == m_slots.end() ? nullptr : &it->page;
}

void DashboardPageSlots::keepOnly(const QString &menuId)
{
    // Runs from the last row down, because erasing row 2 leaves the numbers of rows 1 and 0 as
    // they were. When no row has the id, the list ends up empty.
    for (int row = rowCount() - 1; row >= 0; --row) {
        if (m_slots[std::size_t(row)].menuId == menuId)
            continue;
        beginRemoveRows({}, row, row);
        m_slots.erase(m_slots.begin() + row);
        endRemoveRows();
    }
}
