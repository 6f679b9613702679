// Every command that stores a bill or its payment refuses figures that do not follow from
// the bill: a discount above it, sums that are not its lines', a net amount that is not its
// sub-total with its charges and discount, whatever net the client sends. Nothing is written.

#include "commandBodies.h"
#include "testShop.h"

#include "app/dataModels/money/purchaseBillSums.h"
#include "app/dataModels/money/roundTo.h"
#include "app/dataModels/money/saleBillSums.h"
#include "core/moneyRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace kovanta::devserver;
using namespace kovanta::devserver::testing;
namespace s = kovanta::devserver::testing::seeded;
namespace money = kovanta::money;

namespace {

// Checks the bill figures from two sides. The table of figureCases changes a figure or two in
// otherwise valid command bodies; BillFigures posts each one to a shop of its own and compares the
// answer, and for a refusal the stored data before and after. A separate test settles a bill that
// already has a discount. The last one works the other way round: it draws random carts, lets the
// app's own money functions count them, and hands the results straight to the server's check
// functions, which must not throw.
struct FigureCase
{
    // Becomes the last part of the test's name, so it must be unique and hold only what GoogleTest
    // accepts there: letters and digits, no spaces.
    const char *name;
    const char *command;
    Json body;
    const char *message; // null: accepted
};

// The cases start from bodies that are accepted unchanged, as the cases ending in AsSent show for
// four of the five commands, so a refusal comes from the changed figures. A new command should get
// such a case too.
std::vector<FigureCase> figureCases()
{
    // 1,180.00 (one unit) and 2,360.00 (two units) bills.
    const Json oneUnit = saleBody({s::freeUnit});
    const Json twoUnits = saleBody({s::freeUnit, s::otherUnit});
    const Json otherSale = otherSaleBody();
    // KDM2, pending: sub-total and net 26,499.00, no discount.
    const Json payment = paymentBody(Json::array({paymentEntry(500.0)}));
    // Two units of 14,750.00 and 50.00 of charges: net 29,550.00.
    const Json purchase = purchaseBody({"NV12NEW0001", "NV12NEW0002"});
    // Sets the three figures of a settlement together, so that they can agree or disagree on
    // purpose. With 100.5 off, 26,499.00 leaves a sub-total of 26,398.50, and the net is that
    // rounded to the rupee, 26,399: accepted. With 100 off and the sub-total still 26,499, the
    // sub-total is refused although the net agrees with it.
    const auto settled = [&](double discount, double subTotal, double net) {
        Json body = payment;
        body["invInfo"]["invDiscount"] = discount;
        body["invInfo"]["finalSubTotal"] = subTotal;
        body["invInfo"]["finalNetAmount"] = net;
        return body;
    };
    // For changes that need two fields at once; both are keys at the top level of the body. The
    // body is taken by value, so the shared one stays as it was for the next case.
    const auto twice = [](Json body, const char *first, Json a, const char *second, Json b) {
        body[first] = std::move(a);
        body[second] = std::move(b);
        return body;
    };
    // Messages are compared exactly, so the order of the server's checks matters. A discount of
    // 5000 on a bill of 1,180.00 does not match the lines either, yet this message has to win; 100
    // on 2,360.00 is within the total and gets the one about the lines.
    const char *aboveTotal = "ValidationError: invDiscount Above Total";
    const char *net = "ValidationError: finalNetAmount Does Not Match The Bill";
    // Some pairs agree with each other so that only the lines can give them away: a purchase
    // sub-total of 0 with 50 of charges does make a net of 50. Two sale lines may each be rounded
    // by half a paisa, so a sub-total of 2360.01 passes for 2360.00 and 2360.02 does not. The net
    // is in whole rupees: 29,550 less 100.5 is 29,449.50, sent as 29450.
    return {
        {"SaleDiscountAboveTheBill", "custom/saveSale",
         twice(oneUnit, "invDiscount", 5000, "finalNetAmount", 0), aboveTotal},
        {"SaleDiscountAboveTheBillWithItsNet", "custom/saveSale",
         twice(oneUnit, "invDiscount", 5000, "finalNetAmount", 1180), aboveTotal},
        {"SaleDiscountNotTheLines", "custom/saveSale", with(twoUnits, {"invDiscount"}, 100),
         "ValidationError: invDiscount Does Not Match The Lines"},
        {"SaleNetZero", "custom/saveSale", with(twoUnits, {"finalNetAmount"}, 0), net},
        {"SaleNetARupeeUp", "custom/saveSale", with(twoUnits, {"finalNetAmount"}, 2361), net},
        {"SaleNetWithPaise", "custom/saveSale", with(twoUnits, {"finalNetAmount"}, 2360.4), net},
        {"SaleSubTotalAndNetNotTheLines", "custom/saveSale",
         twice(twoUnits, "finalSubTotal", 2000, "finalNetAmount", 2000),
         "ValidationError: finalSubTotal Does Not Match The Lines"},
        {"SaleSubTotalTwoPaiseOff", "custom/saveSale", with(twoUnits, {"finalSubTotal"}, 2360.02),
         "ValidationError: finalSubTotal Does Not Match The Lines"},
        {"SaleSubTotalAPaisaOffTwoLinesMayRound", "custom/saveSale",
         with(twoUnits, {"finalSubTotal"}, 2360.01), nullptr},
        {"SaleBasicNotTheLines", "custom/saveSale", with(twoUnits, {"finalBasicPrice"}, 1000),
         "ValidationError: finalBasicPrice Does Not Match The Lines"},
        {"SaleGstNotTheLines", "custom/saveSale", with(twoUnits, {"finalGstAmount"}, 0),
         "ValidationError: finalGstAmount Does Not Match The Lines"},
        {"SaleLineSoldForNothing", "custom/saveSale",
         with(oneUnit, {"finalCart", 0, "sellingPrice"}, 0),
         "ValidationError: sellingPrice Does Not Match The Line"},
        {"SaleAsSent", "custom/saveSale", twoUnits, nullptr},

        {"OtherSaleDiscountAboveTheBill", "custom/saveOtherSale",
         twice(otherSale, "invDiscount", 5000, "finalNetAmount", 0), aboveTotal},
        {"OtherSaleDiscountNotTheLines", "custom/saveOtherSale",
         with(otherSale, {"invDiscount"}, 10),
         "ValidationError: invDiscount Does Not Match The Lines"},
        {"OtherSaleNetZero", "custom/saveOtherSale", with(otherSale, {"finalNetAmount"}, 0), net},
        {"OtherSaleNetRoundedTheWrongWay", "custom/saveOtherSale",
         with(otherSale, {"finalNetAmount"}, 1681), net},
        {"OtherSaleSubTotalNotTheLines", "custom/saveOtherSale",
         with(otherSale, {"finalSubTotal"}, 1000),
         "ValidationError: finalSubTotal Does Not Match The Lines"},
        {"OtherSaleAsSent", "custom/saveOtherSale", otherSale, nullptr},

        {"PaymentDiscountAboveTheBill", "custom/savePayment", settled(50000, 0, 0), aboveTotal},
        {"PaymentDiscountAloneAboveTheBill", "custom/savePayment",
         with(payment, {"invInfo", "invDiscount"}, 26500), aboveTotal},
        {"PaymentNetZero", "custom/savePayment", with(payment, {"invInfo", "finalNetAmount"}, 0),
         net},
        {"PaymentNetNotTheSubTotal", "custom/savePayment", settled(100, 26399, 26000), net},
        {"PaymentDiscountNotTakenOff", "custom/savePayment", settled(100, 26499, 26499),
         "ValidationError: finalSubTotal Does Not Match The Bill"},
        {"PaymentAdditionalDiscount", "custom/savePayment", settled(100.5, 26398.5, 26399),
         nullptr},
        {"PaymentAsSent", "custom/savePayment", payment, nullptr},

        {"PurchaseDiscountAboveTheBill", "custom/savePurchase",
         twice(purchase, "invDiscount", "50000", "finalNetAmount", 0), aboveTotal},
        {"PurchaseNetZero", "custom/savePurchase", with(purchase, {"finalNetAmount"}, 0), net},
        {"PurchaseNetWithoutCharges", "custom/savePurchase",
         with(purchase, {"finalNetAmount"}, 29500), net},
        {"PurchaseNetWithoutDiscount", "custom/savePurchase",
         with(purchase, {"invDiscount"}, "100"), net},
        {"PurchaseSubTotalNotTheLines", "custom/savePurchase",
         twice(purchase, "finalSubTotal", 0, "finalNetAmount", 50),
         "ValidationError: finalSubTotal Does Not Match The Lines"},
        {"PurchaseLineCostNotItsParts", "custom/savePurchase",
         with(purchase, {"finalCart", 0, "costPrice"}, 100.0),
         "ValidationError: costPrice Does Not Match The Line"},
        {"PurchaseWithDiscount", "custom/savePurchase",
         twice(purchase, "invDiscount", "100.5", "finalNetAmount", 29450), nullptr},
        {"PurchaseAsSent", "custom/savePurchase", purchase, nullptr},

        {"PurchaseEditDiscountAboveTheBill", "custom/modifyPurchase",
         with(editPurchaseBody(s::chargedBill), {"invDiscount"}, "999999"), aboveTotal},
    };
}

class BillFigures : public ::testing::TestWithParam<FigureCase>
{};

TEST_P(BillFigures, AreRefusedUnlessTheyFollowFromTheBill)
{
    const FigureCase &c = GetParam();
    // A new shop for each case, so a bill saved by an accepted case cannot change what the next
    // one finds.
    TestShop shop;
    const std::string token = shop.signInDemo();
    // Taken after signing in, so that nothing the sign-in may store is mistaken for a write of the
    // command.
    const Json before = shop.backend.storeContents();
    const auto answer = shop.post(c.command, c.body, token);
    if (c.message == nullptr) {
        EXPECT_EQ(answer.status, 200) << answer.body.dump();
        return;
    }
    EXPECT_EQ(answer.status, 400);
    // The whole body is compared, not just its message: a further field in the answer fails the
    // case as well.
    EXPECT_EQ(answer.body.dump(), Json({{"message", c.message}}).dump());
    EXPECT_TRUE(shop.backend.storeContents() == before) << "left writes behind";
}

INSTANTIATE_TEST_SUITE_P(Commands, BillFigures, ::testing::ValuesIn(figureCases()),
                         [](const ::testing::TestParamInfo<FigureCase> &info) {
                             return info.param.name;
                         });

// A settled bill's discount is its own and any additional one: never less.
TEST(BillFiguresOfAPayment, MayNotTakeBackTheBillsOwnDiscount)
{
    TestShop shop;
    const std::string token = shop.signInDemo();
    // A discount of 80 brings the unit from 1,180.00 to 1,100.00. The line, the bill's discount,
    // the sub-total and the net all have to change together, or the sale itself would be refused
    // and there would be no bill to settle.
    Json sale = saleBody({s::freeUnit});
    sale["finalCart"][0]["saleDiscount"] = 80.0;
    sale["finalCart"][0]["sellingPrice"] = 1100.0;
    sale["invDiscount"] = 80.0;
    sale["finalSubTotal"] = 1100.0;
    sale["finalNetAmount"] = 1100.0;
    const auto saved = shop.post("custom/saveSale", sale, token);
    ASSERT_EQ(saved.status, 200) << saved.body.dump();
    Json payment = paymentBody(Json::array());
    payment["invId"] = saved.body["data"]["_id"];
    // These figures agree among themselves: 1,100.00 with the 80 given back is 1,180.00. Only the
    // discount kept with the saved bill shows that they are wrong.
    payment["invInfo"]["invDiscount"] = 0.0;
    payment["invInfo"]["finalSubTotal"] = 1180.0;
    payment["invInfo"]["finalNetAmount"] = 1180.0;
    const Json before = shop.backend.storeContents();
    const auto refused = shop.post("custom/savePayment", payment, token);
    EXPECT_EQ(refused.status, 400);
    EXPECT_EQ(refused.body.dump(),
              Json({{"message", "ValidationError: invDiscount Below The Bill's"}}).dump());
    EXPECT_TRUE(shop.backend.storeContents() == before);

    // The same payment with the bill's own discount, the least it may carry. Its acceptance shows
    // that the refusal above came from the three figures and not from the rest of the body.
    payment["invInfo"]["invDiscount"] = 80.0;
    payment["invInfo"]["finalSubTotal"] = 1100.0;
    payment["invInfo"]["finalNetAmount"] = 1100.0;
    const auto accepted = shop.post("custom/savePayment", payment, token);
    EXPECT_EQ(accepted.status, 200) << accepted.body.dump();
}

// Whatever a cart makes of what is typed (prices and discounts to 0 to 3 decimals, any GST
// percent, up to 30 lines; purchase prices with GST or without; any additional discount on a
// payment), the figures it sends pass.
TEST(BillFiguresOfACart, AlwaysPass)
{
    // The fixed seed makes a failing bill come back on the next run. All draws share this one
    // generator, so adding or moving a draw changes every bill after it.
    std::mt19937 random(20261215);
    // Cuts the number down to its decimals instead of rounding it: 123.4567 at two decimals
    // becomes 123.45. Rounding up could lift a discount above the price or total it was drawn
    // below.
    const auto typed = [&](double below) {
        const int decimals = int(random() % 4);
        const double scale = std::pow(10.0, decimals);
        return std::floor(std::uniform_real_distribution<double>(0, below)(random) * scale) / scale;
    };
    const std::int64_t percents[] = {0, 3, 5, 12, 18, 28};
    for (int bill = 0; bill < 2000; ++bill) {
        const std::size_t count = 1 + random() % 30;
        const std::int64_t percent = percents[random() % 6];
        std::vector<money::SaleLineAmounts> cart;
        Json lines = Json::array();
        std::vector<money::PurchaseLineAmounts> bought;
        std::vector<Json> boughtLines;
        for (std::size_t i = 0; i < count; ++i) {
            const double price = typed(40000);
            // The cart line keeps more decimals than the bill line sent. At 18 %, 15,999.00 splits
            // into 13558.475 and 2440.525 in the cart but is sent as 13558.48 and 2440.53, a paisa
            // too much together. The sums below come from the cart, so over 30 lines they may
            // drift from the sent lines, and the check has to allow for that.
            cart.push_back(money::saleCartLine(price, percent, typed(price)));
            const money::SaleLineAmounts sent = money::saleBillLine(cart.back());
            lines.push_back({{"saleBasicPrice", sent.saleBasicPrice},
                             {"saleGstAmount", sent.saleGstAmount},
                             {"saleDiscount", sent.saleDiscount},
                             {"sellingPrice", sent.sellingPrice}});
            bought.push_back(money::purchaseCartLine(price, percent, random() % 2 == 0));
            boughtLines.push_back({{"basicPrice", money::roundTo(bought.back().basicPrice, 2)},
                                   {"gstAmount", money::roundTo(bought.back().gstAmount, 2)},
                                   {"costPrice", money::roundTo(bought.back().costPrice, 2)}});
        }
        const money::SaleBillSums sums = money::saleBillSums(cart);
        const Json sale = {{"finalBasicPrice", sums.basicPrice},
                           {"finalGstAmount", sums.gstAmount},
                           {"finalSubTotal", sums.subTotal},
                           {"invDiscount", sums.discount},
                           {"finalNetAmount", sums.netAmount}};
        // The check refuses by throwing, so it can be called here without a shop or a sign-in; on
        // a failure the figures are printed.
        EXPECT_NO_THROW(checkSaleBillFigures(sale, lines)) << sale.dump() << lines.dump();

        const double charges = typed(500);
        // Counted once without a discount, only to learn the sub-total. The discount is then drawn
        // below sub-total plus charges, so it cannot exceed the bill, and the sums are counted
        // again with it.
        const money::PurchaseBillSums costs = money::purchaseBillSumsOf(bought, 0, charges);
        const double discount = typed(costs.subTotal + charges);
        const money::PurchaseBillSums purchase =
            money::purchaseBillSumsOf(bought, discount, charges);
        const Json purchaseBody = {{"finalBasicPrice", purchase.basicPrice},
                                   {"finalGstAmount", purchase.gstAmount},
                                   {"finalSubTotal", purchase.subTotal},
                                   {"finalNetAmount", purchase.netAmount}};
        EXPECT_NO_THROW(checkPurchaseBillFigures(purchaseBody, boughtLines, discount, charges))
            << purchaseBody.dump() << " discount " << discount << " charges " << charges;

        // The pending bill as saved, settled with an additional discount.
        const double additional = typed(sums.subTotal);
        const Json pending = {{"finalSubTotal", sums.subTotal}, {"invDiscount", sums.discount}};
        // Left unrounded, while the discount is sent to 2 decimals. With a sub-total of 1,100.00,
        // a discount of 80 and 100.126 more, this is 999.874 and the discount 180.13: together
        // 1180.004, not 1180. The check has to accept such a part of a paisa.
        const double settledSubTotal = sums.subTotal - additional;
        const Json info = {{"invDiscount", money::roundTo(sums.discount + additional, 2)},
                           {"finalSubTotal", settledSubTotal},
                           {"finalNetAmount", money::roundTo(settledSubTotal, 0)}};
        EXPECT_NO_THROW(checkSettledFigures(pending, info)) << pending.dump() << info.dump();
    }
}

} // namespace
