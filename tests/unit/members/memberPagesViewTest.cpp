// The member pages in a real window (offscreen): from the register's customer row to the
// profile, its ledger and a saved payment. A QML error fails the test.

#include "membersFixture.h"

#include "app/dynamicFiles/commonArea/controllers/commonAreaController.h"
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/modules/memberProfile/controllers/memberProfileController.h"
#include "app/routes/navigator.h"
#include "support/viewHarness.h"

#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(KovantaPlugin)

namespace {

class MemberPagesViewTest : public MembersTest
{
protected:
    void SetUp() override
    {
        MembersTest::SetUp();
        FormPages::install(nullptr); // the real navigator this time
        registry.lazyPut<CommonAreaController>();
        ASSERT_TRUE(view.open(1100, 800)) << view.error().toStdString();
        page = std::make_unique<RegisterEnquiryController>();
    }
    void TearDown() override
    {
        view.closeWindow();
        page.reset();
        MembersTest::TearDown();
        EXPECT_EQ(view.warnings(), std::vector<std::string>{})
            << "QML warnings while the view was up";
    }
    QString textOf(const QString &name) const
    {
        QQuickItem *found = view.item(name);
        return found ? found->property("text").toString() : QString();
    }

    Navigator navigator{&registry};
    ViewHarness view;
    std::unique_ptr<RegisterEnquiryController> page;
};

TEST_F(MemberPagesViewTest, ACustomersProfileLedgerAndANewPayment)
{
    server.answerOnce("common/getAll", support::listAnswer({member("m1", "Asha")}));
    ASSERT_TRUE(view.pushPage(
        QUrl(QStringLiteral(
            "qrc:/qt/qml/Kovanta/app/modules/registerEnquiry/views/RegisterEnquiryView.qml")),
        {{QStringLiteral("controller"), QVariant::fromValue<QObject *>(page.get())}}));
    ASSERT_TRUE(view.waitFor(QStringLiteral("memberRow0")));
    EXPECT_EQ(view.itemIn(QStringLiteral("memberRow0"), QStringLiteral("memberName"))
                  ->property("text")
                  .toString(),
              "Asha");

    // "Add New" opens the member form of the shown tab.
    view.click(QStringLiteral("addNewButton"));
    ASSERT_TRUE(view.waitFor(QStringLiteral("saveButton")));
    EXPECT_EQ(textOf(QStringLiteral("pageTitle")), "New Customer Info");
    EXPECT_NE(view.item(QStringLiteral("memberCityHelp")), nullptr);
    ASSERT_TRUE(navigator.back());
    ASSERT_TRUE(view.waitFor(QStringLiteral("memberRow0")));

    // The ledger list and the totals both read this member's entries.
    server.answer("common/getAll", support::listAnswer({entry("t1", 1500, "Debit"),
                                                        entry("t2", 1000, "Credit", "pay1")}));
    view.click(view.itemIn(QStringLiteral("memberRow0"), QStringLiteral("memberName")));
    ASSERT_TRUE(view.waitFor(QStringLiteral("accountsBriefHeading")));
    ASSERT_TRUE(view.waitFor(QStringLiteral("accountsChart")));
    EXPECT_EQ(textOf(QStringLiteral("profileName")), "Asha");
    EXPECT_EQ(textOf(QStringLiteral("accountsBriefHeading")), "Accounts Brief");
    // An empty detail reads "-", never a bare title.
    auto *profile = registry.findLive<MemberProfileController>();
    ASSERT_NE(profile, nullptr);
    std::vector<std::string> details;
    for (const QVariant &line : profile->contactLines())
        details.push_back((line.toMap().value(QStringLiteral("title")).toString() + ": " +
                           line.toMap().value(QStringLiteral("value")).toString())
                              .toStdString());
    EXPECT_EQ(details, (std::vector<std::string>{"\u260E Contact 2: -", "Email: asha@example.com",
                                                 "Occupation: Teacher"}));
    EXPECT_EQ(textOf(QStringLiteral("contactValue")), "-");
    EXPECT_TRUE(textOf(QStringLiteral("netBalanceLine")).endsWith(QStringLiteral("₹500.00")));

    view.click(QStringLiteral("option Accounts"));
    ASSERT_TRUE(view.waitFor(QStringLiteral("ledgerRow1")));
    EXPECT_EQ(textOf(QStringLiteral("ledgerTitle")), "Asha's Ledger  [₹500.00]");

    view.click(QStringLiteral("addNewButton"));
    ASSERT_TRUE(view.waitFor(QStringLiteral("saveButton")));
    EXPECT_EQ(textOf(QStringLiteral("pageTitle")), "New Ledger Entry");
    auto *ledger = registry.findLive<MemberAccountsController>();
    ASSERT_NE(ledger, nullptr);
    view.type(QStringLiteral("transAmount"), QStringLiteral("500"));
    // The shop offers no payment methods in this session: the pick is set as a pick would.
    ledger->currentForm()
        ->field(QStringLiteral("transPaymentMethod"))
        ->setValue(QStringLiteral("pay1"));
    server.answerOnce("common/insertOne",
                      ScriptedAnswer::fromJson({{"message", "Ledger Entry Saved"}, {"data", {}}}));
    server.answer("common/getAll", support::listAnswer({entry("t1", 1500, "Debit"),
                                                        entry("t2", 1500, "Credit", "pay1")}));
    server.clearRequests();
    view.click(QStringLiteral("saveButton"));
    EXPECT_EQ(onlyRequestTo("common/insertOne").json()["useData"]["transAmount"], "500");
    ASSERT_TRUE(
        view.waitFor([&] { return textOf(QStringLiteral("ledgerTitle")) == "Asha's Ledger "; }));
    EXPECT_EQ(view.item(QStringLiteral("saveButton")), nullptr); // the form closed

    // Back on the profile, "Media" lists the member's documents.
    // (Closing the ledger recounts the totals first.)
    server.clearRequests();
    ASSERT_TRUE(navigator.back());
    ASSERT_TRUE(view.waitFor(QStringLiteral("option Media")));
    ASSERT_TRUE(server.waitForRequests(1));
    QTest::qWait(200);
    server.answer("common/getAll", support::listAnswer({document("d1", "proof.jpg")}));
    view.click(QStringLiteral("option Media"));
    ASSERT_TRUE(view.waitFor(QStringLiteral("mediaRow0")));
    EXPECT_EQ(textOf(QStringLiteral("mediaTitle")), "Asha's Media");
    EXPECT_EQ(textOf(QStringLiteral("mediaDate")), "05-Mar-2024");
}

} // namespace
