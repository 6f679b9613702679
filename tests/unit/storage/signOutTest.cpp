/*
 * Drives both ways of signing out against a test server, fake screen hooks and a temporary store.
 * The local one clears the session without any request. The server one asks for confirmation,
 * posts entry/logOut with the token, and then signs out locally whether the server accepts,
 * refuses or drops the connection. SetUp signs a user in through the storage functions, and the
 * tests then compare stored values, sent requests, banners and the order of hook calls.
 */
#include "app/lockedFiles/api/basicApiProvider.h"
#include "app/lockedFiles/storage/logoutActions.h"
#include "app/lockedFiles/storage/myStorage.h"
#include "support/sessionDoubles.h"
#include "support/taskWait.h"
#include "support/testServer.h"

#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {
const QString tokenKey = QStringLiteral("token");
const std::vector<std::string> screenSteps = {"resetButtonState", "resetDashboard",
                                              "showSplashPage"};

// A signed-in user who had switched the side bar off and asked for a sign-up code.
class SignOut : public ::testing::Test
{
protected:
    // Both flags are set to the opposite of their defaults, so expectSignedOut() can tell a reset
    // from a value that was never touched.
    void SetUp() override
    {
        ASSERT_TRUE(waitForTask(setupDefaultStorage()));
        setMyStorage(tokenKey, QStringLiteral("tok-1"));
        setMyStorage(QStringLiteral("otpId"), QStringLiteral("otp-9"));
        setMyStorage(QStringLiteral("showDesktopSideBar"), false);
        setMyStorage(QStringLiteral("isDarkMode"), true);
        BasicApiProvider::setTransferTimeout(300ms);
    }
    // The timeout is set on the class, not on an object, so the 300 ms would otherwise carry over
    // into later tests.
    void TearDown() override { BasicApiProvider::setTransferTimeout(60s); }

    // The token must be gone from memory and from the secret store; the flags must be back at
    // their defaults, not merely absent.
    void expectSignedOut()
    {
        EXPECT_FALSE(getMyStorage(tokenKey).isValid());
        EXPECT_FALSE(store.secrets()->contains(tokenKey));
        EXPECT_FALSE(getMyStorage(QStringLiteral("otpId")).isValid());
        EXPECT_EQ(getMyStorage(QStringLiteral("showDesktopSideBar")), QVariant(true));
        EXPECT_EQ(getMyStorage(QStringLiteral("isDarkMode")), QVariant(false));
        EXPECT_EQ(getMyStorage(QStringLiteral("isSecondLanguage")), QVariant(false));
    }

    BannerRecorder banners;
    TemporaryLocalStore store;
    TestServer server;
};

TEST_F(SignOut, LocalSignOutForgetsTheSessionAndResetsTheScreens)
{
    InstalledFakeHooks hooks;
    ASSERT_TRUE(waitForTask(localLogoutAction()));
    expectSignedOut();
    EXPECT_EQ(hooks->calls(), screenSteps);
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(SignOut, CancelledConfirmationSendsNothing)
{
    InstalledFakeHooks hooks(/*confirmAnswer=*/false);
    ASSERT_TRUE(waitForTask(serverLogoutAction()));
    QTest::qWait(50); // room for a request that must not come
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_EQ(hooks->calls(), std::vector<std::string>{"confirmLogout"});
    EXPECT_EQ(getMyStorage(tokenKey).toString(), QStringLiteral("tok-1"));
}

struct ServerAnswerCase
{
    const char *name;
    ScriptedAnswer answer;
    std::vector<Banner> banners;
};

// A leading "Error: " in the server's message does not appear in the banner.
const ServerAnswerCase serverAnswers[] = {
    {"Accepted", ScriptedAnswer::json(R"({"message":"Logged out"})"), {}},
    {"Refused",
     ScriptedAnswer::error(500, "Error: Session store down"),
     {{"error", "Session store down"}}},
    {"NoAnswer", ScriptedAnswer::closeConnection(), {{"error", "Server Not Available!"}}},
    {"AlreadyInvalid", ScriptedAnswer::error(401, "Invalid Token"), {{"error", "Invalid Token"}}},
};

class ConfirmedSignOut : public SignOut, public ::testing::WithParamInterface<ServerAnswerCase>
{};

TEST_P(ConfirmedSignOut, TellsTheServerThenSignsOutWhateverItAnswers)
{
    InstalledFakeHooks hooks;
    server.answer("entry/logOut", GetParam().answer);

    ASSERT_TRUE(waitForTask(serverLogoutAction()));
    // Waits for the splash page, the last screen step, so the checks do not rely on the sign-out
    // being finished when the task returns.
    ASSERT_TRUE(QTest::qWaitFor([&] { return hooks->splashCount() > 0; }, 2000));
    // Leaves time for a second sign-out to reach the hook list, where the exact comparison below
    // would catch it.
    QTest::qWait(50);

    // Qt sends a request once more when the connection closes without an answer.
    ASSERT_GE(server.requestCount(), 1u);
    const RecordedRequest sent = server.requests().front();
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.command, "entry/logOut");
    EXPECT_EQ(sent.body, R"({"skipMiddleWare":true})");
    // The header must still carry the token, so the request has to take it before the local
    // sign-out erases it.
    EXPECT_EQ(sent.header("authorization"), "Bearer tok-1");
    expectSignedOut();
    std::vector<std::string> expectedCalls{"confirmLogout"};
    expectedCalls.insert(expectedCalls.end(), screenSteps.begin(), screenSteps.end());
    EXPECT_EQ(hooks->calls(), expectedCalls); // one sign-out, never two
    EXPECT_EQ(banners.shown(), GetParam().banners);
}

INSTANTIATE_TEST_SUITE_P(Table, ConfirmedSignOut, ::testing::ValuesIn(serverAnswers),
                         [](const auto &info) { return std::string(info.param.name); });
} // namespace
