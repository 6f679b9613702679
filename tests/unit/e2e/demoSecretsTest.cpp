// A whole demo session against the real demo server (sign-in, the start-up loading,
// sign-out) leaves no token, password or secret behind: not in the settings file, not in
// the log (every category on), not in the cache folder, not in the secret store.
#include "app/dynamicFiles/globalController.h"
#include "app/dynamicFiles/mainBinding.h"
#include "app/lockedFiles/api/basicApiProvider.h"
#include "app/lockedFiles/connectivity/connectivityMonitor.h"
#include "app/lockedFiles/storage/logoutActions.h"
#include "app/lockedFiles/storage/myStorage.h"
#include "app/modules/login/controllers/loginController.h"
#include "demoServerProcess.h"
#include "support/sessionDoubles.h"
#include "support/taskWait.h"

#include <QDirIterator>
#include <QFile>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace std::chrono_literals;

namespace {
// A Qt message handler is a plain function and cannot capture a local, so it reaches the test's
// list through this pointer. While it is null, messages are dropped.
QStringList *capturedLog = nullptr;

void capture(QtMsgType, const QMessageLogContext &, const QString &message)
{
    if (capturedLog != nullptr)
        capturedLog->append(message);
}

// Reports no connection kind and accepts no subscription, so the session does not depend on the
// network state of the machine running the test.
class StillConnectivity : public ConnectivityMonitor
{
public:
    bool subscribe() override { return false; }
    void unsubscribe() override {}
    std::optional<ConnectionKind> current() const override { return std::nullopt; }
};

// Joins the contents of all readable files, hidden ones and subfolders included, so that one
// search covers the whole folder. A file that cannot be opened is skipped.
QByteArray everyFileUnder(const QString &folder)
{
    QByteArray all;
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly))
            all += file.readAll();
    }
    return all;
}

TEST(DemoSecrets, SignInAndSignOutLeaveNoSecretBehind)
{
    // The server is started with this same seed, so the credentials read here are those of an
    // account it knows.
    std::ifstream seedFile(KOVANTA_DEMO_SEED);
    const auto seed = nlohmann::ordered_json::parse(seedFile);
    const QString contact =
        QString::fromStdString(seed["demoAccount"]["contact"].get<std::string>());
    const QString password =
        QString::fromStdString(seed["demoAccount"]["password"].get<std::string>());

    QTemporaryDir cache;
    const QByteArray previousCache = qgetenv("XDG_CACHE_HOME");
    // Set before the session begins, so what the app caches lands in an empty folder of its own
    // that can be searched afterwards.
    qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
    DemoServerProcess server;
    ASSERT_TRUE(server.start(QStringLiteral(KOVANTA_DEVSERVER), KOVANTA_DEMO_SEED));
    const QByteArray previousUrl = qgetenv("KOVANTA_SERVER_URL");
    // The origin holds the port, which is known only once the server has started.
    qputenv("KOVANTA_SERVER_URL", server.origin().toUtf8());
    BasicApiProvider::setTransferTimeout(5s);

    QStringList log;
    capturedLog = &log;
    const QtMessageHandler previousHandler = qInstallMessageHandler(capture);
    QLoggingCategory::setFilterRules(QStringLiteral("kovanta.*=true"));

    // Declared outside the block because the searches at the end need it after the session's
    // objects are gone.
    QString token;
    {
        // The block ends these objects while the log is still captured, so messages from their
        // destruction are searched too.
        BannerRecorder banners;
        TemporaryLocalStore store;
        InstalledFakeHooks hooks;
        MainBinding registry;
        auto *global = new GlobalController(std::make_unique<StillConnectivity>());
        registry.put(global);
        ASSERT_TRUE(waitForTask(setupDefaultStorage()));

        LoginController login;
        login.setDemoAccount(contact, password);
        login.demoCredentials(); // "Let's Try Demo!": fills the form and signs in
        ASSERT_TRUE(QTest::qWaitFor([] { return isLoggedIn(); }, 10000))
            << server.logLines().join('\n').toStdString();
        // Has to be read before the logout, which removes it from the store.
        token = getMyStorage(QStringLiteral("token")).toString();
        // Waiting for the business and its records brings the traffic of the start-up loading into
        // the captured log.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return global->currentBusiness() && !global->recordsLoading(); }, 10000))
            << server.logLines().join('\n').toStdString();

        ASSERT_TRUE(waitForTask(serverLogoutAction(), 10s));
        // The server's own log proves that the logout reached it and was accepted, beyond the
        // local state being cleared.
        EXPECT_TRUE(server.waitForLogLine(QStringLiteral("POST /kovanta/_api/entry/logOut 200")));
        EXPECT_FALSE(isLoggedIn());
        EXPECT_FALSE(store.secrets()->contains(QStringLiteral("token")));

        store.reopen(); // the settings file as written out
        QFile settings(store.settingsPath());
        ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
        const QByteArray stored = settings.readAll();
        EXPECT_FALSE(stored.contains(token.toUtf8()));
        EXPECT_FALSE(stored.contains(password.toUtf8()));
        // Catches an authorization header even if the token in it differs from the one read above.
        EXPECT_FALSE(stored.contains("Bearer"));
    }

    // Puts back process-wide settings that other tests share. The handler is replaced before the
    // pointer is cleared, and the remaining checks come after this, so a failure in them cannot
    // leave the settings changed.
    QLoggingCategory::setFilterRules(QString());
    qInstallMessageHandler(previousHandler);
    capturedLog = nullptr;
    BasicApiProvider::setTransferTimeout(60s);
    qputenv("KOVANTA_SERVER_URL", previousUrl);
    // qgetenv returns an empty array for an unset variable, so an empty value is restored by
    // unsetting it.
    if (previousCache.isEmpty())
        qunsetenv("XDG_CACHE_HOME");
    else
        qputenv("XDG_CACHE_HOME", previousCache);

    // Every string contains the empty string, so the searches below mean something only with a
    // real token.
    ASSERT_FALSE(token.isEmpty());
    EXPECT_FALSE(log.isEmpty()); // the session was logged...
    const QString all = log.join(QLatin1Char('\n'));
    EXPECT_FALSE(all.contains(token)); // ...without its secrets
    EXPECT_FALSE(all.contains(password));
    EXPECT_FALSE(all.contains(QLatin1String("Bearer")));
    const QByteArray cached = everyFileUnder(cache.path());
    EXPECT_FALSE(cached.contains(token.toUtf8()));
    EXPECT_FALSE(cached.contains(password.toUtf8()));
}
} // namespace
