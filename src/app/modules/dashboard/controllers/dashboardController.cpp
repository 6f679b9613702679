/*
 * Puts the page of a chosen menu entry in the dashboard body and rebuilds the menu from the staff
 * record. The menu calls back into showScreen, which reserves a page slot and changes the current
 * screen at once; the shown screen follows when the page is built, at once or through pageBuilt.
 * The link to the global controller is made on first use by global(), which also forwards its
 * signals. On sign-out the menu goes home first, and the other pages are dropped after that.
 */
#include "dashboardController.h"

#include "app/dataModels/singleStaffInfo.h"
#include "app/dynamicFiles/globalController.h"
#include "app/dynamicFiles/mainBinding.h"
#include "app/lockedFiles/listPage/appGlobal.h"
#include "app/lockedFiles/storage/logoutActions.h"

#include <nlohmann/json.hpp>

namespace {
// Must match the home entry's id in the menu table: it picks the start page and the kind of
// refresh.
const QString homeId = QStringLiteral("home");
} // namespace

// The refresh closures may be made while this object is still under construction. That works
// because they hold only a guarded pointer and an id, and read m_pages when they run.
DashboardController::DashboardController(QObject *parent)
    : QObject(parent)
    , m_pages(new DashboardPageSlots(this))
    , m_menu(
          new DashboardMenu(connectedScreensFromTable(
                                screenPageOf, [this](const QString &id) { return refreshFor(id); }),
                            {.show = [this](const ConnectedScreen &screen) { showScreen(screen); },
                             .closeDrawer = [this] { emit leftDrawerCloseRequested(); }},
                            this))
    , m_notify(new DashboardNotify(this))
    , m_business(new DashboardBusinessSettings(this))
{
    global(); // the staff card follows the staff record from now on
    connect(m_menu, &DashboardMenu::menuChanged, this, &DashboardController::pagesAheadChanged);
    onInit();
}

DashboardController::~DashboardController() = default;

// Searches the fixed table, not the prepared lists, so the home page is there before any staff
// member is known.
void DashboardController::onInit()
{
    setLoading(false);
    for (const ConnectedScreen &screen : m_menu->allScreens()) {
        if (screen.id == homeId)
            showScreen(screen);
    }
}

// The signals are connected only when the cached pointer is null, so repeated calls do not connect
// twice. If the global controller is destroyed, the next call looks it up again and connects to
// the new one.
GlobalController *DashboardController::global()
{
    if (!m_global) {
        m_global = appGlobal();
        if (m_global) {
            connect(m_global, &GlobalController::staffChanged, this,
                    &DashboardController::staffChanged);
            connect(m_global, &GlobalController::packageInfoChanged, this,
                    &DashboardController::versionTextChanged);
            connect(m_global, &GlobalController::loadingChanged, this,
                    &DashboardController::showsSpinnerChanged);
            // The spinner also depends on the controller just found, so its readers must look
            // again.
            emit showsSpinnerChanged();
        }
    }
    return m_global;
}

// The page's controller is looked up when the refresh runs, since it does not exist until the page
// is built. The guarded pointer makes a copy that outlives the dashboard do nothing.
std::function<void()> DashboardController::refreshFor(const QString &menuId)
{
    QPointer<DashboardController> self(this);
    const auto refresh = menuId == homeId ? reloadHomeCards : refreshListPage;
    return [self, menuId, refresh] {
        if (self)
            refresh(self->m_pages->controllerOf(menuId));
    };
}

bool DashboardController::prepareMenu()
{
    // Counts every call, including one that ends without a staff record.
    ++m_menuPreparations;
    GlobalController *app = global();
    if (!app || !app->currentStaff()) {
        m_menu->clear();
        return false;
    }
    m_menu->prepare(app->currentStaff()->accessLevel.pageControls.get());
    setLoading(false);
    return true;
}

void DashboardController::logOutHelper()
{
    // This must come before keepOnly: it makes the first Top entry's page current. In the other
    // order the page open at sign-out would be the one kept.
    if (!m_menu->resetToHome())
        return; // no menu in this run: the page stays
    // The next session builds its pages, and their controllers, afresh.
    m_pages->keepOnly(m_currentScreen);
}

QObject *DashboardController::pageController(const QString &menuId, QObject *owner)
{
    const ScreenPage *page = m_pages->pageOf(menuId);
    MainBinding *registry = MainBinding::instance();
    if (!page || !registry)
        return nullptr;
    QObject *controller = registry->find(page->controllerType, owner);
    // Recorded in the slot so that refreshFor can reach it later.
    m_pages->setController(menuId, controller);
    return controller;
}

void DashboardController::openMainLeftDrawer()
{
    emit leftDrawerRequested();
}

void DashboardController::openMainEndDrawer(const QString &mode)
{
    if (m_endDrawerMode != mode) {
        m_endDrawerMode = mode;
        emit endDrawerModeChanged();
    }
    // The notify panel is filled before the drawer is asked to open; without a staff member it
    // gets an empty object.
    if (mode == QLatin1String("notify")) {
        GlobalController *app = global();
        m_notify->open(app && app->currentStaff()
                           ? app->currentStaff()->accessLevel.activityControls.get()
                           : nlohmann::ordered_json::object());
    }
    emit endDrawerRequested();
}

void DashboardController::serverLogout()
{
    serverLogoutAction();
}

bool DashboardController::showsSpinner() const
{
    // Being const, this cannot call global(), so it asks for the controller without connecting. A
    // missing controller counts as loading.
    const GlobalController *app = m_global ? m_global.data() : appGlobal();
    return m_isLoading || !app || app->initLoading() || app->userLoading();
}

void DashboardController::setLoading(bool loading)
{
    if (m_isLoading == loading)
        return;
    m_isLoading = loading;
    emit isLoadingChanged();
    emit showsSpinnerChanged();
}

void DashboardController::showScreen(const ConnectedScreen &screen)
{
    if (!screen.view)
        return;
    // Comes before the equality test, so choosing the current entry again still makes sure its
    // slot exists.
    m_pages->ensure(screen.id, *screen.view);
    if (m_currentScreen == screen.id)
        return;
    m_currentScreen = screen.id;
    emit currentScreenChanged();
    // A page built earlier is drawn at once; a new one waits for pageBuilt while the former page
    // stays in view.
    if (m_pages->isBuilt(screen.id))
        setShownScreen(screen.id);
}

QList<QUrl> DashboardController::pagesAhead() const
{
    QList<QUrl> urls;
    for (const ConnectedScreen &screen : m_menu->topScreens()) {
        if (screen.isEnabled && screen.view)
            urls.append(screen.view->pageUrl);
    }
    return urls;
}

void DashboardController::pageBuilt(const QString &menuId)
{
    m_pages->markBuilt(menuId);
    // If the user goes from home to a new page and back before it is built, the late report only
    // marks it built and the body stays on home.
    if (menuId == m_currentScreen)
        setShownScreen(menuId);
}

void DashboardController::setShownScreen(const QString &menuId)
{
    if (m_shownScreen == menuId)
        return;
    m_shownScreen = menuId;
    emit shownScreenChanged();
}
