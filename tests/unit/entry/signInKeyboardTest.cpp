// The entry pages from the keyboard, drawn for real: each opens with its first control
// focused; the introduction's arrow and "Get Started" go on by Enter; the sign-in page's three
// links are Tab stops that Enter presses, and Enter in the password signs in as the button does.
#include "app/lockedFiles/forms/formField.h"
#include "app/modules/login/controllers/loginController.h"
#include "app/modules/walkthrough/controllers/walkthroughController.h"
#include "entryFixture.h"
#include "support/frameWait.h"

#include <QQuickWindow>
#include <algorithm>

namespace {

// The page stack in a shown window.
class EntryKeys : public EntryTest
{
protected:
    void SetUp() override
    {
        EntryTest::SetUp();
        window.resize(800, 600);
        root->setParentItem(window.contentItem());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void TearDown() override
    {
        root->setParentItem(nullptr);
        EntryTest::TearDown();
    }
    QQuickItem *find(const QString &name) const
    {
        return navigator.currentPage()->findChild<QQuickItem *>(name);
    }
    std::string focusedName() const
    {
        QQuickItem *item = window.activeFocusItem();
        if (!item)
            return "<none>";
        return item->objectName().isEmpty() ? item->metaObject()->className()
                                            : item->objectName().toStdString();
    }
    bool waitForFocusOn(const std::string &name)
    {
        return QTest::qWaitFor([&] { return focusedName() == name; }, 3000);
    }

    QQuickWindow window;
};

// The arrow has the focus as the introduction opens, Enter goes on slide by slide, and on the
// last one "Get Started" takes the focus from it; its Enter opens the sign-in page, whose
// first control then has the focus.
TEST_F(EntryKeys, TheIntroductionGoesOnByEnterAlone)
{
    ASSERT_TRUE(open<WalkthroughController>(QStringLiteral("/walkthrough")));
    ASSERT_TRUE(waitForFocusOn("forwardArrow")) << focusedName();
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_EQ(focusedName(), "forwardArrow");
    QTest::keyClick(&window, Qt::Key_Return);
    ASSERT_TRUE(waitForFocusOn("rmButton")) << focusedName(); // "Get Started"
    QTest::keyClick(&window, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return currentRoute() == "/login"; }, 3000));
    EXPECT_TRUE(waitForFocusOn("countrySelector")) << focusedName();
}

class SignInKeys : public EntryKeys
{
protected:
    void SetUp() override
    {
        EntryKeys::SetUp();
        login = open<LoginController>(QStringLiteral("/login"));
        ASSERT_TRUE(login);
        ASSERT_TRUE(waitForFrame(&window));
        server.clearRequests();
    }
    // The names of the controls Tab reaches from the page's first one, in order, once round.
    std::vector<std::string> tabStops()
    {
        find(QStringLiteral("countrySelector"))->forceActiveFocus(Qt::TabFocusReason);
        std::vector<std::string> names{focusedName()};
        for (int i = 0; i < 30; ++i) {
            QTest::keyClick(&window, Qt::Key_Tab);
            if (focusedName() == names.front())
                break;
            names.push_back(focusedName());
        }
        return names;
    }
    // Presses Tab until the named control has the focus.
    bool tabTo(const std::string &name)
    {
        for (int i = 0; i < 30 && focusedName() != name; ++i)
            QTest::keyClick(&window, Qt::Key_Tab);
        return focusedName() == name;
    }

    LoginController *login = nullptr;
};

TEST_F(SignInKeys, ThePageOpensWithItsFirstControlFocused)
{
    EXPECT_TRUE(waitForFocusOn("countrySelector")) << focusedName();
}

TEST_F(SignInKeys, TheLinksAreTabStopsInThePagesOrder)
{
    const std::vector<std::string> stops = tabStops();
    const auto at = [&](const char *name) {
        return std::find(stops.begin(), stops.end(), name) - stops.begin();
    };
    for (const char *name :
         {"loginPassword", "forgotPassword", "rmButton", "footerLeft", "footerLink"})
        EXPECT_LT(at(name), std::ssize(stops)) << name << " is no Tab stop";
    EXPECT_LT(at("loginPassword"), at("forgotPassword"));
    EXPECT_LT(at("forgotPassword"), at("rmButton"));
    EXPECT_LT(at("rmButton"), at("footerLeft"));
    EXPECT_LT(at("footerLeft"), at("footerLink"));
}

// "Let's Try Demo!" reached by Tab and pressed by Enter signs in with the demo account;
// "Forgot Password?" and "Register Your Business?" answer Enter too.
TEST_F(SignInKeys, EnterPressesTheLinks)
{
    server.answer("entry/signIn", ScriptedAnswer::json(R"({"data":"d.e.mo"})"));
    login->setDemoAccount("9123456789", "demo-pass");
    find(QStringLiteral("countrySelector"))->forceActiveFocus(Qt::TabFocusReason);
    ASSERT_TRUE(tabTo("forgotPassword"));
    QTest::keyClick(&window, Qt::Key_Return);
    ASSERT_TRUE(tabTo("footerLink"));
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_EQ(bannerLines(),
              (std::vector<std::string>{"warning: Forgot Password is Supported on Mobile Apps only",
                                        "warning: SignUp is Supported on Mobile Apps only"}));
    ASSERT_TRUE(tabTo("footerLeft"));
    QTest::keyClick(&window, Qt::Key_Return);
    ASSERT_TRUE(server.waitForRequests(1));
    EXPECT_EQ(server.requestsTo("entry/signIn").at(0).json()["loginPassword"], "demo-pass");
}

// Enter in the password submits the form as the Sign In button does; while that sign-in
// runs a second Enter sends nothing more.
TEST_F(SignInKeys, EnterInThePasswordSignsIn)
{
    server.answer("entry/signIn", ScriptedAnswer::json(R"({"data":"t0k.en.sig"})").after(300ms));
    login->phoneController()->setRegion(QStringLiteral("IN"));
    login->phoneController()->edit(QStringLiteral("9876543210"));
    login->builderFormKey()->field(QStringLiteral("loginUserName"))->setValue("123456");
    find(QStringLiteral("loginPassword"))->forceActiveFocus(Qt::TabFocusReason);
    for (const char c : std::string("pass12"))
        QTest::keyClick(&window, c);
    QTest::keyClick(&window, Qt::Key_Return);
    QTest::keyClick(&window, Qt::Key_Return);
    ASSERT_TRUE(server.waitForRequests(1));
    EXPECT_TRUE(QTest::qWaitFor([&] { return currentRoute() == "/dashboard"; }, 3000));
    const auto sent = server.requestsTo("entry/signIn");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].json()["loginPassword"], "pass12");
}

} // namespace
