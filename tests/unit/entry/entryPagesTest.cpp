/*
 * Checks how the entry pages open and how a sign-in ends. One parameterised test opens the pages
 * over a leftover button state. Another walks from the splash page to the dashboard by driving the
 * QML items, so the bindings between view and controller are tested as well. The last one has the
 * server refuse the password and looks at what the user is left with.
 */
#include "app/lockedFiles/forms/formField.h"
#include "app/modules/login/controllers/loginController.h"
#include "app/modules/splash/controllers/splashController.h"
#include "app/modules/walkthrough/controllers/walkthroughController.h"
#include "entryFixture.h"

#include <QQuickWindow>

namespace {

struct PageRow
{
    const char *name;
    const char *route;
    QVariantMap arguments;
};

// What the code pages and the new-password page are opened with: the number in two parts and the
// id of the verification.
const QVariantMap codeArguments{
    {"countryCode", "91"}, {"regContact", "9876543210"}, {"verificationId", "vid-1"}};

class EntryPageOpens : public EntryTest, public ::testing::WithParamInterface<PageRow>
{};

// A state left by the previous step (the success of a sign-up, a failed attempt) must not
// block the new page's button.
TEST_P(EntryPageOpens, WithTheSharedButtonIdle)
{
    // The states are tried in turn on the same page, so from the second round on the route is
    // replaced by itself. That too must reset the button, and SCOPED_TRACE names the state that
    // failed.
    for (const char *left : {"success", "loading", "fail"}) {
        SCOPED_TRACE(left);
        global->setButtonState(left);
        navigator.replaceAll(QString::fromLatin1(GetParam().route), GetParam().arguments);
        EXPECT_EQ(currentRoute(), QString::fromLatin1(GetParam().route));
        EXPECT_EQ(buttonState(), "idle");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pages, EntryPageOpens,
    ::testing::Values(PageRow{"Walkthrough", "/walkthrough", {}}, PageRow{"Login", "/login", {}},
                      PageRow{"SignUpInit", "/sign-up-init", {}},
                      PageRow{"SignUpOtp", "/sign-up-otp", codeArguments},
                      PageRow{"SignUpForm",
                              "/sign-up-form",
                              {{"countryCode", "91"}, {"regContact", "9876543210"}}},
                      PageRow{"ForgetInit", "/forget-init", {}},
                      PageRow{"ForgetOtp", "/forget-otp", codeArguments},
                      PageRow{"ForgetForm", "/forget-form", codeArguments}),
    [](const auto &info) { return std::string(info.param.name); });

// As a new user would go: splash, introduction, sign-in, dashboard; through the views.
TEST_F(EntryTest, NewUserSignsInFromTheSplashPageToTheDashboard)
{
    server.answer("entry/signIn", ScriptedAnswer::json(R"({"data":"t.o.k","message":"Hi"})"));
    // The splash page from SetUp was opened with a delay of an hour. The delay is shortened first
    // and the page opened again, so that it moves on after 50 ms.
    SplashController::setDelay(50ms);
    navigator.replaceAll(QStringLiteral("/splash"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return currentRoute() == "/walkthrough"; }, 2000));

    auto *walk = pageController<WalkthroughController>();
    ASSERT_TRUE(walk);
    QQuickItem *page = navigator.currentPage();
    QObject *arrow = page->findChild<QObject *>("forwardArrow");
    ASSERT_TRUE(arrow);
    // Invoking the signal stands in for a mouse click. Two steps forward are needed to reach the
    // last page, where the button to get started becomes visible.
    QMetaObject::invokeMethod(arrow, "clicked");
    QMetaObject::invokeMethod(arrow, "clicked");
    ASSERT_TRUE(QTest::qWaitFor([&] { return walk->isLastPage(); }, 1000));
    QObject *getStarted = page->findChild<QObject *>("getStarted");
    ASSERT_TRUE(getStarted);
    EXPECT_TRUE(getStarted->property("visible").toBool());
    QMetaObject::invokeMethod(getStarted, "pressed");
    ASSERT_EQ(currentRoute(), "/login");

    auto *login = pageController<LoginController>();
    ASSERT_TRUE(login);
    page = navigator.currentPage();
    QObject *contact = page->findChild<QObject *>("masterContact");
    ASSERT_TRUE(contact);
    contact->setProperty("text", "9876543210");
    // Setting text from code does not emit textEdited, which Qt Quick keeps for edits by the user.
    // It is emitted by hand here, so that the number reaches the phone controller.
    QMetaObject::invokeMethod(contact, "textEdited");
    EXPECT_EQ(login->phoneController()->nationalNumber(), "9876543210");
    login->builderFormKey()->field("loginUserName")->setValue("123456");
    login->builderFormKey()->field("loginPassword")->setValue("pass12");
    login->submit();
    ASSERT_TRUE(QTest::qWaitFor([&] { return currentRoute() == "/dashboard"; }, 3000));
    EXPECT_TRUE(isLoggedIn());
}

TEST_F(EntryTest, WrongPasswordStaysOnTheSignInPageWithTheServersMessage)
{
    server.answer("entry/signIn", ScriptedAnswer::error(400, "ValidationError: Wrong Password"));
    auto *login = open<LoginController>(QStringLiteral("/login"));
    ASSERT_TRUE(login);
    login->phoneController()->edit("9876543210");
    login->builderFormKey()->field("loginUserName")->setValue("123456");
    login->builderFormKey()->field("loginPassword")->setValue("nope12");
    login->submit();
    ASSERT_TRUE(QTest::qWaitFor([&] { return buttonState() == "fail"; }, 3000));
    // The server sends "ValidationError: Wrong Password"; the banner must show the message without
    // the error's class name.
    EXPECT_EQ(bannerLines(), std::vector<std::string>{"error: Wrong Password"});
    EXPECT_EQ(currentRoute(), "/login");
    // A refused sign-in must not run the sign-out hooks, as there is no session to end.
    EXPECT_TRUE(hooks->calls().empty());
}

} // namespace
