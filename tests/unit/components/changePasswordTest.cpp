#include "app/lockedFiles/storage/myStorage.h"
#include "app/lockedFiles/widgets/changePasswordController.h"
#include "support/sessionDoubles.h"
#include "support/taskWait.h"
#include "support/testServer.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {
const std::string command = "entry/changePassword";

class ChangePasswordTest : public testing::Test
{
protected:
    void SetUp() override { setMyStorage(QStringLiteral("token"), QStringLiteral("tok-123")); }

    bool save()
    {
        std::optional<bool> done = waitForTask(controller.changePasswordTask());
        EXPECT_TRUE(done.has_value());
        return done.value_or(false);
    }

    TemporaryLocalStore store;
    BannerRecorder banners;
    TestServer server;
    ChangePasswordController controller;
};

TEST_F(ChangePasswordTest, SendsTheExactBodyWithTheToken)
{
    server.answer(command, ScriptedAnswer::json(R"({"message":"Updated"})"));
    QSignalSpy succeeded(&controller, &ChangePasswordController::succeeded);
    controller.setNewPassword(QStringLiteral("s3cret\"\u00e9"));

    EXPECT_TRUE(save());

    ASSERT_EQ(server.requestCount(), 1u);
    const RecordedRequest sent = server.lastRequest();
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.path, "/kovanta/_api/entry/changePassword");
    EXPECT_EQ(sent.header("authorization"), "Bearer tok-123");
    EXPECT_EQ(sent.header("content-type"), "application/json");
    EXPECT_EQ(sent.body, R"({"useModel":"AdminStaff","useForPassword":"staffPassword",)"
                         R"("useNewPassword":"s3cret\")"
                         "\u00e9"
                         R"(","skipMiddleWare":true,"useMessage":"Staff "})");
    EXPECT_EQ(succeeded.size(), 1);
    EXPECT_EQ(banners.shown(), (std::vector<Banner>{{"success", "Password Changed"}}));
    EXPECT_FALSE(controller.busy());
}

TEST_F(ChangePasswordTest, TooShortOrBlankSendsNothing)
{
    server.answer(command, ScriptedAnswer::json("{}"));
    struct Case
    {
        QString password;
        QString message;
    };
    for (const Case &c : {Case{"", "This is Required"}, Case{"      ", "This is Required"},
                          Case{"12345", "Minimum 6 Characters Required"}}) {
        controller.setNewPassword(c.password);
        EXPECT_EQ(controller.errorText(), c.message);
        EXPECT_FALSE(save());
    }
    EXPECT_EQ(server.requestCount(), 0u);

    controller.setNewPassword(QStringLiteral("123456"));
    EXPECT_TRUE(controller.errorText().isEmpty());
    EXPECT_TRUE(save());
    EXPECT_EQ(server.requestCount(), 1u);
}

TEST_F(ChangePasswordTest, AFailureKeepsTheSheetOpenWithTheServersMessage)
{
    server.answer(command, ScriptedAnswer::error(422, "ValidationError: Password too weak"));
    QSignalSpy succeeded(&controller, &ChangePasswordController::succeeded);
    controller.setNewPassword(QStringLiteral("abcdef"));

    EXPECT_FALSE(save());

    EXPECT_EQ(succeeded.size(), 0);
    EXPECT_EQ(banners.shown(), (std::vector<Banner>{{"error", "Password too weak"}}));
    EXPECT_FALSE(controller.busy());
    EXPECT_EQ(controller.newPassword(), QStringLiteral("abcdef"));
}

TEST_F(ChangePasswordTest, ASecondPressWhileSendingIsIgnored)
{
    server.answer(command, ScriptedAnswer::json("{}").after(std::chrono::milliseconds(200)));
    controller.setNewPassword(QStringLiteral("abcdef"));
    controller.changePassword();
    EXPECT_TRUE(controller.busy());
    controller.changePassword();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !controller.busy(); }, 5000));
    EXPECT_EQ(server.requestCount(), 1u);
}

TEST_F(ChangePasswordTest, AnAnswerAfterTheSheetIsGoneIsDropped)
{
    server.answer(command, ScriptedAnswer::json("{}").after(std::chrono::milliseconds(100)));
    auto sheet = std::make_unique<ChangePasswordController>();
    sheet->setNewPassword(QStringLiteral("abcdef"));
    auto task = sheet->changePasswordTask();
    sheet.reset();
    std::optional<bool> done = waitForTask(std::move(task));
    ASSERT_TRUE(done.has_value());
    EXPECT_TRUE(banners.shown().empty());
}
} // namespace
