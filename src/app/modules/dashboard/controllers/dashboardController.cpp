#include "dashboardController.h"

#include "app/dynamicFiles/globalController.h"
#include "app/dynamicFiles/mainBinding.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/lockedFiles/listPage/appGlobal.h"
#include "app/lockedFiles/storage/logoutActions.h"
#include "app/lockedFiles/storage/myStorage.h"
#include "app/theme/appResponsiveWidget.h"
#include "dashboardMenu.h"

namespace {
const QString homeId = QStringLiteral("home");
const QString showDesktopSideBarKey = QStringLiteral("showDesktopSideBar");
} // namespace

DashboardController::DashboardController(QObject *parent)
    : QObject(parent)
    , m_pages(new DashboardPageSlots(this))
    , m_logo(new UploadTarget(this))
{
    m_allScreens = connectedScreensFromTable(screenPageOf,
                                             [this](const QString &id) { return refreshFor(id); });
    global(); // the staff card follows the staff record from now on
    onInit();
}

DashboardController::~DashboardController() = default;

void DashboardController::onInit()
{
    setLoading(false);
    for (const ConnectedScreen &screen : m_allScreens) {
        if (screen.id == homeId)
            showScreen(screen);
    }
}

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
            emit showsSpinnerChanged();
        }
    }
    return m_global;
}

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
    ++m_menuPreparations;
    m_topScreens.clear();
    m_sideScreens.clear();
    GlobalController *app = global();
    if (!app || !app->currentStaff()) {
        emit menuChanged();
        return false;
    }
    PreparedMenu menu =
        prepareScreens(m_allScreens, app->currentStaff()->accessLevel.pageControls.get());
    m_topScreens = std::move(menu.topScreens);
    m_sideScreens = std::move(menu.sideScreens);

    const QVariant stored = getMyStorage(showDesktopSideBarKey);
    const bool sideBar = stored.isValid() ? stored.toBool() : true;
    if (sideBar != m_showDesktopSideBar) {
        m_showDesktopSideBar = sideBar;
        emit showDesktopSideBarChanged();
    }
    // The home page is in the body already.
    if (!m_topScreens.empty())
        m_topScreens.front().isVisited = true;
    emit menuChanged();
    setLoading(false);
    return true;
}

void DashboardController::topBottomSelected(int index)
{
    if (index < 0 || index >= int(m_topScreens.size()))
        return;
    setTopSelectedIndex(index);
    setActiveItem(QString());
    ConnectedScreen &entry = m_topScreens[std::size_t(index)];
    if (!entry.isEnabled)
        return; // drawn as selected, the page stays
    showScreen(entry);
    if (entry.isVisited) {
        if (entry.onTap)
            entry.onTap();
    } else {
        entry.isVisited = true;
    }
}

void DashboardController::globalRoutingControls(const QString &title)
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
    const bool refreshDue = target->isVisited;
    target->isVisited = true;
    changeActiveItemTo(title);
    showScreen(*target);
    const AppResponsiveWidget *widths = AppResponsiveWidget::instance();
    if (!widths || !widths->isDesktop())
        emit leftDrawerCloseRequested();
    if (refreshDue && target->onTap)
        target->onTap();
}

QString DashboardController::changeActiveItemTo(const QString &title)
{
    setActiveItem(title);
    return title;
}

void DashboardController::onHover(const QString &title)
{
    if (isActive(title) || m_hoverItem == title)
        return;
    m_hoverItem = title;
    emit hoverItemChanged();
}

void DashboardController::changeValue()
{
    m_showDesktopSideBar = !m_showDesktopSideBar;
    setMyStorage(showDesktopSideBarKey, m_showDesktopSideBar);
    emit showDesktopSideBarChanged();
}

void DashboardController::logOutHelper()
{
    setTopSelectedIndex(0);
    setActiveItem(QString());
    if (m_topScreens.empty())
        return; // no menu in this run: the page stays
    showScreen(m_topScreens.front());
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
    m_pages->setController(menuId, controller);
    return controller;
}

void DashboardController::openMainLeftDrawer()
{
    emit leftDrawerRequested();
}

void DashboardController::serverLogout()
{
    serverLogoutAction();
}

QVariantList DashboardController::topEntries() const
{
    return topEntriesForView(m_topScreens);
}

QVariantList DashboardController::topIcons() const
{
    QVariantList icons;
    for (const ConnectedScreen &top : m_topScreens)
        icons.append(top.isEnabled ? top.icon : lockedMenuIconUrl());
    return icons;
}

QStringList DashboardController::topTitles() const
{
    QStringList titles;
    for (const ConnectedScreen &top : m_topScreens)
        titles.append(top.title);
    return titles;
}

QVariantList DashboardController::sideTreeNodes() const
{
    return sideTreeForView(m_sideScreens);
}

bool DashboardController::showsSpinner() const
{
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

void DashboardController::setTopSelectedIndex(int index)
{
    if (m_topSelectedIndex == index)
        return;
    m_topSelectedIndex = index;
    emit topSelectedIndexChanged();
}

void DashboardController::setActiveItem(const QString &title)
{
    if (m_activeItem == title)
        return;
    m_activeItem = title;
    emit activeItemChanged();
}

void DashboardController::showScreen(const ConnectedScreen &screen)
{
    if (!screen.view)
        return;
    m_pages->ensure(screen.id, *screen.view);
    if (m_currentScreen == screen.id)
        return;
    m_currentScreen = screen.id;
    emit currentScreenChanged();
}
