// The token store when the operating system's secret service is slow, missing, or refuses
// the write or the erase: a sign-out always erases the kept entry (at the next start when
// it cannot now), a slow read is never taken as "no token", and a sign-in that cannot be
// kept says so once.
#include "app/lockedFiles/api/basicApiProvider.h"
#include "app/lockedFiles/storage/logoutActions.h"
#include "app/lockedFiles/storage/memorySecretStore.h"
#include "app/lockedFiles/storage/myStorage.h"
#include "support/sessionDoubles.h"
#include "support/taskWait.h"
#include "support/testServer.h"

#include <QCoro/QCoroTimer>
#include <QTimer>
#include <QtTest/QTest>
#include <deque>
#include <gtest/gtest.h>

namespace {
const QString tokenKey = QStringLiteral("token");
const QString keptToken = QStringLiteral("eyJhbGciOiJIUzI1NiJ9.eyJfaWQiOiJvbGQifQ.c2ln");
const std::string notKept = "warning: Sign-in will not be kept after closing: no secret store";

// How the service takes an erase: done, refused (a locked keyring), or never answered.
enum class EraseAnswer { Done, Fails, Stalls };

// A secret service that plays a script: each read answers the next outcome (the last one
// repeats); the value itself lives in memory, as a real service keeps it across runs.
class ScriptedSecretStore : public SecretStore
{
public:
    explicit ScriptedSecretStore(std::deque<Outcome> reads)
        : m_reads(std::move(reads))
    {
        m_never.setSingleShot(true);
        m_never.start(std::chrono::hours(24));
    }

    QCoro::Task<ReadResult> read(QString key) override
    {
        ++readCount;
        QTimer answerTime; // every answer takes a moment, as a real service's does
        answerTime.setSingleShot(true);
        answerTime.start(30);
        co_await &answerTime;
        const Outcome outcome = m_reads.size() > 1 ? m_reads.front() : m_reads.back();
        if (m_reads.size() > 1)
            m_reads.pop_front();
        if (outcome != Outcome::Found)
            co_return ReadResult{outcome, {}};
        co_return co_await kept.read(key);
    }
    QCoro::Task<bool> write(QString key, QString value) override
    {
        if (!acceptsWrites)
            co_return false;
        co_return co_await kept.write(key, value);
    }
    QCoro::Task<bool> erase(QString key) override
    {
        ++eraseCount;
        if (erases == EraseAnswer::Stalls)
            co_await &m_never;
        if (erases != EraseAnswer::Done)
            co_return false;
        co_return co_await kept.erase(key);
    }

    MemorySecretStore kept;
    bool acceptsWrites = true;
    EraseAnswer erases = EraseAnswer::Done;
    int readCount = 0;
    int eraseCount = 0;

private:
    std::deque<Outcome> m_reads;
    QTimer m_never;
};

using Outcome = SecretStore::Outcome;

std::shared_ptr<ScriptedSecretStore> serviceHolding(std::deque<Outcome> reads)
{
    auto service = std::make_shared<ScriptedSecretStore>(std::move(reads));
    waitForTask(service->kept.write(tokenKey, keptToken));
    return service;
}

TEST(SecretStoreFaults, SlowFirstReadIsAskedAgainAndFindsTheToken)
{
    auto service = serviceHolding({Outcome::Slow, Outcome::Slow, Outcome::Found});
    TemporaryLocalStore store(service);

    ASSERT_TRUE(waitForTask(setupDefaultStorage()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return isLoggedIn(); }, 3000));

    EXPECT_EQ(getMyStorage(tokenKey).toString(), keptToken);
    EXPECT_EQ(service->readCount, 3);
    EXPECT_FALSE(store.store().isRetryingRead());
}

TEST(SecretStoreFaults, SignOutDuringASlowReadErasesTheKeptEntry)
{
    auto service = serviceHolding({Outcome::Slow, Outcome::Slow, Outcome::Found});
    TemporaryLocalStore store(service);
    ASSERT_TRUE(waitForTask(setupDefaultStorage()));
    ASSERT_TRUE(store.store().isRetryingRead());

    ASSERT_TRUE(waitForTask(localLogoutAction()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !store.store().isRetryingRead(); }, 2000));

    EXPECT_FALSE(isLoggedIn());
    EXPECT_FALSE(service->kept.contains(tokenKey));
    store.reopen(); // the next start finds no one signed in
    ASSERT_TRUE(waitForTask(setupDefaultStorage()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !store.store().isRetryingRead(); }, 2000));
    EXPECT_FALSE(isLoggedIn());
}

TEST(SecretStoreFaults, SignOutAfterAnUnreachableReadStillErasesTheKeptEntry)
{
    auto service = serviceHolding({Outcome::Unreachable, Outcome::Found});
    TemporaryLocalStore store(service);
    ASSERT_TRUE(waitForTask(setupDefaultStorage()));
    setMyStorage(tokenKey, QStringLiteral("a.b.c")); // this run's sign-in, in memory

    ASSERT_TRUE(waitForTask(localLogoutAction()));

    EXPECT_FALSE(service->kept.contains(tokenKey));
    EXPECT_GE(service->eraseCount, 1);
}

// The authorization header of a request sent with the token after this start.
std::string sentAuthorization(TestServer &server)
{
    server.clearRequests();
    const auto result = waitForTask(
        BasicApiProvider::jsonApi(QStringLiteral("common/getAll"), QStringLiteral("POST"),
                                  nlohmann::ordered_json::object(), /*useToken=*/true));
    if (!result || server.requestCount() != 1)
        return "<no request>";
    return server.lastRequest().header("authorization");
}

class SignOutEraseNotDone : public ::testing::TestWithParam<EraseAnswer>
{};

TEST_P(SignOutEraseNotDone, NoTokenIsSentUntilALaterStartErasesIt)
{
    TestServer server;
    server.answer("common/getAll", ScriptedAnswer::json(R"({"data":[]})"));
    auto service = serviceHolding({Outcome::Found});
    TemporaryLocalStore store(service);
    ASSERT_TRUE(waitForTask(setupDefaultStorage()));
    ASSERT_EQ(sentAuthorization(server), "Bearer " + keptToken.toStdString());

    service->erases = GetParam();
    ASSERT_TRUE(waitForTask(localLogoutAction()));
    ASSERT_TRUE(service->kept.contains(tokenKey)); // the keyring still holds it
    EXPECT_TRUE(store.store().isErasePending());

    // The next start, with the keyring still refusing: the old token is neither read nor sent.
    store.reopen();
    EXPECT_TRUE(store.store().isErasePending());
    ASSERT_TRUE(waitForTask(setupDefaultStorage()));
    EXPECT_FALSE(isLoggedIn());
    EXPECT_EQ(sentAuthorization(server), "Bearer"); // no token after it
    EXPECT_EQ(service->readCount, 1);               // only the first start's read
    EXPECT_TRUE(store.store().isErasePending());

    // The keyring answers again: the start after erases the token and drops the mark.
    service->erases = EraseAnswer::Done;
    store.reopen();
    ASSERT_TRUE(waitForTask(setupDefaultStorage()));
    EXPECT_FALSE(service->kept.contains(tokenKey));
    EXPECT_FALSE(store.store().isErasePending());
    EXPECT_EQ(sentAuthorization(server), "Bearer"); // no token after it

    // Once the mark is gone, a new sign-in is kept across a restart again.
    setMyStorage(tokenKey, QStringLiteral("a.b.c"));
    store.reopen();
    EXPECT_FALSE(store.store().isErasePending());
    ASSERT_TRUE(waitForTask(setupDefaultStorage()));
    EXPECT_EQ(sentAuthorization(server), "Bearer a.b.c");
}

INSTANTIATE_TEST_SUITE_P(Answers, SignOutEraseNotDone,
                         ::testing::Values(EraseAnswer::Fails, EraseAnswer::Stalls),
                         [](const auto &info) {
                             return std::string(info.param == EraseAnswer::Fails ? "Fails"
                                                                                 : "Stalls");
                         });

// A sign-in while an erase is pending replaces the kept token: the mark goes with it.
TEST(SecretStoreFaults, ASignInWhileAnEraseIsPendingIsKept)
{
    auto service = serviceHolding({Outcome::Found});
    service->erases = EraseAnswer::Fails;
    TemporaryLocalStore store(service);
    ASSERT_TRUE(waitForTask(setupDefaultStorage()));
    ASSERT_TRUE(waitForTask(localLogoutAction()));
    ASSERT_TRUE(store.store().isErasePending());

    setMyStorage(tokenKey, QStringLiteral("a.b.c"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !store.store().isErasePending(); }, 2000));
    store.reopen();
    ASSERT_TRUE(waitForTask(setupDefaultStorage()));
    EXPECT_EQ(getMyStorage(tokenKey).toString(), QStringLiteral("a.b.c"));
}

struct NotKeptRow
{
    const char *name;
    Outcome firstRead;
    bool acceptsWrites;
    std::vector<std::string> banners;
};

class SignInNotKept : public ::testing::TestWithParam<NotKeptRow>
{};

TEST_P(SignInNotKept, SaysSoOnceAndKeepsTheSignInForTheRun)
{
    const NotKeptRow &row = GetParam();
    BannerRecorder banners;
    auto service = std::make_shared<ScriptedSecretStore>(std::deque<Outcome>{row.firstRead});
    service->acceptsWrites = row.acceptsWrites;
    TemporaryLocalStore store(service);
    ASSERT_TRUE(waitForTask(setupDefaultStorage()));

    setMyStorage(tokenKey, QStringLiteral("a.b.c"));
    QTest::qWait(20);
    setMyStorage(tokenKey, QStringLiteral("d.e.f")); // a second sign-in in the same run
    QTest::qWait(20);

    EXPECT_EQ(banners.lines(), row.banners);
    EXPECT_EQ(getMyStorage(tokenKey).toString(), QStringLiteral("d.e.f"));
    EXPECT_TRUE(isLoggedIn());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SignInNotKept,
    ::testing::Values(NotKeptRow{"NoService", Outcome::Unreachable, true, {notKept}},
                      NotKeptRow{"WriteRefused", Outcome::NotFound, false, {notKept}},
                      NotKeptRow{"Kept", Outcome::NotFound, true, {}}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
