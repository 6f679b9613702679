// The app against the real demo server, driven as a user would: start-up, the demo sign-in,
// the dashboard with the start-up loading done, and the sign-out.
#include "app/appShell.h"
#include "app/dynamicFiles/globalController.h"
#include "app/lockedFiles/api/basicApiProvider.h"
#include "app/lockedFiles/storage/decodeToken.h"
#include "app/lockedFiles/storage/logoutActions.h"
#include "app/lockedFiles/storage/myStorage.h"
#include "app/lockedFiles/widgets/confirmationService.h"
#include "app/modules/login/controllers/loginController.h"
#include "app/modules/splash/controllers/splashController.h"
#include "app/modules/walkthrough/controllers/walkthroughController.h"
#include "demoServerProcess.h"
#include "support/sessionDoubles.h"
#include "support/taskWait.h"

#include <QCoro/QCoroQml>
#include <QDateTime>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest/QTest>
#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

Q_IMPORT_QML_PLUGIN(KovantaPlugin)

using namespace std::chrono_literals;
using nlohmann::ordered_json;

namespace {

const QString apiPrefix = QStringLiteral("/kovanta/_api/");

ordered_json demoSeed()
{
    std::ifstream file(KOVANTA_DEMO_SEED);
    return ordered_json::parse(file);
}

// The live records of a seeded collection (optionally of one "valueType"), by one text key.
std::vector<std::string> seededNames(const ordered_json &seed, const char *model,
                                     const char *nameKey, const char *valueType = nullptr)
{
    std::vector<std::string> names;
    for (const ordered_json &doc : seed["collections"][model]) {
        if (doc.value("status", 0) != 1)
            continue;
        if (valueType && doc.value("valueType", "") != valueType)
            continue;
        names.push_back(doc[nameKey].get<std::string>());
    }
    std::sort(names.begin(), names.end());
    return names;
}

template <class Records, class Member>
std::vector<std::string> namesOf(const Records &records, Member member)
{
    std::vector<std::string> names;
    for (const auto &record : records)
        names.push_back(record.*member);
    return names;
}

// An object of the window by its QML type name (ConfirmationDialog_QMLTYPE_12 and so on).
QObject *findByQmlType(QObject *root, const char *typeName)
{
    for (QObject *child : root->findChildren<QObject *>()) {
        if (QByteArray(child->metaObject()->className()).startsWith(typeName))
            return child;
    }
    return nullptr;
}

// The visible items under item named name, in visual order.
void collectVisibleNamed(QQuickItem *item, const QString &name, QList<QQuickItem *> &found)
{
    for (QQuickItem *child : item->childItems()) {
        if (!child->isVisible())
            continue;
        if (child->objectName() == name)
            found.append(child);
        collectVisibleNamed(child, name, found);
    }
}

// What the home page's figure cards show, "title: value" each, as a user reads them.
std::vector<std::string> shownHomeCards(QObject *window)
{
    std::vector<std::string> texts;
    auto *quickWindow = qobject_cast<QQuickWindow *>(window);
    if (!quickWindow)
        return texts;
    QList<QQuickItem *> cards;
    collectVisibleNamed(quickWindow->contentItem(), QStringLiteral("analyticInfoCard"), cards);
    for (QQuickItem *card : cards) {
        QList<QQuickItem *> title, value;
        collectVisibleNamed(card, QStringLiteral("analyticTitle"), title);
        collectVisibleNamed(card, QStringLiteral("analyticValue"), value);
        if (title.size() == 1 && value.size() == 1)
            texts.push_back((title[0]->property("text").toString() + QStringLiteral(": ") +
                             value[0]->property("text").toString())
                                .toStdString());
    }
    return texts;
}

// The labels of the home page's "Collections" chart, when it is drawn.
QStringList shownChartLabels(QObject *window)
{
    auto *quickWindow = qobject_cast<QQuickWindow *>(window);
    QList<QQuickItem *> charts;
    if (quickWindow)
        collectVisibleNamed(quickWindow->contentItem(), QStringLiteral("collectionsChart"), charts);
    return charts.isEmpty() ? QStringList() : charts[0]->property("labels").toStringList();
}

// The whole app as main() builds it (store, shell, the real window offscreen), an in-memory
// secret store, and the demo server as a child process the app is pointed at.
class DemoShop : public ::testing::Test
{
protected:
    void SetUp() override
    {
        seed = demoSeed();
        ASSERT_TRUE(server.start(QStringLiteral(KOVANTA_DEVSERVER), KOVANTA_DEMO_SEED))
            << server.logLines().join('\n').toStdString();
        if (qEnvironmentVariableIsSet("KOVANTA_SERVER_URL"))
            m_previousServerUrl = qgetenv("KOVANTA_SERVER_URL");
        qputenv("KOVANTA_SERVER_URL", server.origin().toUtf8());
        BasicApiProvider::setTransferTimeout(5s);
        SplashController::setDelay(100ms);

        ASSERT_TRUE(waitForTask(setupDefaultStorage()));
        shell.reset(new AppShell(AppShell::fromStore()));
        static const bool qmlTypesRegistered = [] {
            QCoro::Qml::registerTypes();
            return true;
        }();
        Q_UNUSED(qmlTypesRegistered);
        engine.emplace();
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine->load(QUrl(QStringLiteral("qrc:/qt/qml/Kovanta/app/Main.qml")));
        ASSERT_FALSE(engine->rootObjects().isEmpty());
        window = engine->rootObjects().first();
    }

    void TearDown() override
    {
        engine.reset();
        shell.reset();
        server.stop();
        BasicApiProvider::setTransferTimeout(60s);
        SplashController::setDelay(3s);
        if (m_previousServerUrl)
            qputenv("KOVANTA_SERVER_URL", *m_previousServerUrl);
        else
            qunsetenv("KOVANTA_SERVER_URL");
    }

    Navigator &navigator() { return shell->navigator(); }
    GlobalController *global() { return shell->registry().globalController(); }
    QString currentRoute() { return navigator().currentRoute(); }
    bool reaches(const QString &route, int ms = 3000)
    {
        return QTest::qWaitFor([&] { return currentRoute() == route; }, ms);
    }
    template <class T> T *pageController()
    {
        QQuickItem *page = navigator().currentPage();
        return page ? qobject_cast<T *>(page->property("controller").value<QObject *>()) : nullptr;
    }
    // The server answered the command with this status.
    bool answered(const char *command, int status = 200)
    {
        return server.waitForLogLine(
            QStringLiteral("POST %1%2 %3").arg(apiPrefix, QLatin1String(command)).arg(status));
    }
    std::vector<std::string> problemBanners() const
    {
        std::vector<std::string> lines;
        for (const Banner &banner : banners.shown()) {
            if (banner.kind == "error" || banner.kind == "retry" || banner.kind == "warning")
                lines.push_back(banner.kind + ": " + banner.text);
        }
        return lines;
    }

    BannerRecorder banners;
    TemporaryLocalStore store;
    DemoServerProcess server;
    ordered_json seed;
    std::unique_ptr<AppShell> shell;
    std::optional<QQmlApplicationEngine> engine;
    QObject *window = nullptr;

private:
    std::optional<QByteArray> m_previousServerUrl;
};

TEST_F(DemoShop, DemoSignInLoadsTheShopAndSignOutLeadsBackToTheSplashPage)
{
    // Start-up: the splash page, then (no token) the introduction, then the sign-in page.
    ASSERT_TRUE(reaches(QStringLiteral("/walkthrough"))) << currentRoute().toStdString();
    ASSERT_TRUE(answered("common/getSoftwareVersion"));
    WalkthroughController *walkthrough = pageController<WalkthroughController>();
    ASSERT_TRUE(walkthrough);
    walkthrough->getStarted();
    ASSERT_EQ(currentRoute(), QStringLiteral("/login"));

    // "Let's Try Demo!" with the seeded demo account.
    LoginController *login = pageController<LoginController>();
    ASSERT_TRUE(login);
    const ordered_json &account = seed["demoAccount"];
    login->setDemoAccount(QString::fromStdString(account["contact"].get<std::string>()),
                          QString::fromStdString(account["password"].get<std::string>()));
    login->demoCredentials();
    ASSERT_TRUE(reaches(QStringLiteral("/dashboard"), 10000))
        << server.logLines().join('\n').toStdString();
    EXPECT_TRUE(answered("entry/signIn"));
    EXPECT_EQ(navigator().depth(), 1);

    // The token went to the secret store, and its claims name the demo administrator.
    const QString token = store.secrets()->value(QStringLiteral("token"));
    ASSERT_FALSE(token.isEmpty());
    EXPECT_EQ(getMyStorage(QStringLiteral("token")).toString(), token);
    const DecodedToken claims = decodeTokenText(token);
    ASSERT_TRUE(claims) << claims.errorText().toStdString();
    const ordered_json &admin = seed["collections"]["AdminStaff"][0];
    EXPECT_EQ(claims.textClaim("_id").toStdString(), admin["_id"].get<std::string>());
    EXPECT_EQ(claims.textClaim("newDbName").toStdString(), seed["newDbName"].get<std::string>());

    // The start-up loading ran again with the token, and every answer was read.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return global()->currentStaff() && global()->currentBusiness() &&
                   !global()->recordsLoading() && !global()->productTypes().empty();
        },
        10000))
        << server.logLines().join('\n').toStdString();
    EXPECT_TRUE(answered("common/getOne"));
    EXPECT_TRUE(answered("common/getMultipleAll"));
    EXPECT_EQ(global()->currentStaff()->staffName, admin["staffName"].get<std::string>());
    EXPECT_EQ(global()->currentStaff()->accessLevel.accessName, "Administrator");
    EXPECT_EQ(global()->currentBusiness()->businessName,
              seed["collections"]["BusinessInfo"][0]["businessName"].get<std::string>());
    using namespace kovanta::records;
    EXPECT_EQ(namesOf(global()->productTypes(), &ProductType::typeName),
              seededNames(seed, "ProductType", "typeName"));
    EXPECT_EQ(namesOf(global()->colors(), &SingleValue::valueName),
              seededNames(seed, "SingleValue", "valueName", "color"));
    EXPECT_EQ(namesOf(global()->brands(), &SingleValue::valueName),
              seededNames(seed, "SingleValue", "valueName", "brand"));
    EXPECT_EQ(namesOf(global()->financeCompanies(), &SingleValue::valueName),
              seededNames(seed, "SingleValue", "valueName", "finance"));
    EXPECT_EQ(namesOf(global()->paymentMethods(), &PaymentMethods::methodName),
              seededNames(seed, "PaymentMethod", "methodName"));
    EXPECT_EQ(namesOf(global()->colors(), &SingleValue::valueName),
              (std::vector<std::string>{"Black", "Ocean Blue", "Silver"}));
    // The dashboard opens on the home page: the demo shop's figures, as the demo server
    // computes them from its records (one temporary unit in stock, two units sold today for
    // 1499 and 14999, three unpaid bills: two sales and a hold), and the business record's
    // SMS balance.
    const auto smsLimit = seed["collections"]["BusinessInfo"][0]["smsLimit"].get<int>();
    const std::vector<std::string> demoCards{"Today's Collection: \u20B916,498.00",
                                             "Temp Purchase: 1", "Half Saved: 3",
                                             "SMS Balance: " + std::to_string(smsLimit)};
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownHomeCards(window) == demoCards; }, 10000))
        << ::testing::PrintToString(shownHomeCards(window)) << "\n"
        << server.logLines().join('\n').toStdString();
    EXPECT_TRUE(answered("custom/dashboardData"));
    // The chart's bars: the seven days up to today (the server's days, which are UTC).
    QStringList lastWeek;
    const QDate today = QDateTime::currentDateTimeUtc().date();
    for (int back = 6; back >= 0; --back)
        lastWeek.append(QLocale::c().toString(today.addDays(-back), QStringLiteral("dd-MMM")));
    EXPECT_EQ(shownChartLabels(window).join(' ').toStdString(), lastWeek.join(' ').toStdString());

    // The demo server has this build's version: no update page.
    EXPECT_FALSE(global()->isForcedUpdatePending());
    EXPECT_EQ(currentRoute(), QStringLiteral("/dashboard"));
    EXPECT_EQ(problemBanners(), std::vector<std::string>{});

    // Sign-out, confirmed with the window's dialog.
    SplashController::setDelay(1s); // long enough to see the splash page
    QCoro::Task<> logout = serverLogoutAction();
    ASSERT_TRUE(QTest::qWaitFor([] { return ConfirmationService::instance()->current(); }, 2000));
    EXPECT_EQ(ConfirmationService::instance()->current()->action(), QStringLiteral("Logout"));
    QObject *dialog = findByQmlType(window, "ConfirmationDialog");
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->property("opened").toBool(); }, 2000));
    ASSERT_TRUE(QMetaObject::invokeMethod(dialog, "accept"));
    ASSERT_TRUE(waitForTask(std::move(logout), 10s));

    EXPECT_TRUE(answered("entry/logOut"));
    EXPECT_FALSE(store.secrets()->contains(QStringLiteral("token")));
    EXPECT_FALSE(isLoggedIn());
    EXPECT_EQ(currentRoute(), QStringLiteral("/splash"));
    EXPECT_EQ(navigator().depth(), 1);
    EXPECT_FALSE(global()->currentStaff());
    EXPECT_FALSE(global()->currentBusiness());
    EXPECT_TRUE(global()->productTypes().empty());
    // With no token the splash page leads to the introduction again.
    EXPECT_TRUE(reaches(QStringLiteral("/walkthrough")));
    // Staff member and business record, and not one refused or failed command on the way.
    const QStringList log = server.logLines();
    EXPECT_EQ(log.count(QStringLiteral("POST %1common/getOne 200").arg(apiPrefix)), 2)
        << log.join('\n').toStdString();
    for (const QString &line : log)
        EXPECT_TRUE(line.endsWith(QLatin1String(" 200"))) << line.toStdString();
    EXPECT_EQ(problemBanners(), std::vector<std::string>{});
}

} // namespace
