/*
 * Follows a forgotten password from the request for a code to the saved new one, with the loopback
 * server and the fake verifier answering. sendOtp() completes the first page and waits until the
 * verifier has been asked; a test then fires a verifier callback to decide what happens next.
 * NewPassword goes on to the save request, while NewPasswordChecks opens the last page directly to
 * test its field rules.
 */
#include "app/lockedFiles/forms/formField.h"
#include "app/modules/forgetForm/controllers/forgetFormController.h"
#include "app/modules/forgetInit/controllers/forgetInitController.h"
#include "app/modules/forgetOtp/controllers/forgetOtpController.h"
#include "entryFixture.h"

namespace {

// The values the first page hands on to the later ones. The tests add "verificationId" when a code
// was sent.
const QVariantMap resetMap{{"skipMiddleWare", true},
                           {"countryCode", "91"},
                           {"regContact", "9876543210"},
                           {"staffContact", "123456"}};

class PasswordReset : public EntryTest
{
protected:
    void SetUp() override
    {
        EntryTest::SetUp();
        // The reset page is pushed on top of the sign-in page, as a user would reach it, which
        // gives a stack of two. NewPassword later checks that a successful save brings the depth
        // back to 1.
        navigator.replaceAll(QStringLiteral("/login"));
        navigator.push(QStringLiteral("/forget-init"));
        init = pageController<ForgetInitController>();
        ASSERT_TRUE(init);
        // Drops whatever was sent during set-up, so that request counts cover the test's own
        // actions.
        server.clearRequests();
    }
    void sendOtp()
    {
        server.answer("entry/createForgotOtp", ScriptedAnswer::json(R"({"message":"ok"})"));
        init->phoneController()->edit("9876543210");
        init->builderFormKey()->field("staffContact")->setValue("123456");
        init->submit();
        // The verifier is asked after the server's answer has come in, so its first recorded
        // number shows that both steps are done and its callbacks can be fired.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !verifier.requestedNumbers.isEmpty(); }, 3000));
    }

    ForgetInitController *init = nullptr;
};

TEST_F(PasswordReset, SendOtpPostsTheResetMapBeforeAskingForTheCode)
{
    sendOtp();
    const std::vector<RecordedRequest> sent = server.requestsTo("entry/createForgotOtp");
    ASSERT_EQ(sent.size(), 1u);
    expectSentWithoutToken(sent[0], "entry/createForgotOtp");
    // Compared as text, so the order of the keys counts. A QVariantMap would sort "countryCode"
    // first, but the body must start with "skipMiddleWare".
    EXPECT_EQ(sent[0].body,
              R"({"skipMiddleWare":true,"countryCode":"91","regContact":"9876543210",)"
              R"("staffContact":"123456"})");
    EXPECT_EQ(verifier.requestedNumbers, QStringList{"+91 9876543210"});

    verifier.sendCode("vid-5");
    EXPECT_EQ(currentRoute(), "/forget-otp");
    // The next page gets the same map plus the id from the callback. The callback opens the page
    // directly, so no wait is needed.
    QVariantMap expected = resetMap;
    expected.insert("verificationId", "vid-5");
    EXPECT_EQ(pageArguments(), expected);
    EXPECT_EQ(buttonState(), "idle");
}

TEST_F(PasswordReset, ShortStaffContactOrInvalidMasterContactSendsNothing)
{
    // Five digits are one too few for the staff contact. The form stops at the field's own error
    // and the button never leaves "idle".
    init->phoneController()->edit("9876543210");
    init->builderFormKey()->field("staffContact")->setValue("12345");
    init->submit();
    EXPECT_EQ(init->builderFormKey()->field("staffContact")->error(), "Invalid Number");
    EXPECT_EQ(buttonState(), "idle");

    // Ten digits, but a number starting with 1 is not accepted. This error appears as a banner,
    // and the button shows "fail" for about two seconds. The request count at the end covers both
    // attempts.
    init->phoneController()->edit("1123456789");
    init->builderFormKey()->field("staffContact")->setValue("123456");
    init->submit();
    EXPECT_EQ(bannerLines(), std::vector<std::string>{"error: Invalid Master Contact"});
    EXPECT_TRUE(failsThenReturnsToIdle());
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(PasswordReset, FailedVerificationReturnsTheButtonToIdle)
{
    sendOtp();
    verifier.fail("invalid-phone-number");
    EXPECT_EQ(bannerLines(),
              std::vector<std::string>{"error: The provided phone number is not valid"});
    EXPECT_EQ(buttonState(), "idle");
}

// The new-password page reached by a typed code (with "verificationId") or by the
// service's own confirmation (without it).
struct ArrivalRow
{
    const char *name;
    bool typedCode;
    const char *expectedBody;
};

class NewPassword : public PasswordReset, public ::testing::WithParamInterface<ArrivalRow>
{};

TEST_P(NewPassword, SavesTheTwoValuesThenTheResetMapInOrder)
{
    server.answer("entry/saveForgotPassword",
                  ScriptedAnswer::json(R"({"message":"Password Updated"})"));
    sendOtp();
    if (GetParam().typedCode) {
        verifier.sendCode("vid-5");
        auto *code = pageController<ForgetOtpController>();
        ASSERT_TRUE(code);
        // Entering the sixth digit is enough: the page checks the code without a submit. "123456"
        // is the code the fake accepts.
        code->setOtpCode("123456");
    } else {
        // Passes a credential with an empty code, which the fake accepts too, so the code page is
        // skipped.
        verifier.complete();
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return currentRoute() == "/forget-form"; }, 1000));
    auto *form = pageController<ForgetFormController>();
    ASSERT_TRUE(form);
    EXPECT_EQ(buttonState(), "idle");
    form->builderFormKey()->field("resetPasswordNew")->setValue("n3wPass");
    form->builderFormKey()->field("resetPasswordConfirm")->setValue("n3wPass");
    form->submit();
    ASSERT_TRUE(QTest::qWaitFor([&] { return currentRoute() == "/login"; }, 3000));

    const std::vector<RecordedRequest> sent = server.requestsTo("entry/saveForgotPassword");
    ASSERT_EQ(sent.size(), 1u);
    expectSentWithoutToken(sent[0], "entry/saveForgotPassword");
    // The passwords come first, then the reset map in its order, and "verificationId" last if
    // there is one.
    EXPECT_EQ(sent[0].body, GetParam().expectedBody);
    EXPECT_EQ(bannerLines(), std::vector<std::string>{"success: Password Updated"});
    EXPECT_EQ(navigator.depth(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Arrivals, NewPassword,
    ::testing::Values(
        ArrivalRow{"TypedCode", true,
                   R"({"resetPasswordNew":"n3wPass","resetPasswordConfirm":"n3wPass",)"
                   R"("skipMiddleWare":true,"countryCode":"91","regContact":"9876543210",)"
                   R"("staffContact":"123456","verificationId":"vid-5"})"},
        ArrivalRow{"AutomaticConfirmation", false,
                   R"({"resetPasswordNew":"n3wPass","resetPasswordConfirm":"n3wPass",)"
                   R"("skipMiddleWare":true,"countryCode":"91","regContact":"9876543210",)"
                   R"("staffContact":"123456"})"}),
    [](const auto &info) { return std::string(info.param.name); });

class NewPasswordChecks : public EntryTest
{
protected:
    void SetUp() override
    {
        EntryTest::SetUp();
        // Opened without a verification before it, as after the service's own confirmation:
        // resetMap holds no "verificationId".
        form = open<ForgetFormController>(QStringLiteral("/forget-form"), resetMap);
        ASSERT_TRUE(form);
    }
    FormField *newField() const { return form->builderFormKey()->field("resetPasswordNew"); }
    FormField *confirmField() const
    {
        return form->builderFormKey()->field("resetPasswordConfirm");
    }
    ForgetFormController *form = nullptr;
};

TEST_F(NewPasswordChecks, MismatchShowsPasswordMisMatchAndSendsNothing)
{
    newField()->setValue("abcdef");
    confirmField()->setValue("abcdeg");
    EXPECT_EQ(form->newPassword(), "abcdef");
    form->submit();
    EXPECT_EQ(form->confirmMessage(), "Password Mis-Match");
    // The message follows the fields without another submit: it clears when both hold "abcdef" and
    // returns when the new password grows to "abcdefg".
    confirmField()->setValue("abcdef");
    EXPECT_EQ(form->confirmMessage(), "");
    newField()->setValue("abcdefg"); // compared with the current new password
    EXPECT_EQ(form->confirmMessage(), "Password Mis-Match");
    // Gives a request sent by mistake time to reach the server before the count is read.
    QTest::qWait(50);
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_EQ(buttonState(), "idle");
}

TEST_F(NewPasswordChecks, NewPasswordNeedsSixCharacters)
{
    // Both fields agree, so the length alone is at fault: five characters fail and six pass.
    newField()->setValue("abcde");
    confirmField()->setValue("abcde");
    form->submit();
    EXPECT_EQ(newField()->error(), "Minimum 6 Characters Required");
    newField()->setValue("abcdef");
    EXPECT_TRUE(newField()->validate());
}

TEST_F(NewPasswordChecks, OneEyeShowsBothFields)
{
    // One flag in the controller covers both fields, and it starts as hidden.
    EXPECT_TRUE(form->isPasswordHidden());
    form->togglePasswordHidden();
    EXPECT_FALSE(form->isPasswordHidden());
}

} // namespace
