// The token store when the operating system's secret service is slow, missing, or refuses
// the write or the erase: a sign-out always erases the kept entry (at the next start when
// it cannot now), a slow read is never taken as "no token", and a sign-in that cannot be
// kept says so once.
#include "app/lockedFiles/api/basicApiProvider.h"
#include "app/lockedFiles/banners/bannerService.h"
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

// How the service takes an erase: done, nothing found, timed out, gone (the service went or
// failed), or never answered.
enum class EraseAnswer { Done, NotFound, TimedOut, Gone, Stalls };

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
        ++answeredReads;
        const Outcome outcome = m_reads.size() > 1 ? m_reads.front() : m_reads.back();
        if (m_reads.size() > 1)
            m_reads.pop_front();
        if (outcome != Outcome::Found)
            co_return ReadResult{outcome, {}, readRefusal};
        co_return co_await kept.read(key);
    }
    QCoro::Task<WriteResult> write(QString key, QString value) override
    {
        if (writeRefusal)
            co_return WriteResult{false, *writeRefusal};
        co_return co_await kept.write(key, value);
    }
    QCoro::Task<EraseOutcome> erase(QString key) override
    {
        ++eraseCount;
        switch (erases) {
        case EraseAnswer::Stalls:
            co_await &m_never;
            co_return EraseOutcome::Slow;
        case EraseAnswer::TimedOut:
            co_return EraseOutcome::Slow;
        case EraseAnswer::Gone:
            co_return EraseOutcome::Unreachable;
        case EraseAnswer::Done:
        case EraseAnswer::NotFound:
            break;
        }
        if (eraseLeavesValue) // a locked keyring: the answer says nothing is left, the value stays
            co_return erases == EraseAnswer::Done ? EraseOutcome::Erased : EraseOutcome::NotFound;
        co_return co_await kept.erase(key);
    }

    MemorySecretStore kept;
    std::optional<Refusal> writeRefusal; // set: every write is refused so
    Refusal readRefusal = Refusal::Missing;
    EraseAnswer erases = EraseAnswer::Done;
    bool eraseLeavesValue = false;
    int readCount = 0;
    int answeredReads = 0;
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
    // Dropped once a read-back finds the token gone.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !store.store().isErasePending(); }, 2000));
    EXPECT_EQ(sentAuthorization(server), "Bearer"); // no token after it

    // Once the mark is gone, a new sign-in is kept across a restart again.
    setMyStorage(tokenKey, QStringLiteral("a.b.c"));
    store.reopen();
    EXPECT_FALSE(store.store().isErasePending());
    ASSERT_TRUE(waitForTask(setupDefaultStorage()));
    EXPECT_EQ(sentAuthorization(server), "Bearer a.b.c");
}

INSTANTIATE_TEST_SUITE_P(Answers, SignOutEraseNotDone,
                         ::testing::Values(EraseAnswer::Gone, EraseAnswer::Stalls),
                         [](const auto &info) {
                             return std::string(info.param == EraseAnswer::Gone ? "Fails"
                                                                                : "Stalls");
                         });

// A keyring whose collection is locked answers an erase as done or as nothing found, yet
// still holds the token once it is unlocked; an erase that times out or finds the service
// gone leaves it as well. In every case the mark stays and the next start sends no token.
struct UnconfirmedEraseRow
{
    const char *name;
    EraseAnswer answer;
    bool readsBack; // the answer is one a read-back must confirm
};

class SignOutEraseUnconfirmed : public ::testing::TestWithParam<UnconfirmedEraseRow>
{};

TEST_P(SignOutEraseUnconfirmed, KeepsTheMarkAndTheNextStartSendsNoToken)
{
    const UnconfirmedEraseRow &row = GetParam();
    TestServer server;
    server.answer("common/getAll", ScriptedAnswer::json(R"({"data":[]})"));
    auto service = serviceHolding({Outcome::Found});
    TemporaryLocalStore store(service);
    ASSERT_TRUE(waitForTask(setupDefaultStorage()));
    ASSERT_EQ(sentAuthorization(server), "Bearer " + keptToken.toStdString());

    service->erases = row.answer;
    service->eraseLeavesValue = true;
    ASSERT_TRUE(waitForTask(localLogoutAction()));
    const int readsBefore = 1 + (row.readsBack ? 1 : 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return service->answeredReads == readsBefore; }, 2000));
    EXPECT_EQ(service->eraseCount, 1);
    EXPECT_TRUE(service->kept.contains(tokenKey));
    EXPECT_TRUE(store.store().isErasePending());

    // The next start, with the keyring unlocked and still holding the token.
    store.reopen();
    ASSERT_TRUE(waitForTask(setupDefaultStorage()));
    EXPECT_FALSE(isLoggedIn());
    EXPECT_EQ(sentAuthorization(server), "Bearer"); // no token after it
    ASSERT_TRUE(QTest::qWaitFor([&] { return service->eraseCount == 2; }, 2000));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return service->answeredReads == readsBefore + (row.readsBack ? 1 : 0); }, 2000));
    EXPECT_TRUE(store.store().isErasePending());
    EXPECT_FALSE(isLoggedIn());
}

INSTANTIATE_TEST_SUITE_P(
    Answers, SignOutEraseUnconfirmed,
    ::testing::Values(UnconfirmedEraseRow{"Done", EraseAnswer::Done, true},
                      UnconfirmedEraseRow{"NotFoundWhileLocked", EraseAnswer::NotFound, true},
                      UnconfirmedEraseRow{"TimedOut", EraseAnswer::TimedOut, false},
                      UnconfirmedEraseRow{"ServiceGone", EraseAnswer::Gone, false}),
    [](const auto &info) { return std::string(info.param.name); });

// An erase that a read-back confirms drops the mark; a later sign-in is kept across a restart.
TEST(SecretStoreFaults, AnEraseTheReadBackConfirmsDropsTheMark)
{
    TestServer server;
    server.answer("common/getAll", ScriptedAnswer::json(R"({"data":[]})"));
    auto service = serviceHolding({Outcome::Found});
    TemporaryLocalStore store(service);
    ASSERT_TRUE(waitForTask(setupDefaultStorage()));

    ASSERT_TRUE(waitForTask(localLogoutAction()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !store.store().isErasePending(); }, 2000));
    EXPECT_EQ(service->answeredReads, 2); // the start's read and the read-back
    EXPECT_FALSE(service->kept.contains(tokenKey));

    setMyStorage(tokenKey, QStringLiteral("a.b.c"));
    store.reopen();
    ASSERT_TRUE(waitForTask(setupDefaultStorage()));
    EXPECT_EQ(sentAuthorization(server), "Bearer a.b.c");
}

// A sign-in while an erase is pending replaces the kept token: the mark goes with it.
TEST(SecretStoreFaults, ASignInWhileAnEraseIsPendingIsKept)
{
    auto service = serviceHolding({Outcome::Found});
    service->erases = EraseAnswer::Gone;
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
    SecretStore::Refusal readRefusal;                 // why the first read found no service
    std::optional<SecretStore::Refusal> writeRefusal; // set: the keyring refuses writes so
    std::vector<std::string> banners;
};

class SignInNotKept : public ::testing::TestWithParam<NotKeptRow>
{};

TEST_P(SignInNotKept, SaysSoOnceWithTheKeyringsCauseAndKeepsTheSignInForTheRun)
{
    const NotKeptRow &row = GetParam();
    BannerRecorder banners;
    auto service = std::make_shared<ScriptedSecretStore>(std::deque<Outcome>{row.firstRead});
    service->readRefusal = row.readRefusal;
    service->writeRefusal = row.writeRefusal;
    TemporaryLocalStore store(service);
    ASSERT_TRUE(waitForTask(setupDefaultStorage()));

    setMyStorage(tokenKey, QStringLiteral("a.b.c"));
    QTest::qWait(20);
    setMyStorage(tokenKey, QStringLiteral("d.e.f")); // a second sign-in in the same run
    QTest::qWait(20);

    EXPECT_EQ(banners.lines(), row.banners);
    EXPECT_EQ(getMyStorage(tokenKey).toString(), QStringLiteral("d.e.f"));
    EXPECT_TRUE(isLoggedIn());
    if (row.banners.empty())
        return;
    // It holds for the run: it stays past a message's second, until dismissed.
    BannerService *shown = BannerService::instance();
    ASSERT_TRUE(QTest::qWaitFor([shown] { return shown->isVisible(); }, 3000));
    QTest::qWait(1500);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ("warning: " + shown->text().toStdString(), row.banners.front());
    shown->dismiss();
    EXPECT_FALSE(shown->isVisible());
}

using Refusal = SecretStore::Refusal;
const std::string notKeptLocked =
    "warning: Sign-in will not be kept after closing: the keyring is locked";
const std::string notKeptRefused =
    "warning: Sign-in will not be kept after closing: the keyring refused it";

INSTANTIATE_TEST_SUITE_P(
    Rows, SignInNotKept,
    ::testing::Values(
        NotKeptRow{"NoService", Outcome::Unreachable, Refusal::Missing, {}, {notKept}},
        NotKeptRow{"ReadLocked", Outcome::Unreachable, Refusal::Locked, {}, {notKeptLocked}},
        NotKeptRow{
            "WriteLocked", Outcome::NotFound, Refusal::Missing, Refusal::Locked, {notKeptLocked}},
        NotKeptRow{"WriteRefused",
                   Outcome::NotFound,
                   Refusal::Missing,
                   Refusal::Refused,
                   {notKeptRefused}},
        NotKeptRow{"WriteServiceMissing",
                   Outcome::NotFound,
                   Refusal::Missing,
                   Refusal::Missing,
                   {notKept}},
        NotKeptRow{"Kept", Outcome::NotFound, Refusal::Missing, {}, {}}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
