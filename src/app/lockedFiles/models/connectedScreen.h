#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

// The page a menu entry shows inside the dashboard: its route, the QML file of that route and
// the controller type the page finds.
struct ScreenPage
{
    QString route;
    QUrl pageUrl;
    QByteArray controllerType;
};

// One entry of the dashboard menu as the dashboard holds it (MenuTable declares the entries).
struct ConnectedScreen
{
    QString displayArea; // "Top", "Side" or "Sub"
    bool isEnabled = true;
    QString id;
    QString title;
    std::optional<ScreenPage> view; // none for the Side parents
    std::function<void()> onTap;    // the refresh when the entry is chosen again
    QUrl icon;
    std::vector<ConnectedScreen> children; // the Sub entries of a Side parent, in order
    bool isVisited = false;

    // A copy as the menu preparation makes it: no children, not visited.
    ConnectedScreen preparedCopy(bool enabled) const;
};

// The icon of a menu entry by its base name (assets/menuIcons/<name>.svg), and the crossed-out
// lock a denied Top entry shows.
QUrl menuIconUrl(std::string_view name);
QUrl lockedMenuIconUrl();

// The whole menu of MenuTable: Top and Side entries in table order, each Side entry holding its
// Sub entries. pageFor gives the page of an entry's route (none for a route without a page);
// onTapFor the refresh of an entry that shows a page.
std::vector<ConnectedScreen> connectedScreensFromTable(
    const std::function<std::optional<ScreenPage>(const QString &route)> &pageFor,
    const std::function<std::function<void()>(const QString &id)> &onTapFor);
