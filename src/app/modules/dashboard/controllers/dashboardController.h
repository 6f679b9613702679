#pragma once

#include "app/lockedFiles/forms/formModel.h"
#include "app/lockedFiles/models/connectedScreen.h"
#include "app/lockedFiles/uploads/uploadTarget.h"
#include "dashboardPages.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <nlohmann/json.hpp>
#include <vector>

class GlobalController;

// The dashboard shell: the menu of the signed-in staff member, the entry chosen, the page shown
// in its body, its drawers (side menu, settings and notify panels) and the business settings.
// Made at start-up and kept for the whole run; sign-out only resets it.
class DashboardController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Found through MainBinding")
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    // The page shows only its spinner: the menu, the staff record or the business record is
    // loading.
    Q_PROPERTY(bool showsSpinner READ showsSpinner NOTIFY showsSpinnerChanged)
    // A menu has been prepared in this run (the page frame can be built).
    Q_PROPERTY(bool hasMenu READ hasMenu NOTIFY menuChanged)
    Q_PROPERTY(QString endDrawerMode READ endDrawerMode NOTIFY endDrawerModeChanged)
    // {"id", "title", "icon", "isEnabled"} per Top entry; a denied one shows the lock icon.
    Q_PROPERTY(QVariantList topEntries READ topEntries NOTIFY menuChanged)
    Q_PROPERTY(QVariantList topIcons READ topIcons NOTIFY menuChanged)
    Q_PROPERTY(QStringList topTitles READ topTitles NOTIFY menuChanged)
    // {"title", "icon", "displayArea", "children"} per allowed Side entry.
    Q_PROPERTY(QVariantList sideTreeNodes READ sideTreeNodes NOTIFY menuChanged)
    Q_PROPERTY(int topSelectedIndex READ topSelectedIndex NOTIFY topSelectedIndexChanged)
    // The menu id of the page shown in the body.
    Q_PROPERTY(QString currentScreen READ currentScreen NOTIFY currentScreenChanged)
    Q_PROPERTY(DashboardPageSlots *pages READ pages CONSTANT)
    Q_PROPERTY(bool showDesktopSideBar READ showDesktopSideBar NOTIFY showDesktopSideBarChanged)
    Q_PROPERTY(QString activeItem READ activeItem NOTIFY activeItemChanged)
    Q_PROPERTY(QString hoverItem READ hoverItem NOTIFY hoverItemChanged)

    // The notify panel of the end drawer.
    Q_PROPERTY(int sideBarTabCount READ sideBarTabCount NOTIFY sideBarChanged)
    Q_PROPERTY(int sideBarTabIndex READ sideBarTabIndex NOTIFY sideBarChanged)
    Q_PROPERTY(QString sideBarTab1Title READ sideBarTab1Title CONSTANT)
    Q_PROPERTY(QString sideBarTab2Title READ sideBarTab2Title CONSTANT)
    Q_PROPERTY(bool sideBarTab1Loading READ sideBarTab1Loading NOTIFY sideBarChanged)
    Q_PROPERTY(bool sideBarTab2Loading READ sideBarTab2Loading NOTIFY sideBarChanged)
    Q_PROPERTY(QVariantList sideBarTab1Data READ sideBarTab1Data NOTIFY sideBarChanged)
    Q_PROPERTY(QVariantList sideBarTab2Data READ sideBarTab2Data NOTIFY sideBarChanged)

    // The business logo's upload state (firstImageName, isFileSelected, isFileUploading).
    Q_PROPERTY(UploadTarget *logoUpload READ logoUpload CONSTANT)

    // The staff card of the settings panel and the version under it.
    Q_PROPERTY(QString staffName READ staffName NOTIFY staffChanged)
    Q_PROPERTY(QString staffContact READ staffContact NOTIFY staffChanged)
    Q_PROPERTY(QString staffAccessName READ staffAccessName NOTIFY staffChanged)
    // The staff photo's address; empty when the record names none (the view shows initials).
    Q_PROPERTY(QString staffImageUrl READ staffImageUrl NOTIFY staffChanged)
    Q_PROPERTY(QString versionText READ versionText NOTIFY versionTextChanged)

public:
    explicit DashboardController(QObject *parent = nullptr);
    ~DashboardController() override;

    // Start: not loading, the home page in the body.
    void onInit();

    // Rebuilds the menu for the signed-in staff member from the page controls of the member's
    // access level; false (lists left empty) when there is no staff record, which the start-up
    // loading reports.
    Q_INVOKABLE bool prepareMenu();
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
    // The dashboard's part of the local sign-out: back to the home entry.
    Q_INVOKABLE void logOutHelper();

    // The controller of an entry's page, made for it when its page is built (owned by owner).
    Q_INVOKABLE QObject *pageController(const QString &menuId, QObject *owner);

    // Drawers: the end drawer in "setting" or "notify" mode; the side menu (under 960).
    Q_INVOKABLE void openMainEndDrawer(const QString &mode);
    Q_INVOKABLE void openMainLeftDrawer();
    // A tap on the notify panel's tab of that index.
    Q_INVOKABLE void sideBarTabTapped(int index);
    QCoro::Task<> fetchDataSideBarTab1();
    QCoro::Task<> fetchDataSideBarTab2();

    // The settings panel.
    Q_INVOKABLE void businessInfoDisplay();
    Q_INVOKABLE void softwarePresetDisplay();
    // Validates the open form of that kind ("Business" or "Presets") and saves it.
    QCoro::Task<> saveBusinessInfo(QString kind);
    // The confirmed sign-out.
    Q_INVOKABLE void serverLogout();

    // The side menu's footer: the support page and the support telephone number.
    Q_INVOKABLE void openSupportPage();
    Q_INVOKABLE void callSupport();

    bool isLoading() const { return m_isLoading; }
    bool showsSpinner() const;
    bool hasMenu() const { return !m_topScreens.empty(); }
    QString endDrawerMode() const { return m_endDrawerMode; }
    QVariantList topEntries() const;
    QVariantList topIcons() const;
    QStringList topTitles() const;
    QVariantList sideTreeNodes() const;
    int topSelectedIndex() const { return m_topSelectedIndex; }
    QString currentScreen() const { return m_currentScreen; }
    DashboardPageSlots *pages() const { return m_pages; }
    bool showDesktopSideBar() const { return m_showDesktopSideBar; }
    QString activeItem() const { return m_activeItem; }
    QString hoverItem() const { return m_hoverItem; }

    int sideBarTabCount() const { return m_sideBarTabCount; }
    int sideBarTabIndex() const { return m_sideBarTabIndex; }
    QString sideBarTab1Title() const { return QStringLiteral("Notify 1"); }
    QString sideBarTab2Title() const { return QStringLiteral("Notify 2"); }
    bool sideBarTab1Loading() const { return m_sideBarTab1Loading; }
    bool sideBarTab2Loading() const { return m_sideBarTab2Loading; }
    QVariantList sideBarTab1Data() const { return {}; }
    QVariantList sideBarTab2Data() const { return {}; }

    UploadTarget *logoUpload() const { return m_logo; }

    QString staffName() const;
    QString staffContact() const;
    QString staffAccessName() const;
    QString staffImageUrl() const;
    QString versionText() const;

    const std::vector<ConnectedScreen> &allScreens() const { return m_allScreens; }
    const std::vector<ConnectedScreen> &topScreens() const { return m_topScreens; }
    const std::vector<ConnectedScreen> &sideScreens() const { return m_sideScreens; }
    // The form opened last by the settings panel (null once its page closed).
    FormModel *openForm() const { return m_openForm; }
    // How many times the menu was prepared in this run.
    int menuPreparations() const { return m_menuPreparations; }

signals:
    void isLoadingChanged();
    void showsSpinnerChanged();
    void menuChanged();
    void endDrawerModeChanged();
    void topSelectedIndexChanged();
    void currentScreenChanged();
    void showDesktopSideBarChanged();
    void activeItemChanged();
    void hoverItemChanged();
    void sideBarChanged();
    void staffChanged();
    void versionTextChanged();
    // What the page frame does: open the end drawer or the side menu unless they are open,
    // close the side menu.
    void endDrawerRequested();
    void leftDrawerRequested();
    void leftDrawerCloseRequested();

private:
    GlobalController *global();
    void setLoading(bool loading);
    void setTopSelectedIndex(int index);
    void setActiveItem(const QString &title);
    void showScreen(const ConnectedScreen &screen);
    // The refresh of an entry that is chosen again.
    std::function<void()> refreshFor(const QString &menuId);
    nlohmann::ordered_json activityControls();
    QCoro::Task<> fetchSideBarBodyData(int listIndex, nlohmann::ordered_json query);
    void openBusinessForm(const QString &kind, FormModel *form, const QString &title);

    QPointer<GlobalController> m_global;
    bool m_isLoading = true;
    QString m_endDrawerMode = QStringLiteral("setting");
    std::vector<ConnectedScreen> m_allScreens;
    std::vector<ConnectedScreen> m_topScreens;
    std::vector<ConnectedScreen> m_sideScreens;
    int m_topSelectedIndex = 0;
    QString m_currentScreen;
    DashboardPageSlots *m_pages;
    bool m_showDesktopSideBar = true;
    QString m_activeItem;
    QString m_hoverItem;
    int m_menuPreparations = 0;

    int m_sideBarTabCount = 0;
    int m_sideBarTabIndex = 0;
    nlohmann::ordered_json m_sideBarTab1Query = nlohmann::ordered_json::object();
    nlohmann::ordered_json m_sideBarTab2Query = nlohmann::ordered_json::object();
    bool m_sideBarTab1Loading = true;
    bool m_sideBarTab2Loading = true;

    UploadTarget *m_logo;
    QPointer<FormModel> m_openForm;
    QString m_openFormKind;
};
