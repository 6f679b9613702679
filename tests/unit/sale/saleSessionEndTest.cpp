// What the sale cart says when the server has forgotten the sign-in while it holds lines.
#include "app/dynamicFiles/frameSessionHooks.h"
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/utils/appClock.h"
#include "app/lockedFiles/widgets/confirmationService.h"
#include "app/modules/shopping/controllers/shoppingController.h"
#include "saleFixture.h"

namespace {

using support::textOf;

using saleRecords::unit;

const Json u1 = unit("u1", "356789012345601");

using SaleSessionEndTest = SaleCartFixture;

// The server has forgotten the sign-in (a restart, a token's expiry) while the cart holds
// lines: the save's "Invalid Token" first says that the sign-in ended and the bill was not
// saved; the sign-out waits until that has been read. With an empty cart nothing is said.
TEST_F(SaleSessionEndTest, AForcedSignOutSaysTheBillWasNotSaved)
{
    FrameSessionHooks frame(registry);
    ASSERT_NO_FATAL_FAILURE(openCart());
    ASSERT_NO_FATAL_FAILURE(addUnit(u1, "1180"));
    ASSERT_NO_FATAL_FAILURE(chooseAction(0));
    typeParty("9876543210", "Asha Nair", "Pune");
    server.answer("custom/saveSale", ScriptedAnswer::error(400, "Invalid Token"));
    shop()->saveBill();

    ASSERT_TRUE(view.waitFor(QStringLiteral("confirmButton")));
    const ConfirmationRequest *notice = ConfirmationService::instance()->current();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->style(), ConfirmationRequest::Style::Notice);
    EXPECT_EQ(notice->heading(), "Signed Out");
    EXPECT_EQ(textOf(view.item(QStringLiteral("subText"))),
              "Your sign-in has ended, so this bill was not saved. Sign in again and enter the "
              "bill again.");
    EXPECT_EQ(textOf(view.item(QStringLiteral("confirmButton"))), "OK");
    const QQuickItem *cancel = view.item(QStringLiteral("cancelButton"));
    EXPECT_TRUE(cancel == nullptr || !cancel->isVisible()) << "a notice has nothing to cancel";
    EXPECT_EQ(banners.lines().back(), "error: Invalid Token");
    EXPECT_TRUE(server.noRequestWithin(200ms));
    EXPECT_EQ(hooks->splashCount(), 0) << "not before the notice is read";

    view.click(QStringLiteral("confirmButton"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return hooks->splashCount() == 1; }, 3000));
    EXPECT_EQ(ConfirmationService::instance()->current(), nullptr);
}

TEST_F(SaleSessionEndTest, AForcedSignOutWithAnEmptyCartSaysNothingMore)
{
    FrameSessionHooks frame(registry);
    ASSERT_NO_FATAL_FAILURE(openCart());
    server.answer("common/getOne", ScriptedAnswer::error(400, "Invalid Token"));
    itemField("skuHelp")->pickSuggestion(QStringLiteral("356789012345601"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return hooks->splashCount() == 1; }, 3000));
    EXPECT_EQ(ConfirmationService::instance()->current(), nullptr);
    EXPECT_EQ(banners.lines(), std::vector<std::string>{"error: Invalid Token"});
}

} // namespace
