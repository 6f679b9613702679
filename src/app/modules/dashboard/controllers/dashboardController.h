#pragma once

#include "dashboardBusinessPart.h"
#include "dashboardMenuPart.h"
#include "dashboardNotifyPart.h"
#include "dashboardPages.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>

class GlobalController;

// The dashboard shell: the page shown in its body, its drawers and the staff card, with three
// parts of its own: the menu, the notify panel and the business settings.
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
    Q_PROPERTY(DashboardMenu *menu READ menu CONSTANT)
    Q_PROPERTY(DashboardNotify *notify READ notify CONSTANT)
    Q_PROPERTY(DashboardBusinessSettings *business READ business CONSTANT)
    Q_PROPERTY(QString endDrawerMode READ endDrawerMode NOTIFY endDrawerModeChanged)
    // The menu id of the page shown in the body.
    Q_PROPERTY(QString currentScreen READ currentScreen NOTIFY currentScreenChanged)
    // The menu id of the page the body draws: the current one once its page is built, until
    // then the one shown before (a page built aside never leaves the body blank). Empty
    // before the first page is built.
    Q_PROPERTY(QString shownScreen READ shownScreen NOTIFY shownScreenChanged)
    Q_PROPERTY(DashboardPageSlots *pages READ pages CONSTANT)
    // The pages of the tab bar's entries the login may open: what the body compiles ahead.
    Q_PROPERTY(QList<QUrl> pagesAhead READ pagesAhead NOTIFY pagesAheadChanged)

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
    // The dashboard's part of the local sign-out: back to the home entry.
    Q_INVOKABLE void logOutHelper();

    // The controller of an entry's page, made for it when its page is built (owned by owner).
    Q_INVOKABLE QObject *pageController(const QString &menuId, QObject *owner);
    // The body has built the entry's page (or failed to).
    Q_INVOKABLE void pageBuilt(const QString &menuId);

    // Drawers: the end drawer in "setting" or "notify" mode; the side menu (under 960).
    Q_INVOKABLE void openMainEndDrawer(const QString &mode);
    Q_INVOKABLE void openMainLeftDrawer();

    // The confirmed sign-out.
    Q_INVOKABLE void serverLogout();

    // The side menu's footer: the support page and the support telephone number.
    Q_INVOKABLE void openSupportPage();
    Q_INVOKABLE void callSupport();

    bool isLoading() const { return m_isLoading; }
    bool showsSpinner() const;
    DashboardMenu *menu() const { return m_menu; }
    DashboardNotify *notify() const { return m_notify; }
    DashboardBusinessSettings *business() const { return m_business; }
    QString endDrawerMode() const { return m_endDrawerMode; }
    QString currentScreen() const { return m_currentScreen; }
    QString shownScreen() const { return m_shownScreen; }
    DashboardPageSlots *pages() const { return m_pages; }
    QList<QUrl> pagesAhead() const;

    QString staffName() const;
    QString staffContact() const;
    QString staffAccessName() const;
    QString staffImageUrl() const;
    QString versionText() const;

    // How many times the menu was prepared in this run.
    int menuPreparations() const { return m_menuPreparations; }

signals:
    void isLoadingChanged();
    void showsSpinnerChanged();
    void endDrawerModeChanged();
    void currentScreenChanged();
    void shownScreenChanged();
    void pagesAheadChanged();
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
    void showScreen(const ConnectedScreen &screen);
    void setShownScreen(const QString &menuId);
    // The refresh of an entry that is chosen again.
    std::function<void()> refreshFor(const QString &menuId);

    QPointer<GlobalController> m_global;
    bool m_isLoading = true;
    QString m_endDrawerMode = QStringLiteral("setting");
    QString m_currentScreen;
    QString m_shownScreen;
    DashboardPageSlots *m_pages;
    DashboardMenu *m_menu;
    DashboardNotify *m_notify;
    DashboardBusinessSettings *m_business;
    int m_menuPreparations = 0;
};
