// The token store when the operating system's secret service is slow, missing, or refuses
// the write: a sign-out always erases the kept entry, a slow read is never taken as "no
// token", and a sign-in that cannot be kept says so once.
#include "app/lockedFiles/storage/logoutActions.h"
#include "app/lockedFiles/storage/memorySecretStore.h"
#include "app/lockedFiles/storage/myStorage.h"
#include "support/sessionDoubles.h"
#include "support/taskWait.h"

#include <QCoro/QCoroTimer>
#include <QTimer>
#include <QtTest/QTest>
#include <deque>
#include <gtest/gtest.h>

namespace {
const QString tokenKey = QStringLiteral("token");
const QString keptToken = QStringLiteral("eyJhbGciOiJIUzI1NiJ9.eyJfaWQiOiJvbGQifQ.c2ln");
const std::string notKept = "warning: Sign-in will not be kept after closing: no secret store";

// A secret service that plays a script: each read answers the next outcome (the last one
// repeats); the value itself lives in memory, as a real service keeps it across runs.
class ScriptedSecretStore : public SecretStore
{
public:
    explicit ScriptedSecretStore(std::deque<Outcome> reads)
        : m_reads(std::move(reads))
    {}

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
        co_return co_await kept.erase(key);
    }

    MemorySecretStore kept;
    bool acceptsWrites = true;
    int readCount = 0;
    int eraseCount = 0;

private:
    std::deque<Outcome> m_reads;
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
