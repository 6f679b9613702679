// The window's close request while the sale cart holds a bill no save has taken.
#include "app/lockedFiles/widgets/confirmationService.h"
#include "app/modules/shopping/controllers/shoppingController.h"
#include "app/windowCloseGuard.h"
#include "saleFixture.h"

#include <QGuiApplication>

namespace {

using saleRecords::unit;
using support::textOf;

const Json u1 = unit("u1", "356789012345601");

// How the bill stands when the window is asked to close.
enum class Bill { emptyCart, linesInCart, saveAnswered, saveNeverAnswered };

struct CloseCase
{
    const char *name;
    Bill bill;
    bool asked;     // "Leave without saving the bill?" shows
    int linesAfter; // the cart's lines once the close is settled
};

class SaleWindowCloseTest : public SaleCartFixture, public ::testing::WithParamInterface<CloseCase>
{
protected:
    void SetUp() override
    {
        SaleCartFixture::SetUp();
        QGuiApplication::setQuitOnLastWindowClosed(false); // the test goes on after the close
        guard = new WindowCloseGuard(view.window());
    }
    void TearDown() override
    {
        WindowCloseGuard::setSaveWaitLimit(std::chrono::milliseconds(0));
        QGuiApplication::setQuitOnLastWindowClosed(true);
        SaleCartFixture::TearDown();
    }

    // The window manager's close request, as the window's close button sends it.
    void requestClose() { view.window()->close(); }
    bool windowShown() const { return view.window()->isVisible(); }
    const ConfirmationRequest *question() const
    {
        return ConfirmationService::instance()->current();
    }

    QPointer<WindowCloseGuard> guard;
};

// A cart with lines asks before the app ends, and keeps its lines; Stay keeps the window,
// Leave closes it. An empty cart closes at once. A save on its way is waited for: once its
// answer has emptied the cart the window closes unasked; a save not answered within the
// bounded wait leaves the cart as it was, and the question comes.
TEST_P(SaleWindowCloseTest, TheWindowClosesOnlyWhenNothingIsLost)
{
    const CloseCase &c = GetParam();
    ASSERT_NO_FATAL_FAILURE(openCart());
    if (c.bill != Bill::emptyCart)
        ASSERT_NO_FATAL_FAILURE(addUnit(u1, "1180"));
    if (c.bill == Bill::saveAnswered || c.bill == Bill::saveNeverAnswered) {
        ASSERT_NO_FATAL_FAILURE(chooseAction(0));
        typeParty("9876543210", "Asha Nair", "Pune");
        const ScriptedAnswer saved = ScriptedAnswer::fromJson(
            {{"message", "Sale Info Saved Successfully"}, {"data", {{"_id", "b1"}}}});
        if (c.bill == Bill::saveAnswered) {
            server.answerOnce("custom/saveSale", saved.after(800ms));
        } else {
            WindowCloseGuard::setSaveWaitLimit(400ms);
            server.answerOnce("custom/saveSale", saved.after(20s));
        }
        shop()->saveBill();
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return !server.requestsTo("custom/saveSale").empty(); }, 3000));
    }

    requestClose();
    if (c.bill == Bill::saveAnswered || c.bill == Bill::saveNeverAnswered) {
        EXPECT_TRUE(windowShown()) << "the save's answer is awaited first";
        EXPECT_EQ(question(), nullptr);
        EXPECT_TRUE(guard->isHolding());
    }
    if (!c.asked) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !windowShown(); }, 5000));
        EXPECT_EQ(question(), nullptr);
        EXPECT_EQ(sale->cart().count(), c.linesAfter);
        return;
    }

    ASSERT_TRUE(view.waitFor(QStringLiteral("confirmButton")));
    ASSERT_NE(question(), nullptr);
    EXPECT_EQ(question()->heading(), "Leave without saving the bill?");
    EXPECT_EQ(textOf(view.item(QStringLiteral("confirmButton"))), "Leave");
    EXPECT_EQ(textOf(view.item(QStringLiteral("cancelButton"))), "Stay");
    EXPECT_TRUE(windowShown());
    EXPECT_EQ(sale->cart().count(), c.linesAfter);
    requestClose(); // a second request while asking asks nothing more
    EXPECT_TRUE(windowShown());

    view.click(QStringLiteral("cancelButton"));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return question() == nullptr && !guard->isHolding(); }, 3000));
    EXPECT_TRUE(windowShown()) << "Stay keeps the app";
    EXPECT_EQ(sale->cart().count(), c.linesAfter);

    requestClose();
    ASSERT_TRUE(QTest::qWaitFor([&] { return question() != nullptr; }, 3000));
    ASSERT_TRUE(view.waitFor(QStringLiteral("confirmButton")));
    view.click(QStringLiteral("confirmButton"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !windowShown(); }, 3000)) << "Leave closes it";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaleWindowCloseTest,
    ::testing::Values(CloseCase{"CartWithLines", Bill::linesInCart, true, 1},
                      CloseCase{"EmptyCart", Bill::emptyCart, false, 0},
                      CloseCase{"SaveOnItsWayIsAnswered", Bill::saveAnswered, false, 0},
                      CloseCase{"SaveOnItsWayNotAnsweredInTime", Bill::saveNeverAnswered, true, 1}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
