#pragma once

#include "app/lockedFiles/models/connectedScreen.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <vector>

// The page registry of the dashboard: which page (QML file and controller type) a menu entry
// shows, how its page is refreshed, and the pages built inside the dashboard's body.

// The page of a route of the route table; none for a name that is not in it.
std::optional<ScreenPage> screenPageOf(const QString &route);

// The refresh of a list page: its shown tab starts again from the first page, with the
// reason "topTabBar". Pages whose controller is not a list page are left alone.
void refreshListPage(QObject *controller);
// The refresh of the home page: its cards load again (its fetchDataTab1, when it has one).
void reloadHomeCards(QObject *controller);

// The pages built inside the dashboard's body, one row per menu entry whose page was shown;
// a page is built once and shown again as it is. The body draws one page per row and shows
// the current one. Each page's controller is remembered so that its refresh reaches it.
class DashboardPageSlots : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Held by DashboardController")
public:
    enum Role { MenuIdRole = Qt::UserRole, PageUrlRole, ControllerTypeRole };

    explicit DashboardPageSlots(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Adds the entry's page unless it is there already.
    void ensure(const QString &menuId, const ScreenPage &page);
    bool contains(const QString &menuId) const;
    // The controller handed to the entry's page; null before it was built or once it is gone.
    QObject *controllerOf(const QString &menuId) const;
    void setController(const QString &menuId, QObject *controller);
    // The entry's page is built (or could not be): the body may show it.
    void markBuilt(const QString &menuId);
    bool isBuilt(const QString &menuId) const;
    const ScreenPage *pageOf(const QString &menuId) const;
    // Drops every page but this entry's (sign-out: the next session builds its pages afresh).
    void keepOnly(const QString &menuId);

private:
    struct Slot
    {
        QString menuId;
        ScreenPage page;
        QPointer<QObject> controller;
        bool built = false;
    };
    std::vector<Slot> m_slots;
};
