/*
 * Builds the entry pages' surroundings in two stages and undoes the process-wide settings
 * afterwards. The constructor fills the registry and wires the navigator; SetUp then prepares
 * storage and timings and creates the page stack, which needs those controllers. The remaining
 * functions let tests read the open page, the banners and the recorded requests, or wait out the
 * shared button's failure state.
 */
#include "entryFixture.h"

#include "app/dynamicFiles/shellWiring.h"
#include "app/modules/appUpdate/controllers/appUpdateController.h"
#include "app/modules/dashboard/controllers/dashboardController.h"
#include "app/modules/forgetForm/controllers/forgetFormController.h"
#include "app/modules/forgetInit/controllers/forgetInitController.h"
#include "app/modules/forgetOtp/controllers/forgetOtpController.h"
#include "app/modules/login/controllers/loginController.h"
#include "app/modules/signUpForm/controllers/signUpFormController.h"
#include "app/modules/signUpInit/controllers/signUpInitController.h"
#include "app/modules/signUpOtp/controllers/signUpOtpController.h"
#include "app/modules/splash/controllers/splashController.h"
#include "app/modules/walkthrough/controllers/walkthroughController.h"
#include "unit/frame/fakeConnectivityMonitor.h"

#include <QQmlComponent>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(KovantaPlugin)

EntryTest::EntryTest()
{
    global = new GlobalController(std::make_unique<FakeConnectivityMonitor>());
    registry.put(global);
    auto *dashboard = new DashboardController;
    registry.put(dashboard);
    // Wires the same start-up connections as the shell, so a test can see a forced update or a
    // sign-in take its effect on the navigator.
    shellWiring::connectStartUp(*global, dashboard, navigator);
    registry.lazyPut<SplashController>();
    registry.lazyPut<WalkthroughController>();
    registry.lazyPut<AppUpdateController>();
    registry.lazyPut<LoginController>();
    registry.lazyPut<SignUpInitController>();
    registry.lazyPut<SignUpOtpController>();
    registry.lazyPut<SignUpFormController>();
    registry.lazyPut<ForgetInitController>();
    registry.lazyPut<ForgetOtpController>();
    registry.lazyPut<ForgetFormController>();
    // Connected in the constructor, before SetUp creates the page stack, so that the stack's own
    // opening of the splash page is recorded too. An entry reads like "operation /login".
    QObject::connect(&navigator, &Navigator::navigated, &navigator,
                     [this](const QString &operation, const QString &route) {
                         m_navigations.push_back(
                             (operation + QLatin1Char(' ') + route).toStdString());
                     });
}

void EntryTest::SetUp()
{
    ASSERT_TRUE(waitForTask(setupDefaultStorage()));
    // One second instead of the usual 60 keeps an unanswered request from holding up a test.
    BasicApiProvider::setTransferTimeout(1000ms);
    SplashController::setDelay(std::chrono::hours(1)); // a test moves on by itself
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Kovanta\n"
                      "Item { width: 800; height: 600\n"
                      "  AppStack { anchors.fill: parent } }",
                      QUrl());
    // A QML error makes create() return null, and the assertion then prints the component's error
    // text.
    root.reset(qobject_cast<QQuickItem *>(component.create()));
    ASSERT_TRUE(root) << component.errorString().toStdString();
}

void EntryTest::TearDown()
{
    // A sign-in started the start-up loading: let it finish against this test's server.
    if (isLoggedIn())
        QTest::qWait(300);
    root.reset();
    // These settings are static and outlive the fixture, so the next test would inherit them. The
    // token patience is restored too, although SetUp leaves it alone, because a test may change
    // it.
    BasicApiProvider::setTransferTimeout(60s);
    SplashController::setDelay(3s);
    SplashController::setTokenPatience(5s);
}

QVariantMap EntryTest::pageArguments() const
{
    QQuickItem *page = navigator.currentPage();
    return page ? page->property("pageArguments").toMap() : QVariantMap();
}

std::vector<std::string> EntryTest::bannerLines() const
{
    return banners.lines();
}

// The button must still show "fail" after 1700 ms and be "idle" within 1000 ms more, so the change
// has to come roughly 1.7 to 2.7 s after the call. Call it while the button already shows "fail";
// otherwise it returns false at once.
bool EntryTest::failsThenReturnsToIdle()
{
    if (buttonState() != QLatin1String("fail"))
        return false;
    QTest::qWait(1700);
    if (buttonState() != QLatin1String("fail"))
        return false;
    return QTest::qWaitFor([&] { return buttonState() == QLatin1String("idle"); }, 1000);
}

std::vector<std::string> EntryTest::commandsSent() const
{
    return server.commands();
}

void expectSentWithoutToken(const RecordedRequest &request, const std::string &command)
{
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, "/kovanta/_api/" + command);
    EXPECT_FALSE(request.hasHeader("authorization"));
    // A substring search, so a charset after the media type does no harm.
    EXPECT_NE(request.header("content-type").find("application/json"), std::string::npos);
}
