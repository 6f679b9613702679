#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <span>

// How a page stands in the window.
enum class PageKind {
    frame,   // the whole window: the entry pages and the dashboard
    feature, // made for the dashboard's body; opened on top, the shell gives it a way back
    onTop,   // opened on top of another page, with a way back of its own
};

// One entry of the route table: a name and the page it opens.
struct AppRoute
{
    const char *name;     // "/" + the feature in kebab case
    const char *pagePath; // the page's file, relative to the app's QML folder
    PageKind kind;

    QUrl pageUrl() const;
    // The page's type ("AllSaleView") and the controller it finds ("AllSaleController").
    QString pageType() const;
    QByteArray controllerType() const;
};

namespace AppPages {
// The route the shell opens first; also the page for any name not in the table.
inline constexpr const char *initialRoute = "/splash";

std::span<const AppRoute> routes();
// The entry of that name, or the splash page's for a name that is not in the table.
const AppRoute &routeOrFallback(const QString &name);
} // namespace AppPages
