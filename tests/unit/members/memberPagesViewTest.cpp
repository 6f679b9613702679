// The member pages in a real window (offscreen): from the register's customer row to the
// profile, its ledger and a saved payment. A QML error fails the test.

#include "membersFixture.h"

#include "app/dynamicFiles/commonArea/controllers/commonAreaController.h"
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/modules/memberProfile/controllers/memberProfileController.h"
#include "app/routes/navigator.h"
#include "support/frameWait.h"
#include "support/viewHarness.h"

#include <QBuffer>
#include <QImage>
#include <QJSValue>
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
    QByteArray png; // the document's picture
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImage(4, 4, QImage::Format_RGB32).save(&buffer, "PNG");
    server.answer("/kovanta/_media/shop1/documents/proof.jpg",
                  ScriptedAnswer::text(200, png.toStdString(), "image/png"));
    server.answer("common/getAll", support::listAnswer({document("d1", "proof.jpg")}));
    view.click(QStringLiteral("option Media"));
    ASSERT_TRUE(view.waitFor(QStringLiteral("mediaRow0")));
    EXPECT_EQ(textOf(QStringLiteral("mediaTitle")), "Asha's Media");
    EXPECT_EQ(textOf(QStringLiteral("mediaDate")), "05-Mar-2024");

    // A tap on the row's day (not only on its picture) shows the picture large.
    EXPECT_EQ(view.item(QStringLiteral("enlargedPicture")), nullptr);
    view.click(QStringLiteral("mediaDate"));
    ASSERT_TRUE(view.waitFor(QStringLiteral("enlargedPicture")));
    EXPECT_EQ(view.item(QStringLiteral("formView")), nullptr) << "no form opens";
}

// A long customer name shrinks to the smallest size and then ends in an ellipsis, inside
// its row and inside the profile's title bar; a Devanagari name gets its own letters as
// initials, at a phone's, a tablet's and a desktop's width.
class MemberNameWidths : public MemberPagesViewTest, public ::testing::WithParamInterface<int>
{};

// What is wrong with a shrinking one-line name: "" when it ends in an ellipsis inside
// `within` (in window coordinates), at size `smallest` when given.
std::string cutToFit(const QQuickItem *label, const QRectF &within, int smallest = 0)
{
    if (!label)
        return "no label";
    std::string wrong;
    if (!label->property("truncated").toBool())
        wrong += "not cut with an ellipsis; ";
    const QJSValue font = label->property("fontInfo").value<QJSValue>();
    if (smallest && font.property(QStringLiteral("pixelSize")).toInt() != smallest)
        wrong += "drawn at size " +
                 font.property(QStringLiteral("pixelSize")).toString().toStdString() + "; ";
    const QRectF box = ViewHarness::sceneRect(label);
    const qreal drawnRight = box.left() + label->property("contentWidth").toReal();
    if (box.right() > within.right() + 0.5 || drawnRight > within.right() + 0.5)
        wrong += "runs to " + std::to_string(std::max(box.right(), drawnRight)) + " past " +
                 std::to_string(within.right()) + "; ";
    return wrong;
}

TEST_P(MemberNameWidths, ALongNameEndsInAnEllipsisAndADevanagariNameKeepsItsLetters)
{
    view.resize(GetParam(), 700);
    const std::string longName = "Ramesh " + std::string(293, 'k');
    server.answerOnce("common/getAll",
                      support::listAnswer({member("m1", longName),
                                           member("m2", "\u0930\u092e\u0947\u0936 "
                                                        "\u0915\u0941\u092e\u093e\u0930")}));
    ASSERT_TRUE(view.pushPage(
        QUrl(QStringLiteral(
            "qrc:/qt/qml/Kovanta/app/modules/registerEnquiry/views/RegisterEnquiryView.qml")),
        {{QStringLiteral("controller"), QVariant::fromValue<QObject *>(page.get())}}));
    ASSERT_TRUE(view.waitFor(QStringLiteral("memberRow1")));
    ASSERT_TRUE(waitForFrame(view.window()));

    QQuickItem *name = view.itemIn(QStringLiteral("memberRow0"), QStringLiteral("memberName"));
    QQuickItem *edit = view.itemIn(QStringLiteral("memberRow0"), QStringLiteral("editButton"));
    ASSERT_TRUE(name && edit);
    EXPECT_EQ(cutToFit(name,
                       QRectF(QPointF(0, 0), QPointF(ViewHarness::sceneRect(edit).left(),
                                                     view.window()->height())),
                       8),
              "");
    EXPECT_EQ(view.itemIn(QStringLiteral("memberRow1"), QStringLiteral("initials"))
                  ->property("text")
                  .toString(),
              QStringLiteral("\u0930\u0915\u0941"));

    server.answer("common/getAll", support::listAnswer({}));
    view.click(name);
    ASSERT_TRUE(view.waitFor(QStringLiteral("profileName")));
    ASSERT_TRUE(waitUntilStill(view.item(QStringLiteral("profileName")))); // the page slides in
    EXPECT_EQ(cutToFit(view.item(QStringLiteral("profileName")),
                       QRectF(0, 0, view.window()->width(), view.window()->height())),
              "");
    // This machine may have no Devanagari font: the text engine says so, which is no fault
    // of the view.
    std::vector<std::string> warnings = view.takeWarnings();
    std::erase_if(warnings, [](const std::string &warning) {
        return warning.starts_with("  OpenType support missing for ");
    });
    EXPECT_EQ(warnings, std::vector<std::string>{});
}

// Scrolled to its end, the register's last row (its name, city, phone badge and edit
// button) lies clear of the round "Add New".
TEST_P(MemberNameWidths, NothingLiesUnderAddNewAtTheRegistersEnd)
{
    view.resize(GetParam(), 680);
    std::vector<Json> members;
    for (int i = 1; i <= 14; ++i)
        members.push_back(member("m" + std::to_string(i), "Member " + std::to_string(i)));
    server.answer("common/getAll", support::listAnswer(members));
    ASSERT_TRUE(view.pushPage(
        QUrl(QStringLiteral(
            "qrc:/qt/qml/Kovanta/app/modules/registerEnquiry/views/RegisterEnquiryView.qml")),
        {{QStringLiteral("controller"), QVariant::fromValue<QObject *>(page.get())}}));
    ASSERT_TRUE(view.waitFor(QStringLiteral("memberRow0")));
    QQuickItem *list = view.itemIn(QStringLiteral("tab1Area"), QStringLiteral("listView"));
    QQuickItem *plus = view.item(QStringLiteral("addNewButton"));
    ASSERT_TRUE(list && plus);
    EXPECT_EQ(ViewHarness::coveredAtRest(list, {plus}), "") << "at rest";
    EXPECT_EQ(ViewHarness::coveredAtEnd(list, {plus}), "");
    EXPECT_NE(view.item(QStringLiteral("memberRow13")), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Widths, MemberNameWidths, ::testing::Values(700, 1024, 1280),
                         [](const auto &info) { return std::to_string(info.param); });

} // namespace
