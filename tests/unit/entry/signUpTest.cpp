#include "app/lockedFiles/forms/formField.h"
#include "app/modules/signUpForm/controllers/signUpFormController.h"
#include "app/modules/signUpInit/controllers/signUpInitController.h"
#include "app/modules/signUpOtp/controllers/signUpOtpController.h"
#include "entryFixture.h"

namespace {

// The contact as the pages pass it on, with dial code and national number apart. The code page
// gets a verificationId on top, the business form does not.
const QVariantMap verifiedIndia{{"countryCode", "91"}, {"regContact", "9876543210"}};

class SignUp : public EntryTest
{
protected:
    void SetUp() override
    {
        EntryTest::SetUp();
        // Puts the sign-in page below the sign-up page, so the stack starts two deep and a later
        // depth of 1 shows that the pages were replaced.
        navigator.replaceAll(QStringLiteral("/login"));
        navigator.push(QStringLiteral("/sign-up-init"));
        init = pageController<SignUpInitController>();
        ASSERT_TRUE(init);
        server.clearRequests();
    }
    // "Send OTP" for a valid Indian number, up to the verification request.
    void sendOtp()
    {
        server.answer("entry/createOtp", ScriptedAnswer::json(R"({"data":{"_id":"otp-77"}})"));
        init->phoneController()->edit("9876543210");
        init->saveFormData();
        // The verifier is asked only after the server has answered, so this wait also covers the
        // createOtp round trip. On return the code is requested but not yet sent, and the test
        // decides what the verifier reports next.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !verifier.requestedNumbers.isEmpty(); }, 3000));
    }

    SignUpInitController *init = nullptr;
};

TEST_F(SignUp, SendOtpOpensASignUpStoresItsIdThenAsksForTheCode)
{
    sendOtp();
    const std::vector<RecordedRequest> sent = server.requestsTo("entry/createOtp");
    ASSERT_EQ(sent.size(), 1u);
    expectSentWithoutToken(sent[0], "entry/createOtp");
    // Compared as raw text, so the order of the keys counts too.
    EXPECT_EQ(sent[0].body, R"({"countryCode":"91","regContact":"9876543210"})");
    EXPECT_EQ(getMyStorage(QStringLiteral("otpId")), QVariant("otp-77"));
    EXPECT_EQ(verifier.requestedNumbers, QStringList{"+91 9876543210"});
    // The server's answer does not end the loading state; the button stays busy until the verifier
    // reports back.
    EXPECT_EQ(buttonState(), "loading");
}

TEST_F(SignUp, CodeSentOpensTheCodePageWithTheVerificationIdAndAnIdleButton)
{
    sendOtp();
    verifier.sendCode("vid-1");
    EXPECT_EQ(currentRoute(), "/sign-up-otp");
    EXPECT_EQ(navigator.depth(), 1);
    // Works on a copy, as verifiedIndia is shared by the tests and has to stay without the id.
    QVariantMap expected = verifiedIndia;
    expected.insert("verificationId", "vid-1");
    EXPECT_EQ(pageArguments(), expected);
    EXPECT_EQ(buttonState(), "idle"); // "CONTINUE" works at once
}

TEST_F(SignUp, InvalidContactSendsNothing)
{
    init->phoneController()->edit("12345");
    init->saveFormData();
    EXPECT_EQ(bannerLines(), std::vector<std::string>{"error: Invalid Contact"});
    EXPECT_TRUE(failsThenReturnsToIdle());
    // Read after the wait for the idle button, so a late request would have been counted.
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_TRUE(verifier.requestedNumbers.isEmpty());
}

// Without a sign-up id from the server the flow must stop before the verifier: no code is
// requested and no id is stored. The banner drops the "ValidationError: " prefix and shows only
// the text after it.
TEST_F(SignUp, RefusedCreateOtpAsksForNoCode)
{
    server.answer("entry/createOtp",
                  ScriptedAnswer::error(400, "ValidationError: Already registered"));
    init->phoneController()->edit("9876543210");
    init->saveFormData();
    ASSERT_TRUE(QTest::qWaitFor([&] { return buttonState() == "fail"; }, 3000));
    EXPECT_EQ(bannerLines(), std::vector<std::string>{"error: Already registered"});
    EXPECT_TRUE(verifier.requestedNumbers.isEmpty());
    EXPECT_FALSE(getMyStorage(QStringLiteral("otpId")).isValid());
}

TEST_F(SignUp, RefusedVerificationRequestFailsTheButton)
{
    // Must be set before sendOtp(). The number is recorded even when the verifier refuses the
    // request, so the wait in sendOtp() still ends.
    verifier.takesRequests = false;
    sendOtp();
    ASSERT_TRUE(QTest::qWaitFor([&] { return buttonState() == "fail"; }, 1000));
    EXPECT_TRUE(failsThenReturnsToIdle());
}

struct FailureRow
{
    const char *name;
    const char *code;
    // A list, because a failure may show no banner at all: quota-exceeded expects an empty one.
    std::vector<std::string> banners;
};

class FailedVerification : public SignUp, public ::testing::WithParamInterface<FailureRow>
{};

TEST_P(FailedVerification, ReturnsTheButtonToIdle)
{
    sendOtp();
    // Drops banners shown while the code was being requested, so that only those of the failure
    // are compared.
    banners.clear();
    verifier.fail(GetParam().code);
    EXPECT_EQ(bannerLines(), GetParam().banners);
    // A failure reported later by the verifier puts the button straight back to idle, while a
    // request refused at once goes through the fail state first.
    EXPECT_EQ(buttonState(), "idle");
    EXPECT_EQ(currentRoute(), "/sign-up-init");
}

INSTANTIATE_TEST_SUITE_P(
    Codes, FailedVerification,
    ::testing::Values(FailureRow{"InvalidNumber",
                                 "invalid-phone-number",
                                 {"error: The provided phone number is not valid"}},
                      FailureRow{"QuotaExceeded", "quota-exceeded", {}}),
    [](const auto &info) { return std::string(info.param.name); });

// A retrieval time-out is not a failure: the page stays and the button keeps loading, since the
// code may still come.
TEST_F(SignUp, RetrievalTimeOutChangesNothing)
{
    sendOtp();
    verifier.timeOut();
    EXPECT_EQ(currentRoute(), "/sign-up-init");
    EXPECT_EQ(buttonState(), "loading");
}

TEST_F(SignUp, AutomaticConfirmationOpensTheBusinessFormEvenFromTheCodePage)
{
    sendOtp();
    verifier.sendCode("vid-1");
    // The confirmation arrives when the code page has already replaced the contact page, so it has
    // to be acted on although the page that asked for it is gone from the stack.
    verifier.complete();
    ASSERT_TRUE(QTest::qWaitFor([&] { return currentRoute() == "/sign-up-form"; }, 1000));
    // The arguments hold the contact alone; the verificationId of the code page is not passed on.
    EXPECT_EQ(pageArguments(), verifiedIndia);
    EXPECT_EQ(navigator.depth(), 1);
}

// Opens the code page directly with the arguments the contact page would pass, so these tests need
// neither a server answer nor a code request.
class SignUpCode : public EntryTest
{
protected:
    void SetUp() override
    {
        EntryTest::SetUp();
        QVariantMap arguments = verifiedIndia;
        arguments.insert("verificationId", "vid-9");
        code = open<SignUpOtpController>(QStringLiteral("/sign-up-otp"), arguments);
        ASSERT_TRUE(code);
    }
    SignUpOtpController *code = nullptr;
};

TEST_F(SignUpCode, ShortCodeSendsNothingAndLeavesTheButtonIdle)
{
    code->setOtpCode("12345");
    // Submitting by hand with five digits reaches neither the verifier nor the fail state.
    code->saveFormData();
    EXPECT_TRUE(verifier.credentials.empty());
    EXPECT_EQ(buttonState(), "idle");
}

TEST_F(SignUpCode, SixthDigitSubmitsByItselfAndOpensTheBusinessForm)
{
    code->setOtpCode("12345");
    // There is no saveFormData() call: going from five to six digits submits by itself, and
    // exactly one credential must result.
    code->setOtpCode("123456");
    ASSERT_TRUE(QTest::qWaitFor([&] { return currentRoute() == "/sign-up-form"; }, 1000));
    ASSERT_EQ(verifier.credentials.size(), 1u);
    EXPECT_EQ(verifier.credentials[0].verificationId, "vid-9");
    EXPECT_EQ(verifier.credentials[0].smsCode, "123456");
    EXPECT_EQ(pageArguments(), verifiedIndia);
}

// The verifier refuses 654321 and accepts 123456. After the refusal the digits stay in place so
// that the user can correct them.
TEST_F(SignUpCode, WrongCodeFailsTheButtonWithoutABannerAndKeepsTheCode)
{
    code->setOtpCode("654321");
    ASSERT_TRUE(QTest::qWaitFor([&] { return buttonState() == "fail"; }, 1000));
    EXPECT_TRUE(banners.shown().empty());
    EXPECT_EQ(code->otpCode(), "654321");
    EXPECT_TRUE(failsThenReturnsToIdle());
    // Deleting a digit and reaching six again starts a new submission, so a first refusal does not
    // use up the automatic one.
    code->setOtpCode("65432");
    code->setOtpCode("123456"); // corrected: submits again
    EXPECT_TRUE(QTest::qWaitFor([&] { return currentRoute() == "/sign-up-form"; }, 1000));
}

// Without a contact and a verificationId the page has nothing to check a code against, so it
// closes itself and uncovers the sign-in page below.
TEST_F(SignUpCode, OpenedWithoutArgumentsGoesBack)
{
    navigator.replaceAll(QStringLiteral("/login"));
    navigator.push(QStringLiteral("/sign-up-otp"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return currentRoute() == "/login"; }, 1000));
    EXPECT_EQ(navigator.depth(), 1);
}

class SignUpForm : public EntryTest
{
protected:
    SignUpFormController *openForm(const QVariantMap &arguments)
    {
        return open<SignUpFormController>(QStringLiteral("/sign-up-form"), arguments);
    }
    // Fills what the user must type. The country is left to the page, which presets it for dial
    // code 91, and the optional referral code stays empty. The state differs by test, as it is a
    // drop-down for India and free text elsewhere.
    static void fillBusiness(SignUpFormController &form, const QString &state)
    {
        FormModel &model = *form.builderFormKey();
        model.field("businessName")->setValue("Rao Mobiles");
        model.field("businessEmail")->setValue("rao@example.com");
        model.field("businessAddress")->setValue("12 Main Road");
        model.field("businessState")->setValue(state);
    }
};

TEST_F(SignUpForm, SendsTheStoredOtpIdTheFormAndTheVerifiedContactInOrder)
{
    // Takes the place of the contact page, which stores this id when the server opens the sign-up.
    // The form reads it from storage, not from its arguments.
    setMyStorage(QStringLiteral("otpId"), QStringLiteral("otp-77"));
    server.answer("entry/signUp", ScriptedAnswer::json(R"({"message":"Registered"})"));
    SignUpFormController *form = openForm(verifiedIndia);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->builderFormKey()->field("businessState")->kind(), FieldKind::dropDown);
    EXPECT_EQ(form->builderFormKey()->field("businessState")->label(), "State");
    EXPECT_EQ(form->builderFormKey()->field("businessCountry")->value(), QVariant("India"));
    fillBusiness(*form, "Karnataka");
    form->submit();
    ASSERT_TRUE(QTest::qWaitFor([&] { return currentRoute() == "/login"; }, 3000));

    const std::vector<RecordedRequest> sent = server.requestsTo("entry/signUp");
    ASSERT_EQ(sent.size(), 1u);
    expectSentWithoutToken(sent[0], "entry/signUp");
    // The order is the stored id, the form fields, then the verified contact. An empty
    // referralCode is still sent as an empty string instead of being left out.
    EXPECT_EQ(sent[0].body,
              R"({"otpId":"otp-77","businessName":"Rao Mobiles","businessEmail":"rao@example.com",)"
              R"("businessAddress":"12 Main Road","businessState":"Karnataka",)"
              R"("businessCountry":"India","referralCode":"","countryCode":"91",)"
              R"("regContact":"9876543210"})");
    EXPECT_EQ(bannerLines(), std::vector<std::string>{"success: Registered"});
    EXPECT_EQ(navigator.depth(), 1);
}

// Dial code 44 gives no list of states and no preset country, so both become required typing,
// where India gets a drop-down and its name filled in.
TEST_F(SignUpForm, OtherCountriesTypeTheirStateAndCountry)
{
    SignUpFormController *form = openForm({{"countryCode", "44"}, {"regContact", "7400123456"}});
    ASSERT_TRUE(form);
    FormField *state = form->builderFormKey()->field("businessState");
    EXPECT_EQ(state->kind(), FieldKind::text);
    EXPECT_EQ(state->label(), "Business State");
    EXPECT_EQ(form->builderFormKey()->field("businessCountry")->value().toString(), "");
    form->submit();
    EXPECT_EQ(state->error(), "This is Required");
    EXPECT_EQ(form->builderFormKey()->field("businessCountry")->error(), "This is Required");
    EXPECT_EQ(form->builderFormKey()->field("businessName")->error(), "This is Required");
    // Gives a wrongly sent request time to arrive before the check that there was none.
    QTest::qWait(50);
    EXPECT_TRUE(server.requestsTo("entry/signUp").empty());
}

TEST_F(SignUpForm, RefusalKeepsTheFormValues)
{
    server.answer("entry/signUp", ScriptedAnswer::error(400, "ValidationError: Email taken"));
    SignUpFormController *form = openForm(verifiedIndia);
    fillBusiness(*form, "Goa");
    // The first submit is stopped by the email check in the form; only the second, with a valid
    // address, gets the scripted 400 from the server.
    form->builderFormKey()->field("businessEmail")->setValue("bad@");
    form->submit();
    EXPECT_EQ(form->builderFormKey()->field("businessEmail")->error(),
              "This field requires a valid email address.");
    form->builderFormKey()->field("businessEmail")->setValue("rao@example.com");
    form->submit();
    ASSERT_TRUE(QTest::qWaitFor([&] { return buttonState() == "fail"; }, 3000));
    EXPECT_EQ(currentRoute(), "/sign-up-form");
    EXPECT_EQ(form->builderFormKey()->field("businessName")->value(), QVariant("Rao Mobiles"));
}

} // namespace
