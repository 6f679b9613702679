// The token read behind the first page: start-up writes the defaults at once and reads the
// token without waiting; whatever goes by the token waits for that read, never longer than
// its patience.
#include "app/lockedFiles/storage/myStorage.h"
#include "support/sessionDoubles.h"
#include "support/taskWait.h"

#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {
using namespace std::chrono_literals;
using Outcome = SecretStore::Outcome;

const QString tokenKey = QStringLiteral("token");
const QString keptToken = QStringLiteral("eyJhbGciOiJIUzI1NiJ9.eyJfaWQiOiJvbGQifQ.c2ln");

// Waits for the token read and notes how it ended (a coroutine's parameters live in its
// frame, unlike a lambda's captures).
QCoro::Task<> noteWhenSettled(std::optional<bool> *settled)
{
    *settled = co_await waitForStoredToken(std::chrono::hours(1));
}

class TokenRead : public ::testing::Test
{
protected:
    TokenRead() { waitForTask(service->kept.write(tokenKey, keptToken)); }

    std::shared_ptr<HeldSecretStore> service = std::make_shared<HeldSecretStore>();
    TemporaryLocalStore store{service};
};

TEST_F(TokenRead, DefaultsAreWrittenAtOnceAndTheReadIsLeftRunning)
{
    writeDefaultStorage();
    startTokenRead();

    EXPECT_EQ(getMyStorage(QStringLiteral("isDarkMode")), QVariant(false));
    EXPECT_EQ(getMyStorage(QStringLiteral("showDesktopSideBar")), QVariant(true));
    EXPECT_EQ(service->readCount, 1);
    EXPECT_FALSE(store.store().isFirstReadSettled());
    EXPECT_FALSE(isLoggedIn()); // not known yet
}

struct AnswerRow
{
    const char *name;
    Outcome outcome;
    bool signedIn;
};

class TokenReadAnswer : public TokenRead, public ::testing::WithParamInterface<AnswerRow>
{};

TEST_P(TokenReadAnswer, AWaiterResumesOnceTheServiceAnswers)
{
    startTokenRead();
    std::optional<bool> settled;
    auto waiter = noteWhenSettled(&settled);
    QCoreApplication::processEvents();
    EXPECT_FALSE(settled);

    service->answer(GetParam().outcome);
    ASSERT_TRUE(QTest::qWaitFor([&] { return settled.has_value(); }, 3000));
    EXPECT_TRUE(*settled);
    EXPECT_TRUE(store.store().isFirstReadSettled());
    EXPECT_EQ(isLoggedIn(), GetParam().signedIn);
    // Once settled, a wait ends at once.
    EXPECT_EQ(waitForTask(waitForStoredToken(1h)), std::optional(true));
}

INSTANTIATE_TEST_SUITE_P(Outcomes, TokenReadAnswer,
                         ::testing::Values(AnswerRow{"Found", Outcome::Found, true},
                                           AnswerRow{"NotFound", Outcome::NotFound, false},
                                           AnswerRow{"Unreachable", Outcome::Unreachable, false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(TokenRead, AServiceThatNeverAnswersEndsTheWaitAfterItsPatience)
{
    startTokenRead();
    EXPECT_EQ(waitForTask(waitForStoredToken(50ms)), std::optional(false));
    EXPECT_FALSE(isLoggedIn());
}

TEST_F(TokenRead, ASignInBeforeTheAnswerSettlesTheRead)
{
    startTokenRead();
    std::optional<bool> settled;
    auto waiter = noteWhenSettled(&settled);

    setMyStorage(tokenKey, QStringLiteral("a.b.c"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return settled.has_value(); }, 3000));
    EXPECT_TRUE(*settled);
    EXPECT_EQ(getMyStorage(tokenKey).toString(), "a.b.c");
}

TEST(TokenReadWithoutStore, AWaitEndsAtOnce)
{
    EXPECT_EQ(waitForTask(waitForStoredToken(1h)), std::optional(true));
}

} // namespace
