// Every command keeps the money rules whoever sends it: amounts are decimal numbers, finite
// and not negative; a line's discount is at most its price; a bill's discount at most its
// sub-total plus charges. A refused command names the field and leaves the store as it was.

#include "commandBodies.h"
#include "testShop.h"

#include <gtest/gtest.h>

using namespace kovanta::devserver;
using namespace kovanta::devserver::testing;
namespace s = kovanta::devserver::testing::seeded;

namespace {

// The sale row that uses this unit must fail on its price. saveSecondSale also answers 400 for a
// unit that is held or sold, so an id in another state would bring a different refusal.
const char *const preOwnedOnSale = "6b1d2c0000000000a11ce8a2"; // in stock

// One request that must be refused. The rows are built by refusedAmounts() and run one by one by
// the parameterised test below, so a new rule needs a new row and no new test code.
struct RefusedAmount
{
    // Ends up in the test's full name, so it must be unique and hold letters, digits or
    // underscores; GoogleTest rejects other characters and duplicates.
    const char *name;
    const char *command;
    Json body;
    // Written without the "ValidationError: " prefix, which the test adds before it compares.
    const char *message;
};

// Starts from one body per command and lets with() give a changed copy, so a row differs from a
// normal request in the amount under test. Values sit just past the limit where a limit exists:
// the second other-sale line costs 424.07 + 76.33 = 500.40, so a discount of 500.41 is refused.
// Amounts come both as numbers and as texts, because both forms have to meet the same rules.
std::vector<RefusedAmount> refusedAmounts()
{
    const Json sale = saleBody({s::freeUnit});
    const Json otherSale = otherSaleBody();
    const Json later = addSaleLaterBody(s::freeUnit, s::financeBill);
    // The discount limit of this bill is 14750 + 50 = 14800, so the row with "14800.01" is one
    // hundredth above it.
    const Json purchase = purchaseBody({"NV12NEW0001"}); // 14750 and 50 of charges
    const Json temp = tempPurchaseBody({"NV12TMP0001"});
    const Json payment = paymentBody(Json::array({paymentEntry(500.0)}));
    // Two units give 29500, which is why "29500.01" is the first refused discount at two decimals.
    const Json edit = editPurchaseBody(s::chargedBill); // two units of 14750
    const Json added = addPurchaseUnitBody(s::chargedBill, "NV12ADD0001");
    const Json preOwned = preOwnedPurchaseBody("9847012345", "Meera N");
    // The correction takes the fields of a purchase plus the id of the unit to change, so the
    // purchase body is reused with stockId set.
    const Json preOwnedEdit = with(preOwned, {"stockId"}, s::preOwnedUnit);
    const Json preOwnedSale = preOwnedSaleBody(preOwnedOnSale, "9847012345", "Meera N");
    // Written through the general insert command instead of a trade command, to show that the
    // amount rule also holds for a record sent straight to a model. The amount is a text here, and
    // its sign is still seen.
    const Json ledgerEntry = {{"useModel", "MemberTransaction"},
                              {"useData",
                               {{"memberId", s::meera},
                                {"transDate", "2026-12-15"},
                                {"transAmount", "-0.01"},
                                {"transType", "Credit"},
                                {"transSource", "Payment"},
                                {"transPaymentMethod", s::card}}}};
    // The same check for a partial update: the data names a single field, and a negative value in
    // it is enough for a refusal.
    const Json modelPrice = {{"useModel", "ProductModel"},
                             {"useUpdateWhere", s::nova12},
                             {"useData", {{"dealerPrice", -0.01}}}};
    // The order of the checks shows in the first two rows. A discount of 2000 on a unit of 1180 is
    // above its price; when the selling price is also sent as 1180 - 2000 = -820, the negative
    // price is reported instead. Null counts as missing and gives "is Required", while "0x10",
    // "1e3", "NaN" and "Infinity" are present but no plain decimals and give "is Invalid".
    return {
        {"SaleDiscountAbovePrice", "custom/saveSale",
         with(sale, {"finalCart", 0, "saleDiscount"}, 2000.0), "saleDiscount Above Price"},
        {"SaleNegativeSellingPrice", "custom/saveSale",
         with(with(sale, {"finalCart", 0, "saleDiscount"}, 2000.0),
              {"finalCart", 0, "sellingPrice"}, -820.0),
         "sellingPrice Cannot Be Negative"},
        {"SaleNegativeDiscount", "custom/saveSale",
         with(sale, {"finalCart", 0, "saleDiscount"}, -0.01), "saleDiscount Cannot Be Negative"},
        {"SaleNegativeBill", "custom/saveSale", with(sale, {"finalNetAmount"}, -3820.0),
         "finalNetAmount Cannot Be Negative"},
        {"SaleNegativeBillDiscount", "custom/saveSale", with(sale, {"invDiscount"}, -0.01),
         "invDiscount Cannot Be Negative"},
        {"SaleHexPrice", "custom/saveSale", with(sale, {"finalCart", 0, "saleBasicPrice"}, "0x10"),
         "saleBasicPrice is Invalid"},
        {"SaleExponentText", "custom/saveSale",
         with(sale, {"finalCart", 0, "saleGstAmount"}, "1e3"), "saleGstAmount is Invalid"},
        {"SaleNanText", "custom/saveSale", with(sale, {"finalSubTotal"}, "NaN"),
         "finalSubTotal is Invalid"},
        {"SaleMissingPrice", "custom/saveSale",
         with(sale, {"finalCart", 0, "sellingPrice"}, nullptr), "sellingPrice is Required"},
        {"OtherSaleDiscountAbovePrice", "custom/saveOtherSale",
         with(otherSale, {"stock", 1, "saleDiscount"}, 500.41), "saleDiscount Above Price"},
        {"OtherSaleNegativePrice", "custom/saveOtherSale",
         with(otherSale, {"stock", 0, "sellingPrice"}, -0.01), "sellingPrice Cannot Be Negative"},
        {"OtherSaleInfiniteBill", "custom/saveOtherSale",
         with(otherSale, {"finalNetAmount"}, "Infinity"), "finalNetAmount is Invalid"},
        {"AddedLineDiscountAbovePrice", "custom/addSaleLater",
         with(later, {"saleDiscount"}, 1180.01), "saleDiscount Above Price"},
        {"AddedLineNegativeTax", "custom/addSaleLater", with(later, {"saleGstAmount"}, -0.01),
         "saleGstAmount Cannot Be Negative"},
        {"PurchaseHexDiscount", "custom/savePurchase", with(purchase, {"invDiscount"}, "0x10"),
         "invDiscount is Invalid"},
        {"PurchaseNegativeDiscount", "custom/savePurchase",
         with(purchase, {"invDiscount"}, "-0.01"), "invDiscount Cannot Be Negative"},
        {"PurchaseDiscountAboveTotal", "custom/savePurchase",
         with(purchase, {"invDiscount"}, "14800.01"), "invDiscount Above Total"},
        {"PurchaseExponentCharges", "custom/savePurchase", with(purchase, {"invAddCharges"}, "1e3"),
         "invAddCharges is Invalid"},
        {"PurchaseNegativeBill", "custom/savePurchase", with(purchase, {"finalNetAmount"}, -0.01),
         "finalNetAmount Cannot Be Negative"},
        {"PurchaseNegativeCost", "custom/savePurchase",
         with(purchase, {"finalCart", 0, "costPrice"}, -0.01), "costPrice Cannot Be Negative"},
        {"PurchaseHexTrueValue", "custom/savePurchase",
         with(purchase, {"finalCart", 0, "trueValue"}, "0x10"), "trueValue is Invalid"},
        {"TempPurchaseNegativeTax", "custom/saveTempPurchase",
         with(temp, {"finalCart", 0, "gstAmount"}, -0.01), "gstAmount Cannot Be Negative"},
        {"PaymentNegativeEntry", "custom/savePayment",
         with(payment, {"paymentLogs", 0, "transAmount"}, -26499.0),
         "transAmount Cannot Be Negative"},
        {"PaymentEntryNoRecord", "custom/savePayment", with(payment, {"paymentLogs", 0}, "500"),
         "paymentLogs Entry Must Be an Object"},
        {"PaymentNegativeSubTotal", "custom/savePayment",
         with(payment, {"invInfo", "finalSubTotal"}, -0.01), "finalSubTotal Cannot Be Negative"},
        {"PaymentHexNetAmount", "custom/savePayment",
         with(payment, {"invInfo", "finalNetAmount"}, "0x10"), "finalNetAmount is Invalid"},
        {"EditedBillHexDiscount", "custom/modifyPurchase", with(edit, {"invDiscount"}, "0x10"),
         "invDiscount is Invalid"},
        {"EditedBillDiscountAboveTotal", "custom/modifyPurchase",
         with(edit, {"invDiscount"}, "29500.01"), "invDiscount Above Total"},
        {"EditedBillNegativeCharges", "custom/modifyPurchase",
         with(edit, {"invAddCharges"}, "-0.01"), "invAddCharges Cannot Be Negative"},
        {"AddedUnitNegativeCost", "custom/modifyPurchase", with(added, {"costPrice"}, "-0.01"),
         "costPrice Cannot Be Negative"},
        {"PreOwnedNegativeCost", "custom/saveSecondPurchase",
         with(preOwned, {"costPrice"}, "-0.01"), "costPrice Cannot Be Negative"},
        {"PreOwnedHexCost", "custom/saveSecondPurchase", with(preOwned, {"costPrice"}, "0x10"),
         "costPrice is Invalid"},
        {"PreOwnedEditNegativeCost", "custom/updateSecondPurchase",
         with(preOwnedEdit, {"costPrice"}, -1.0), "costPrice Cannot Be Negative"},
        {"PreOwnedNegativeSale", "custom/saveSecondSale",
         with(preOwnedSale, {"sellingPrice"}, "-0.01"), "sellingPrice Cannot Be Negative"},
        {"LedgerEntryNegative", "common/insertOne", ledgerEntry, "transAmount Cannot Be Negative"},
        {"ModelNegativePrice", "common/updateOne", modelPrice, "dealerPrice Cannot Be Negative"},
    };
}

// Empty on purpose: the shop is made inside the test body, and the base class supplies the row
// through GetParam().
struct RefusedAmounts : ::testing::TestWithParam<RefusedAmount>
{};

// Takes a copy of the store, sends the row's command and compares the store again. A command that
// wrote a unit or a customer before it found the bad amount would pass the status check but fail
// the last one.
TEST_P(RefusedAmounts, AreRefusedNamingTheFieldAndLeaveTheStoreAsItWas)
{
    const RefusedAmount &c = GetParam();
    TestShop shop;
    const std::string token = shop.signInDemo();
    // Copied after the sign-in, so that whatever signing in may store is not counted as a change
    // made by the command.
    const Json before = shop.backend.storeContents();
    const std::string command = c.command;
    // The general update is sent with PUT and the other commands in the table with POST. A new row
    // for another PUT command has to be added to this condition.
    const auto answer = command == "common/updateOne" ? shop.put(command, c.body, token)
                                                      : shop.post(command, c.body, token);
    EXPECT_EQ(answer.status, 400);
    // The whole body is compared as text, so an additional key next to the message fails too. For
    // the first row it is {"message":"ValidationError: saleDiscount Above Price"}.
    EXPECT_EQ(answer.body.dump(),
              Json({{"message", std::string("ValidationError: ") + c.message}}).dump());
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both complete stores on a failure.
    EXPECT_TRUE(shop.backend.storeContents() == before) << "writes were left behind";
}

INSTANTIATE_TEST_SUITE_P(Commands, RefusedAmounts, ::testing::ValuesIn(refusedAmounts()),
                         [](const ::testing::TestParamInfo<RefusedAmount> &info) {
                             // Without this function GoogleTest would number the rows, and a
                             // failure would not tell which amount was let through.
                             return std::string(info.param.name);
                         });

// Holds the cases that need more than one request or a look at the stored values. GoogleTest
// builds a new fixture for each test, so no test sees the bills of another.
struct MoneyRules : ::testing::Test
{
    TestShop shop;
    // Initialised from shop, so it must stay declared after it; members are built in the order of
    // their declaration.
    std::string token = shop.signInDemo();

    // Looks in the raw store instead of asking a command, so links between records are still plain
    // ids. The model must be a name the store holds, because the contents are const and a missing
    // key cannot be added.
    Json stored(const char *model, const std::string &id)
    {
        const Json contents = shop.backend.storeContents();
        for (const Json &record : contents[model]) {
            if (record["_id"] == id)
                return record;
        }
        // An unknown id gives null, and a value compared with a field of it then fails the
        // expectation.
        return nullptr;
    }
};

// The accepted side of the limits: a discount equal to the price and a discount equal to the bill
// must pass, so the checks have to refuse "above" and not "equal".
TEST_F(MoneyRules, AFreeUnitAndADiscountOfTheWholeBillAreKept)
{
    // The price before discount is 1180, so this discount leaves 0. The selling price, sub-total
    // and net amount are set to 0 below to agree with it, and a zero must not be taken for a
    // missing amount.
    Json free = with(saleBody({s::freeUnit}), {"finalCart", 0, "saleDiscount"}, 1180.0);
    free = with(free, {"finalCart", 0, "sellingPrice"}, 0.0);
    free = with(with(free, {"finalSubTotal"}, 0.0), {"finalNetAmount"}, 0.0);
    // The bill repeats the 1180 given on its line while its sub-total is 0, and the sale is still
    // expected to pass.
    free = with(free, {"invDiscount"}, 1180.0);
    const auto sold = shop.post("custom/saveSale", free, token);
    ASSERT_EQ(sold.status, 200) << sold.body.dump();
    EXPECT_EQ(stored("PurchaseStock", s::freeUnit)["sellingPrice"], 0.0);

    // 14750 for the unit and 50 of charges make 14800, so the net amount becomes 0. The charges
    // must count towards the limit, or this discount would be refused.
    Json whole = with(purchaseBody({"NV12NEW0001"}), {"invDiscount"}, "14800");
    whole = with(whole, {"finalNetAmount"}, 0.0);
    const auto bought = shop.post("custom/savePurchase", whole, token);
    ASSERT_EQ(bought.status, 200) << bought.body.dump();
    EXPECT_EQ(stored("PurchaseInvoice", bought.body["data"]["_id"])["invDiscount"], 14800.0);
}

TEST_F(MoneyRules, TypedAmountsAreReadAsDecimals)
{
    // Blanks around the digits, a bare decimal point and an empty "If Any" field pass.
    Json purchase = with(purchaseBody({"NV12NEW0001"}), {"invDiscount"}, " 12.5 ");
    // An empty text is stored as 0.0, unlike a null selling price, which is refused as missing.
    purchase = with(purchase, {"invAddCharges"}, "");
    purchase = with(purchase, {"finalCart", 0, "trueValue"}, "14737.");
    // 14750 + 0 - 12.5, to a whole number.
    purchase = with(purchase, {"finalNetAmount"}, 14738.0);
    const auto saved = shop.post("custom/savePurchase", purchase, token);
    ASSERT_EQ(saved.status, 200) << saved.body.dump();
    const Json bill = stored("PurchaseInvoice", saved.body["data"]["_id"]);
    // Compared as dumped text because a JSON comparison treats 0 and 0.0 as equal. The text also
    // proves that a floating-point number was stored and not the string that was typed.
    EXPECT_EQ(bill["invDiscount"].dump(), "12.5");
    EXPECT_EQ(bill["invAddCharges"].dump(), "0.0");
    // In the raw store the bill lists its units by id, so the unit is fetched by a second lookup.
    EXPECT_EQ(stored("PurchaseStock", bill["stock"][0])["trueValue"].dump(), "14737.0");
}

// Covers a refusal that depends on the stored bill: the second request carries no amount, so the
// command has to work out the new total itself. With one unit left it is 14750, and 14750 - 29000
// = -14250.
TEST_F(MoneyRules, AUnitTakenOutMayNotLeaveTheDiscountAboveTheBill)
{
    // 29000 of discount on two units of 14750: taking one out would make the bill negative.
    ASSERT_EQ(shop.post("custom/modifyPurchase",
                        with(editPurchaseBody(s::chargedBill), {"invDiscount"}, "29000"), token)
                  .status,
              200);
    // Taken after the first edit, which is a valid change and must stay. The comparison below then
    // covers the attempted removal alone.
    const Json before = shop.backend.storeContents();
    const auto answer = shop.post("custom/modifyPurchase",
                                  {{"actionType", "deleteSingle"},
                                   {"skipMiddleWare", true},
                                   {"invId", s::chargedBill},
                                   {"stockId", s::chargedUnit}},
                                  token);
    EXPECT_EQ(answer.status, 400);
    EXPECT_EQ(answer.body["message"], "ValidationError: invDiscount Above Total");
    EXPECT_TRUE(shop.backend.storeContents() == before);
}

} // namespace
