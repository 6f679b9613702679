/*
 * Opens and closes pages on a QML stack and keeps a parallel record of them in m_pages. push,
 * replace and replaceAll all run through open, which resolves the route, asks the access gate,
 * makes the controller, has the stack make the page and only then updates the record. back goes
 * the other way, and drops a record only after the stack has popped. The stack can destroy pages
 * by itself, so a record whose item is gone counts as closed. Until attachStack has run, no page
 * can be opened.
 */
#include "navigator.h"

#include "app/dynamicFiles/mainBinding.h"
#include "app/lockedFiles/models/menuTable.h"
#include "app/routes/appPages.h"
#include "app/routes/routeAccess.h"

#include <QJSEngine>
#include <QLoggingCategory>
#include <QQuickItem>
#include <utility>

Q_LOGGING_CATEGORY(lcNavigator, "kovanta.navigator")

namespace {
// The latest navigator made; its destructor clears this only if no newer one has taken its place.
Navigator *currentInstance = nullptr;

const QUrl backBarPage(QStringLiteral("qrc:/qt/qml/Kovanta/app/routes/BackBarPage.qml"));

// The menu's title of the page of that route; empty for a page no menu entry shows.
QString menuTitleOf(const char *route)
{
    for (const MenuEntryDeclaration &entry : MenuTable::entries()) {
        if (entry.route == route)
            return QString::fromUtf8(entry.title.data(), qsizetype(entry.title.size()));
    }
    return {};
}
} // namespace

Navigator::Navigator(MainBinding *registry, QObject *parent)
    : QObject(parent)
    , m_registry(registry)
{
    currentInstance = this;
}

Navigator::~Navigator()
{
    if (currentInstance == this)
        currentInstance = nullptr;
}

Navigator *Navigator::instance()
{
    return currentInstance;
}

Navigator *Navigator::create(QQmlEngine *, QJSEngine *)
{
    // The engine would otherwise take ownership of the object returned here and could delete it,
    // though it is made and owned in C++. The navigator must exist before QML first asks for it.
    QJSEngine::setObjectOwnership(currentInstance, QJSEngine::CppOwnership);
    return currentInstance;
}

void Navigator::attachStack(QQuickItem *stack)
{
    m_stack = stack;
    m_pages.clear();
    // The first page takes the same way as any other, so a gate already set is asked about it too.
    replaceAll(QString::fromLatin1(AppPages::initialRoute));
}

void Navigator::setAccessGate(AccessGate gate)
{
    m_gate = std::move(gate);
}

bool Navigator::push(const QString &route, const QVariantMap &arguments)
{
    return open(QStringLiteral("push"), route, arguments, 0);
}

bool Navigator::replace(const QString &route, const QVariantMap &arguments, int transitionMs)
{
    return open(QStringLiteral("replace"), route, arguments, transitionMs);
}

bool Navigator::replaceAll(const QString &route, const QVariantMap &arguments)
{
    return open(QStringLiteral("replaceAll"), route, arguments, 0);
}

bool Navigator::back()
{
    if (m_opening) {
        // A page that closes itself as it is made: the stack cannot pop in the middle of a
        // push, so it goes once it is on the stack.
        m_backWhenOpened = true;
        return true;
    }
    dropClosedPages();
    // The last page is never popped. Closed records were dropped just above, so the size counts
    // live pages only.
    if (!m_stack || m_pages.size() < 2)
        return false;
    QVariant popped;
    QMetaObject::invokeMethod(m_stack, "goBack", Q_RETURN_ARG(QVariant, popped));
    // If the stack has no such method or refuses, the result is false and the record stays in step
    // with what is shown.
    if (!popped.toBool())
        return false;
    m_pages.pop_back();
    emit navigated(QStringLiteral("back"), currentRoute());
    emit pagesChanged();
    return true;
}

int Navigator::depth() const
{
    return int(std::count_if(m_pages.begin(), m_pages.end(),
                             [](const OpenPage &page) { return !page.item.isNull(); }));
}

QString Navigator::currentRoute() const
{
    for (auto it = m_pages.rbegin(); it != m_pages.rend(); ++it) {
        if (it->item)
            return it->route;
    }
    return {};
}

QQuickItem *Navigator::currentPage() const
{
    for (auto it = m_pages.rbegin(); it != m_pages.rend(); ++it) {
        if (it->item)
            return it->item;
    }
    return nullptr;
}

bool Navigator::open(const QString &operation, const QString &requested,
                     const QVariantMap &arguments, int transitionMs)
{
    const AppRoute &route = AppPages::routeOrFallback(requested);
    const QString name = QLatin1String(route.name);
    if (name != requested)
        qCDebug(lcNavigator) << "unknown route" << requested << "opens" << name;
    // With no gate set, every route is allowed. The gate sees the resolved name, so an unknown
    // route is judged as the splash page.
    if (m_gate) {
        const RouteAccess access = m_gate(name, arguments);
        if (access != RouteAccess::allowed) {
            qCWarning(lcNavigator) << "route" << name << "refused by the access level";
            emit refused(name, access);
            return false;
        }
    }
    emit navigated(operation, name);
    if (!m_stack)
        return false;

    // Made before the page so the page sees it from its first binding on.
    QObject *controller =
        m_registry ? m_registry->createFor(route.controllerType(), nullptr) : nullptr;
    // A long-lived controller stays with the registry; any other one has no parent yet and belongs
    // to this method until the page takes it over.
    const bool ownsController = controller && !(m_registry->isLongLived(route.controllerType()));
    QVariantMap properties{{QStringLiteral("controller"), QVariant::fromValue(controller)},
                           {QStringLiteral("pageArguments"), arguments}};
    QUrl pageUrl = route.pageUrl();
    // A page made for the dashboard's body has no way back of its own; pushed over the
    // dashboard (by its name: the menu shows it inside the body) it gets the shell's app bar.
    if (operation == QLatin1String("push") && route.kind == PageKind::feature &&
        currentRoute() == QLatin1String("/dashboard")) {
        properties.insert(QStringLiteral("pageUrl"), pageUrl.toString());
        properties.insert(QStringLiteral("pageTitle"), menuTitleOf(route.name));
        pageUrl = backBarPage;
    }
    QVariant created;
    // Making a page can itself open another one, so the previous value is put back afterwards
    // instead of false.
    const bool outerOpening = m_opening;
    m_opening = true;
    QMetaObject::invokeMethod(m_stack, "openPage", Q_RETURN_ARG(QVariant, created),
                              Q_ARG(QVariant, operation), Q_ARG(QVariant, pageUrl),
                              Q_ARG(QVariant, properties), Q_ARG(QVariant, transitionMs));
    m_opening = outerOpening;
    // Read and cleared before the check for failure, so that a page that was not made leaves no
    // pending back for the next one.
    const bool closeAtOnce = std::exchange(m_backWhenOpened, false);
    auto *page = qobject_cast<QQuickItem *>(created.value<QObject *>());
    if (!page) {
        qCWarning(lcNavigator) << "page of" << name << "could not be made";
        if (ownsController)
            delete controller;
        return false;
    }
    if (ownsController)
        controller->setParent(page); // the page's controller dies with the page

    // The replaced record goes before closed ones are dropped. Replacing B by C in A, B must give
    // A, C; if B's item were already gone and dropped first, the pop would take A as well.
    if (operation == QLatin1String("replaceAll"))
        m_pages.clear();
    else if (operation == QLatin1String("replace") && !m_pages.empty())
        m_pages.pop_back();
    dropClosedPages();
    m_pages.push_back({name, page});
    emit pagesChanged();
    // The page is on record by now, so back can pop it like any other.
    if (closeAtOnce)
        back();
    return true;
}

void Navigator::dropClosedPages()
{
    std::erase_if(m_pages, [](const OpenPage &page) { return page.item.isNull(); });
}
