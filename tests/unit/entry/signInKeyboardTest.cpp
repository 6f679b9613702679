// The sign-in page from the keyboard, drawn for real: its three links are Tab stops that
// Enter presses, and Enter in the password signs in as the button does.
#include "app/lockedFiles/forms/formField.h"
#include "app/modules/login/controllers/loginController.h"
#include "entryFixture.h"
#include "support/frameWait.h"

#include <QQuickWindow>
#include <algorithm>

namespace {

class SignInKeys : public EntryTest
{
protected:
    void SetUp() override
    {
        EntryTest::SetUp();
        window.resize(800, 600);
        root->setParentItem(window.contentItem());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        login = open<LoginController>(QStringLiteral("/login"));
        ASSERT_TRUE(login);
        ASSERT_TRUE(waitForFrame(&window));
        server.clearRequests();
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
        return item ? item->objectName().toStdString() : "<none>";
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

    QQuickWindow window;
    LoginController *login = nullptr;
};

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
