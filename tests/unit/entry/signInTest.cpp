/*
 * Drives the sign-in page through its controller against a scripted server and checks what is
 * sent, what is stored and where the user ends up. Most tests script an answer, fill the form,
 * submit, and then wait for a request, a route or a button state, because the answer arrives
 * later. The other tests cover input that is stopped before sending, the demo account, the two
 * links that only warn, and the password toggle. The fixture opens a fresh page for each test, and
 * button state, banners and navigation are read back through the shared entry fixture.
 */
#include "app/lockedFiles/forms/formField.h"
#include "app/modules/login/controllers/loginController.h"
#include "app/theme/myDeviceInfo.h"
#include "entryFixture.h"

namespace {

class SignIn : public EntryTest
{
protected:
    void SetUp() override
    {
        EntryTest::SetUp();
        login = open<LoginController>(QStringLiteral("/login"));
        ASSERT_TRUE(login);
        // Forgets requests recorded while the page opened, so that the tests can expect a count of
        // exactly 0 or wait for the first one.
        server.clearRequests();
    }

    // Fills the form but does not submit it. The region goes in before the number, because the
    // same digits can be valid in one country and not in another.
    void fill(const QString &region, const QString &contact, const QString &user,
              const QString &password)
    {
        login->phoneController()->setRegion(region);
        login->phoneController()->edit(contact);
        login->builderFormKey()->field(QStringLiteral("loginUserName"))->setValue(user);
        login->builderFormKey()->field(QStringLiteral("loginPassword"))->setValue(password);
    }
    std::vector<RecordedRequest> signIns() const { return server.requestsTo("entry/signIn"); }

    LoginController *login = nullptr;
};

struct CountryRow
{
    const char *name;
    const char *region;
    const char *typed;
    const char *countryCode;
    // The contact as sent, without a trunk zero: 09876543210 typed under IN goes out as
    // 9876543210, with the dial code apart in countryCode.
    const char *regContact;
};

class SignInBody : public SignIn, public ::testing::WithParamInterface<CountryRow>
{};

TEST_P(SignInBody, GoesInKeyOrderWithTheDeviceFirstAndNoToken)
{
    const CountryRow row = GetParam();
    // The answer has to be scripted before submit() so that it is ready when the request arrives.
    server.answer("entry/signIn", ScriptedAnswer::json(R"({"data":"a.b.c","message":"Welcome"})"));
    fill(row.region, row.typed, "123456", "s3cret!");
    login->submit();
    ASSERT_TRUE(server.waitForRequests(1));

    const RecordedRequest sent = signIns().at(0);
    expectSentWithoutToken(sent, "entry/signIn");
    // ordered_json keeps keys in the order of insertion, so comparing the dumped text checks the
    // order of the keys as well as their values. An extra or missing key fails too.
    ordered_json expected;
    expected["deviceInfo"] = MyDeviceInfo::initPlatformState();
    expected["loginType"] = "Admin";
    expected["countryCode"] = row.countryCode;
    expected["regContact"] = row.regContact;
    expected["loginUserName"] = "123456";
    expected["loginPassword"] = "s3cret!";
    EXPECT_EQ(sent.body, expected.dump());
}

INSTANTIATE_TEST_SUITE_P(
    Countries, SignInBody,
    ::testing::Values(CountryRow{"India", "IN", "9876543210", "91", "9876543210"},
                      CountryRow{"IndiaTrunkZero", "IN", "09876543210", "91", "9876543210"},
                      CountryRow{"UnitedKingdom", "GB", "7400123456", "44", "7400123456"},
                      CountryRow{"UnitedStates", "US", "2015550123", "1", "2015550123"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(SignIn, StoresTheTokenStartsTheLoadingAndReplacesAllPagesByTheDashboard)
{
    server.answer("entry/signIn", ScriptedAnswer::json(R"({"data":"t0k.en.sig","message":"Hi"})"));
    navigator.push(QStringLiteral("/login")); // a second page, to see all of them replaced
    // The push put a new page on top, so the controller found in SetUp belongs to the page below.
    // Filling and submitting must go through the top page's own controller.
    login = pageController<LoginController>();
    fill("IN", "9876543210", "123456", "pass12");
    login->submit();
    // Read without waiting: the button has to show the loading state as soon as submit() returns,
    // before the answer is in.
    EXPECT_EQ(buttonState(), "loading");

    ASSERT_TRUE(QTest::qWaitFor([&] { return currentRoute() == "/dashboard"; }, 3000));
    EXPECT_EQ(navigator.depth(), 1);
    EXPECT_EQ(navigations().back(), "replaceAll /dashboard");
    // The token is checked in two places: through the general storage call and in the store's
    // secrets under the same key.
    EXPECT_EQ(getMyStorage(QStringLiteral("token")).toString(), QStringLiteral("t0k.en.sig"));
    EXPECT_EQ(store.secrets()->value(QStringLiteral("token")), QStringLiteral("t0k.en.sig"));
    EXPECT_EQ(buttonState(), "success");
    // The start-up loading runs again, now with the token.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !server.requestsTo("common/getSoftwareVersion").empty(); }, 2000));
}

// A 401 here means a wrong password, not an expired session, so the sign-out hooks must stay
// silent and the typed values must survive for another try.
TEST_F(SignIn, WrongPasswordKeepsTheFormAndTheUserOnThePageWithoutSigningOut)
{
    server.answer("entry/signIn", ScriptedAnswer::error(401, "Invalid Login!"));
    fill("IN", "9876543210", "123456", "wrong-pass");
    login->submit();
    ASSERT_TRUE(QTest::qWaitFor([&] { return buttonState() == "fail"; }, 3000));

    EXPECT_EQ(bannerLines(), std::vector<std::string>{"error: Invalid Login!"});
    EXPECT_TRUE(hooks->calls().empty()); // no local sign-out
    EXPECT_EQ(currentRoute(), "/login");
    // The same controller pointer shows that the page was kept, not closed and opened again with
    // equal contents.
    EXPECT_EQ(pageController<LoginController>(), login);
    EXPECT_FALSE(isLoggedIn());
    EXPECT_EQ(login->phoneController()->nationalNumber(), "9876543210");
    EXPECT_EQ(login->builderFormKey()->field("loginUserName")->value(), QVariant("123456"));
    EXPECT_EQ(login->builderFormKey()->field("loginPassword")->value(), QVariant("wrong-pass"));
    EXPECT_TRUE(failsThenReturnsToIdle());
}

// The request itself succeeds here, but data is null. Success depends on a token in data, so this
// ends like a failed sign-in, and the server's "Hi" is not shown.
TEST_F(SignIn, AnswerWithoutATokenIsNotASignIn)
{
    server.answer("entry/signIn", ScriptedAnswer::json(R"({"data":null,"message":"Hi"})"));
    fill("IN", "9876543210", "123456", "pass12");
    login->submit();
    ASSERT_TRUE(QTest::qWaitFor([&] { return buttonState() == "fail"; }, 3000));
    EXPECT_EQ(bannerLines(), std::vector<std::string>{"error: Could not read the server's answer"});
    EXPECT_FALSE(isLoggedIn());
    EXPECT_EQ(currentRoute(), "/login");
}

struct ContactRow
{
    const char *name;
    const char *typed;
};

class InvalidMasterContact : public SignIn, public ::testing::WithParamInterface<ContactRow>
{};

TEST_P(InvalidMasterContact, ShowsTheBannerSendsNothingAndFailsTheButtonFor2Seconds)
{
    fill("IN", GetParam().typed, "123456", "pass12");
    login->submit();
    // No wait is needed, as the contact is checked within submit(). The request count is read
    // last, after the button's return to idle, which leaves time for a stray request to show up.
    EXPECT_EQ(bannerLines(), std::vector<std::string>{"error: Invalid Master Contact"});
    EXPECT_TRUE(failsThenReturnsToIdle());
    EXPECT_EQ(server.requestCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Contacts, InvalidMasterContact,
                         ::testing::Values(ContactRow{"Empty", ""},
                                           ContactRow{"FixedLine", "1123456789"},
                                           ContactRow{"TooShort", "98765"},
                                           ContactRow{"Letters", "98765abcde"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(SignIn, UntouchedPhoneFieldShowsNoMessageUntilTyped)
{
    PhoneNumberInput *phone = login->phoneController();
    EXPECT_EQ(phone->error(), "");
    // Editing to the same empty text still counts as typing, so the required message appears now
    // though the value has not changed.
    phone->edit("");
    EXPECT_EQ(phone->error(), "This is Required");
    phone->edit("12345");
    EXPECT_EQ(phone->error(), "Invalid mobile phone number");
    phone->edit("9876543210");
    EXPECT_EQ(phone->error(), "");
}

// Field errors leave the button idle, unlike an invalid contact, which puts it into the fail
// state. The contact is valid here, so only the two form fields can stop the submission.
TEST_F(SignIn, FormChecksStopTheSubmission)
{
    // The user name has five digits, one fewer than the accepted 123456, and a password of blanks
    // counts as empty.
    fill("IN", "9876543210", "12345", "   ");
    login->submit();
    EXPECT_EQ(login->builderFormKey()->field("loginUserName")->error(), "Invalid Number");
    EXPECT_EQ(login->builderFormKey()->field("loginPassword")->error(), "This is Required");
    // Six characters, but one is a letter, so the length alone does not make the value pass.
    login->builderFormKey()->field("loginUserName")->setValue("12345a");
    login->submit();
    EXPECT_EQ(login->builderFormKey()->field("loginUserName")->error(), "Invalid Number");
    EXPECT_EQ(buttonState(), "idle");
    // A request would reach the server only after the event loop has run, so an immediate count of
    // 0 would prove nothing.
    QTest::qWait(50);
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(SignIn, DemoLinkWithoutADemoAccountWarnsAndSendsNothing)
{
    login->setDemoAccount({}, {});
    login->demoCredentials();
    EXPECT_EQ(bannerLines(), std::vector<std::string>{"warning: No demo account in this build"});
    QTest::qWait(50);
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(SignIn, DemoLinkFillsTheDemoAccountAndSignsInWhateverTheButtonShows)
{
    server.answer("entry/signIn", ScriptedAnswer::json(R"({"data":"d.e.mo"})"));
    login->setDemoAccount("9123456789", "demo-pass");
    // Starts from a button that is not idle, to show that the demo link does not depend on the
    // button's state.
    global->setButtonState("fail");
    login->demoCredentials();
    ASSERT_TRUE(server.waitForRequests(1));
    const ordered_json body = signIns().at(0).json();
    EXPECT_EQ(body["countryCode"], "91");
    EXPECT_EQ(body["regContact"], "9123456789");
    // The demo number serves twice, as contact and as user name. The test sets no region, yet the
    // number goes out under dial code 91.
    EXPECT_EQ(body["loginUserName"], "9123456789");
    EXPECT_EQ(body["loginPassword"], "demo-pass");
    EXPECT_TRUE(QTest::qWaitFor([&] { return currentRoute() == "/dashboard"; }, 3000));
}

TEST_F(SignIn, DesktopLinksShowTheirWarningsAndStay)
{
    login->openSignUp();
    login->openForgotPassword();
    EXPECT_EQ(bannerLines(), (std::vector<std::string>{
                                 "warning: SignUp is Supported on Mobile Apps only",
                                 "warning: Forgot Password is Supported on Mobile Apps only"}));
    EXPECT_EQ(currentRoute(), "/login");
    EXPECT_EQ(navigator.depth(), 1);
}

TEST_F(SignIn, EyeIconTogglesThePasswordVisibility)
{
    EXPECT_TRUE(login->isPasswordHidden());
    login->togglePasswordHidden();
    EXPECT_FALSE(login->isPasswordHidden());
}

} // namespace
