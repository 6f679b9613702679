#pragma once

#include "app/lockedFiles/models/connectedScreen.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <vector>

// The dashboard's menu: the fixed table, the entries prepared for the signed-in staff member,
// the Top entry drawn as selected, the side row shown and hovered, and whether the side menu
// stands beside the body. Choosing an entry asks the dashboard to show its page.
class DashboardMenu : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Held by DashboardController")
    // A menu has been prepared in this run (the page frame can be built).
    Q_PROPERTY(bool hasMenu READ hasMenu NOTIFY menuChanged)
    // {"id", "title", "icon", "isEnabled"} per Top entry; a denied one shows the lock icon.
    Q_PROPERTY(QVariantList topEntries READ topEntries NOTIFY menuChanged)
    Q_PROPERTY(QVariantList topIcons READ topIcons NOTIFY menuChanged)
    Q_PROPERTY(QStringList topTitles READ topTitles NOTIFY menuChanged)
    // {"title", "icon", "displayArea", "children"} per allowed Side entry (a locked one shows
    // the lock icon).
    Q_PROPERTY(QVariantList sideTreeNodes READ sideTreeNodes NOTIFY menuChanged)
    Q_PROPERTY(int topSelectedIndex READ topSelectedIndex NOTIFY topSelectedIndexChanged)
    Q_PROPERTY(bool showDesktopSideBar READ showDesktopSideBar NOTIFY showDesktopSideBarChanged)
    Q_PROPERTY(QString activeItem READ activeItem NOTIFY activeItemChanged)
    Q_PROPERTY(QString hoverItem READ hoverItem NOTIFY hoverItemChanged)

public:
    // show puts an entry's page in the body; closeDrawer closes the side menu (narrow windows).
    struct Actions
    {
        std::function<void(const ConnectedScreen &)> show;
        std::function<void()> closeDrawer;
    };

    DashboardMenu(std::vector<ConnectedScreen> allScreens, Actions actions,
                  QObject *parent = nullptr);

    // Rebuilds the entries from the page controls of the signed-in member's access level and
    // reads the stored side-bar choice; the home entry counts as visited.
    void prepare(const nlohmann::ordered_json &pageControls);
    // No staff member: every list empty.
    void clear();

    // A tap on the tab bar at the Top entry of that index.
    Q_INVOKABLE void topBottomSelected(int index);
    // A tap on the side menu's row of that title.
    Q_INVOKABLE void globalRoutingControls(const QString &title);
    Q_INVOKABLE QString changeActiveItemTo(const QString &title);
    Q_INVOKABLE bool isActive(const QString &title) const { return m_activeItem == title; }
    Q_INVOKABLE bool isHovering(const QString &title) const { return m_hoverItem == title; }
    // The pointer entered a side row (its title) or left one ("not hovering").
    Q_INVOKABLE void onHover(const QString &title);
    // The menu button at desktop widths: shows or hides the side menu beside the body, and
    // keeps the choice in the store.
    Q_INVOKABLE void changeValue();
    // A page of that menu id was refused to the signed-in member: what a tap on its entry
    // shows, a locked Top entry drawn as selected with the page left as it is. A denied Side
    // or Sub entry is not in the menu at all, so nothing changes for one.
    void showRefused(const QString &menuId);
    // The signed-in member's rights, read again, took away the page of that menu id: its entry
    // gets its lock and opens nothing more; a Top entry is drawn as selected, as showRefused
    // draws it. The menu keeps its entries otherwise until it is prepared again.
    void lockEntry(const QString &menuId);
    // Sign-out: the first Top entry selected, no side row; false when no menu was prepared.
    bool resetToHome();

    bool hasMenu() const { return !m_topScreens.empty(); }
    QVariantList topEntries() const;
    QVariantList topIcons() const;
    QStringList topTitles() const;
    QVariantList sideTreeNodes() const;
    int topSelectedIndex() const { return m_topSelectedIndex; }
    bool showDesktopSideBar() const { return m_showDesktopSideBar; }
    QString activeItem() const { return m_activeItem; }
    QString hoverItem() const { return m_hoverItem; }

    const std::vector<ConnectedScreen> &allScreens() const { return m_allScreens; }
    const std::vector<ConnectedScreen> &topScreens() const { return m_topScreens; }
    const std::vector<ConnectedScreen> &sideScreens() const { return m_sideScreens; }

signals:
    void menuChanged();
    void topSelectedIndexChanged();
    void showDesktopSideBarChanged();
    void activeItemChanged();
    void hoverItemChanged();

private:
    void setTopSelectedIndex(int index);
    void setActiveItem(const QString &title);

    Actions m_actions;
    std::vector<ConnectedScreen> m_allScreens;
    std::vector<ConnectedScreen> m_topScreens;
    std::vector<ConnectedScreen> m_sideScreens;
    int m_topSelectedIndex = 0;
    bool m_showDesktopSideBar = true;
    QString m_activeItem;
    QString m_hoverItem;
};
