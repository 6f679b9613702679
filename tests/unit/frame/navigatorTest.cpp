/*
 * Runs the navigator over a real page stack, offscreen, and checks which page, route and
 * controller its operations leave on top. SetUp() prepares storage, registrations and shell
 * wiring, waits for the start-up loading to fail, and only then creates the AppStack item, which
 * opens the splash page. Tests then push, replace and go back, and read the controller and
 * arguments from the page's properties. The last two run a sign-out through the confirmation
 * service, once confirmed and once cancelled.
 */
#include "app/routes/navigator.h"
#include "app/dynamicFiles/appRegistrations.h"
#include "app/dynamicFiles/frameSessionHooks.h"
#include "app/dynamicFiles/globalController.h"
#include "app/dynamicFiles/mainBinding.h"
#include "app/dynamicFiles/shellWiring.h"
#include "app/lockedFiles/storage/logoutActions.h"
#include "app/lockedFiles/storage/myStorage.h"
#include "app/lockedFiles/widgets/confirmationService.h"
#include "app/modules/dashboard/controllers/dashboardController.h"
#include "app/routes/appPages.h"
#include "support/sessionDoubles.h"
#include "support/taskWait.h"
#include "support/testServer.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRegularExpression>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <memory>

// Pulls the statically linked QML plugin into this executable, so that "import Kovanta" in SetUp()
// can be resolved.
Q_IMPORT_QML_PLUGIN(KovantaPlugin)

namespace {

// Global because a Qt message handler is a plain function pointer and gets no user data.
std::vector<std::string> qmlWarnings;

// Keeps warnings and worse for a later check. It passes nothing on, so while it is installed no
// message is printed.
void recordWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg)
        qmlWarnings.push_back(message.toStdString());
}

// The shell's page stack over the full registration table, offscreen.
class Navigation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(waitForTask(setupDefaultStorage()));
        registerAppControllers(registry);
        shellWiring::connectShell(registry, navigator);
        // The start-up loading (signed out: one failing request) is over before a test starts.
        ASSERT_TRUE(QTest::qWaitFor([&] { return banners.shown().size() >= 2; }, 3000));
        // The list outlives a test, so older entries must go. The handler is installed before the
        // component is built, so warnings from the first page count too.
        qmlWarnings.clear();
        previousHandler = qInstallMessageHandler(recordWarnings);
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Kovanta\n"
                          "Item { width: 800; height: 600\n"
                          "  AppStack { objectName: \"stack\"; anchors.fill: parent } }",
                          QUrl());
        // A failed creation or a root of another type gives null here, and the assertion then
        // prints the component's errors.
        root.reset(qobject_cast<QQuickItem *>(component.create()));
        ASSERT_TRUE(root) << component.errorString().toStdString();
    }
    void TearDown() override
    {
        // The pages go first, while the handler still catches what their destruction reports; the
        // handler is process-wide, so the previous one is then put back.
        root.reset();
        qInstallMessageHandler(previousHandler);
    }

    // Null when no page is open or the page's "controller" property holds no object.
    QObject *pageController() const
    {
        QQuickItem *page = navigator.currentPage();
        return page ? page->property("controller").value<QObject *>() : nullptr;
    }

    QtMessageHandler previousHandler = nullptr;
    BannerRecorder banners;
    TemporaryLocalStore store;
    TestServer server;
    MainBinding registry;
    Navigator navigator{&registry};
    QQmlEngine engine;
    std::unique_ptr<QQuickItem> root;
};

TEST_F(Navigation, ShellOpensTheSplashPageFirst)
{
    EXPECT_EQ(navigator.depth(), 1);
    EXPECT_EQ(navigator.currentRoute(), QStringLiteral("/splash"));
    ASSERT_TRUE(pageController());
    EXPECT_STREQ(pageController()->metaObject()->className(), "SplashController");
}

TEST_F(Navigation, EveryRouteOpensItsPageWithItsControllerWithoutWarnings)
{
    // A fixed count, so a route added to or dropped from the table shows up here.
    ASSERT_EQ(AppPages::routes().size(), 39u);
    for (const AppRoute &route : AppPages::routes()) {
        SCOPED_TRACE(route.name);
        // Replacing everything, rather than pushing, keeps one page on the stack instead of piling
        // up 39.
        ASSERT_TRUE(navigator.replaceAll(QString::fromLatin1(route.name)));
        EXPECT_EQ(navigator.currentRoute(), QLatin1String(route.name));
        QQuickItem *page = navigator.currentPage();
        ASSERT_TRUE(page);
        ASSERT_TRUE(pageController());
        EXPECT_EQ(QByteArray(pageController()->metaObject()->className()), route.controllerType());
    }
    // Lets deferred work of the last pages run, so that its warnings arrive before the list is
    // checked.
    QTest::qWait(20);
    EXPECT_EQ(qmlWarnings, std::vector<std::string>{});
}

TEST_F(Navigation, RouteNamesAreTheKebabCaseOfTheirPages)
{
    // Matches a capital only after a small letter, so the first one gets no dash. A type named
    // SignUpOtpView would lose "View", become "Sign-Up-Otp" and end as "/sign-up-otp".
    static const QRegularExpression wordStart(QStringLiteral("(?<=[a-z])([A-Z])"));
    for (const AppRoute &route : AppPages::routes()) {
        QString feature = route.pageType();
        feature.chop(4); // "View"
        EXPECT_EQ(QLatin1String(route.name),
                  QLatin1Char('/') +
                      QString(feature).replace(wordStart, QStringLiteral("-\\1")).toLower());
    }
}

TEST_F(Navigation, UnknownRouteOpensTheSplashPage)
{
    ASSERT_TRUE(navigator.push(QStringLiteral("/login")));
    ASSERT_TRUE(navigator.push(QStringLiteral("/no-such-page")));
    EXPECT_EQ(navigator.currentRoute(), QStringLiteral("/splash"));
    // Splash, login, splash: an unknown name is pushed as one more page, not refused.
    EXPECT_EQ(navigator.depth(), 3);
}

TEST_F(Navigation, PushReplaceReplaceAllAndBackCarryTheirArguments)
{
    ASSERT_TRUE(navigator.push(QStringLiteral("/print"), {{QStringLiteral("selectedId"), "b1"}}));
    EXPECT_EQ(navigator.depth(), 2);
    EXPECT_EQ(navigator.currentPage()->property("pageArguments").toMap().value("selectedId"),
              QVariant("b1"));

    // Only the top page is swapped: the depth stays 2, and going back leads to the splash page,
    // not to the print page.
    ASSERT_TRUE(navigator.replace(QStringLiteral("/walkthrough"), {{QStringLiteral("step"), 2}}));
    EXPECT_EQ(navigator.depth(), 2);
    EXPECT_EQ(navigator.currentRoute(), QStringLiteral("/walkthrough"));
    EXPECT_EQ(navigator.currentPage()->property("pageArguments").toMap().value("step"),
              QVariant(2));

    EXPECT_TRUE(navigator.back());
    EXPECT_EQ(navigator.currentRoute(), QStringLiteral("/splash"));
    EXPECT_FALSE(navigator.back()); // the last page stays

    ASSERT_TRUE(navigator.push(QStringLiteral("/login")));
    // Splash and login both go, so the depth falls from 2 to 1.
    ASSERT_TRUE(navigator.replaceAll(QStringLiteral("/dashboard")));
    EXPECT_EQ(navigator.depth(), 1);
}

TEST_F(Navigation, PageOnTopGetsAFreshControllerAtEachOpening)
{
    ASSERT_TRUE(navigator.push(QStringLiteral("/print")));
    // A QPointer turns null when its object is destroyed, which shows below that the controller
    // went with its page. The wait there allows for deferred deletion.
    QPointer<QObject> first = pageController();
    ASSERT_TRUE(first);
    ASSERT_TRUE(navigator.back());
    EXPECT_TRUE(QTest::qWaitFor([&] { return first.isNull(); }, 1000)); // died with its page

    ASSERT_TRUE(navigator.push(QStringLiteral("/print")));
    ASSERT_TRUE(pageController());
    EXPECT_NE(pageController(), first.data());
    EXPECT_STREQ(pageController()->metaObject()->className(), "PrintController");
}

TEST_F(Navigation, LongLivedControllersSurviveTheirPages)
{
    DashboardController *dashboard = registry.find<DashboardController>();
    ASSERT_TRUE(navigator.replaceAll(QStringLiteral("/dashboard")));
    EXPECT_EQ(pageController(), dashboard);
    ASSERT_TRUE(navigator.replaceAll(QStringLiteral("/splash")));
    // Time for deferred deletions to run, which would take the controller if the closed page owned
    // it.
    QTest::qWait(20);
    EXPECT_EQ(registry.find<DashboardController>(), dashboard);
    EXPECT_EQ(dashboard->parent(), &registry);
}

TEST_F(Navigation, ConfirmedSignOutTellsTheServerAndReturnsToASignedOutSplashPage)
{
    server.answer("entry/logOut", ScriptedAnswer::json(R"({"message":"Bye"})"));
    // The hooks are set globally but built from this test's registry and navigator, so they are
    // removed again before the fixture goes.
    setSessionHooks(shellWiring::sessionHooksFor(registry, navigator));
    setMyStorage(QStringLiteral("token"), QStringLiteral("a.b.c"));
    // Leaves traces of the old session, here a failed button state and below two open pages, so
    // that the reset to "idle" and depth 1 can be told from a fresh start.
    registry.globalController()->setButtonState(QStringLiteral("fail"));
    ASSERT_TRUE(navigator.replaceAll(QStringLiteral("/dashboard")));
    ASSERT_TRUE(navigator.push(QStringLiteral("/print")));
    QPointer<QObject> printController = pageController();
    // Drops the requests made so far, so the single request counted below is the sign-out.
    server.clearRequests();

    ConfirmationService *confirmations = ConfirmationService::instance();
    // The test plays the host that shows confirmations: it attaches, waits for the current one,
    // answers it and detaches.
    confirmations->attachHost();
    // The task is kept and not waited for yet: it needs the answer given below, so waiting here
    // would only run into the time limit.
    auto signOut = serverLogoutAction();
    ASSERT_TRUE(QTest::qWaitFor([&] { return confirmations->current() != nullptr; }, 1000));
    EXPECT_EQ(confirmations->current()->action(), QStringLiteral("Logout"));
    EXPECT_TRUE(confirmations->current()->subText().isEmpty());
    confirmations->current()->answer(true);
    ASSERT_TRUE(waitForTask(std::move(signOut)));
    confirmations->detachHost();
    setSessionHooks(nullptr);

    ASSERT_EQ(server.requestCount(), 1u);
    EXPECT_EQ(server.lastRequest().command, "entry/logOut");
    EXPECT_EQ(server.lastRequest().body, R"({"skipMiddleWare":true})");
    EXPECT_FALSE(isLoggedIn());
    EXPECT_EQ(navigator.depth(), 1);
    EXPECT_EQ(navigator.currentRoute(), QStringLiteral("/splash"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return printController.isNull(); }, 1000));
    EXPECT_EQ(registry.globalController()->buttonState(), QStringLiteral("idle"));
    EXPECT_EQ(registry.find<DashboardController>()->menu()->topSelectedIndex(), 0);
    EXPECT_FALSE(registry.globalController()->currentStaff());
}

TEST_F(Navigation, CancelledSignOutStaysSignedIn)
{
    setSessionHooks(shellWiring::sessionHooksFor(registry, navigator));
    setMyStorage(QStringLiteral("token"), QStringLiteral("a.b.c"));
    ASSERT_TRUE(navigator.replaceAll(QStringLiteral("/dashboard")));
    server.clearRequests();

    ConfirmationService *confirmations = ConfirmationService::instance();
    confirmations->attachHost();
    auto signOut = serverLogoutAction();
    ASSERT_TRUE(QTest::qWaitFor([&] { return confirmations->current() != nullptr; }, 1000));
    confirmations->current()->answer(false);
    ASSERT_TRUE(waitForTask(std::move(signOut)));
    confirmations->detachHost();
    setSessionHooks(nullptr);

    // Cancelling must end the sign-out before the server is told, so even a request that failed
    // would break this count.
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_TRUE(isLoggedIn());
    EXPECT_EQ(navigator.currentRoute(), QStringLiteral("/dashboard"));
}

} // namespace
