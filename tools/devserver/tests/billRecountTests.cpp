// A saved bill restated after a unit leaves or joins it (a line deleted, a unit added later,
// an exchange out cancelled, a held unit returned, a purchase bill modified) counts its
// figures as its first save counted the cart: they are those of a first save of the lines it
// then holds, never the 2-decimal line values added up.

#include "commandBodies.h"
#include "testShop.h"

#include "app/dataModels/money/gstSplit.h"
#include "app/dataModels/money/purchaseBillSums.h"
#include "app/dataModels/money/roundTo.h"
#include "app/dataModels/money/saleBillSums.h"
#include "core/moneyRounding.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

using namespace kovanta::devserver;
using namespace kovanta::devserver::testing;
namespace money = kovanta::money;

namespace {

// A unit at the price typed (GST included, 18 % as every product type of the demo shop)
// less the discount typed.
struct TypedLine
{
    std::string unit;
    double price = 15999;
    double discount = 0;
};

money::SaleLineAmounts cartLineOf(const TypedLine &line)
{
    return money::saleCartLine(line.price, 18, line.discount);
}

// What a first save of these lines sends and the bill keeps.
money::SaleBillSums firstSaveOf(const std::vector<TypedLine> &lines)
{
    std::vector<money::SaleLineAmounts> cart;
    for (const TypedLine &line : lines)
        cart.push_back(cartLineOf(line));
    return money::saleBillSums(cart);
}

Json saleBillLine(const TypedLine &line, const std::string &billType)
{
    const money::SaleLineAmounts sent = money::saleBillLine(cartLineOf(line));
    return {{"productId", line.unit},
            {"saleBasicPrice", sent.saleBasicPrice},
            {"saleGstAmount", sent.saleGstAmount},
            {"saleDiscount", sent.saleDiscount},
            {"sellingPrice", sent.sellingPrice},
            {"currentStatus", billType},
            {"hideSku", false}};
}

// "custom/saveSale" of these lines, as the cart sends it.
Json cartSaleBody(const std::vector<TypedLine> &lines, const std::string &billType)
{
    std::vector<std::string> units;
    Json billLines = Json::array();
    for (const TypedLine &line : lines) {
        units.push_back(line.unit);
        billLines.push_back(saleBillLine(line, billType));
    }
    const money::SaleBillSums sums = firstSaveOf(lines);
    Json body = saleBody(units, billType);
    if (billType == "exchangedOut")
        body["memberType"] = "Barter";
    body["finalCart"] = billLines;
    body["finalBasicPrice"] = sums.basicPrice;
    body["finalGstAmount"] = sums.gstAmount;
    body["finalSubTotal"] = sums.subTotal;
    body["invDiscount"] = sums.discount;
    body["finalNetAmount"] = sums.netAmount;
    body["finalRoundOff"] = roundOffText(sums.netAmount, sums.subTotal);
    return body;
}

// "custom/addSaleLater" as the saved bill's item form sends it: the split to 2 decimals.
Json addLaterBody(const TypedLine &line, const std::string &bill)
{
    const money::GstSplit split = money::splitGstIncluded(line.price, 18, 2);
    const double discount = money::roundTo(line.discount, 2);
    Json body = addSaleLaterBody(line.unit, bill);
    body["saleBasicPrice"] = split.basic;
    body["saleGstAmount"] = split.gst;
    body["saleDiscount"] = discount;
    body["sellingPrice"] = money::roundTo(line.price - discount, 2);
    body["hideSku"] = false;
    return body;
}

std::int64_t paiseOf(const Json &bill, const char *key)
{
    return money::paise(bill[key].get<double>());
}

// 15,999.00 units, a few of them discounted by odd amounts.
std::vector<TypedLine> typedLines(const std::vector<std::string> &units)
{
    std::vector<TypedLine> lines;
    for (std::size_t i = 0; i < units.size(); ++i)
        lines.push_back({units[i], 15999, i % 4 == 1 ? 40.37 : i % 4 == 3 ? 0.5 : 0});
    return lines;
}

struct BillRecount : ::testing::Test
{
    TestShop shop;
    std::string token = shop.signInDemo();

    ApiResponse post(const char *command, const Json &body)
    {
        return shop.post(command, body, token);
    }
    Json byId(const char *model, const std::string &id)
    {
        return post("common/getOne", {{"useModel", model}, {"useWhere", {{"_id", id}}}})
            .body["data"];
    }
    Json live(const char *model, const Json &where)
    {
        Json all = Json::array();
        const Json found =
            post("common/getAll", {{"useModel", model}, {"useWhere", where}}).body["data"]["docs"];
        for (const Json &record : found) {
            if (record["status"] == 1)
                all.push_back(record);
        }
        return all;
    }
    // New Nova 12 units in stock, bought for the test.
    std::vector<std::string> boughtUnits(std::size_t count, const std::string &prefix = "RC")
    {
        std::vector<std::string> skus;
        for (std::size_t i = 0; i < count; ++i)
            skus.push_back(prefix + std::to_string(1000000 + i));
        const auto bought = post("custom/savePurchase", purchaseBody(skus));
        EXPECT_EQ(bought.status, 200) << bought.body.dump();
        std::vector<std::string> units;
        for (const std::string &sku : skus) {
            const Json found = live("PurchaseStock", {{"sku", sku}});
            EXPECT_EQ(found.size(), 1u) << sku;
            if (!found.empty())
                units.push_back(found[0]["_id"]);
        }
        return units;
    }
    std::string savedBill(const std::vector<TypedLine> &lines, const std::string &billType)
    {
        const auto saved = post("custom/saveSale", cartSaleBody(lines, billType));
        EXPECT_EQ(saved.status, 200) << saved.body.dump();
        return saved.body["data"]["_id"];
    }
    // The bill's figures are a first save's of these lines, and add up within the paisa its
    // three sums may each round by.
    void expectFirstSaveFigures(const std::string &billId, const std::vector<TypedLine> &lines)
    {
        const Json bill = byId("SaleInvoice", billId);
        const money::SaleBillSums sums = firstSaveOf(lines);
        EXPECT_EQ(bill["stock"].size(), lines.size());
        EXPECT_EQ(bill["finalQty"], lines.size());
        EXPECT_EQ(bill["finalBasicPrice"], sums.basicPrice);
        EXPECT_EQ(bill["finalGstAmount"], sums.gstAmount);
        EXPECT_EQ(bill["invDiscount"], sums.discount);
        EXPECT_EQ(bill["finalSubTotal"], sums.subTotal);
        EXPECT_EQ(bill["finalNetAmount"], sums.netAmount);
        EXPECT_EQ(bill["finalRoundOff"], roundOffText(sums.netAmount, sums.subTotal));
        const auto left = paiseOf(bill, "finalBasicPrice") + paiseOf(bill, "finalGstAmount") -
                          paiseOf(bill, "invDiscount");
        EXPECT_LE(std::llabs(left - paiseOf(bill, "finalSubTotal")), 1)
            << bill["finalBasicPrice"] << " + " << bill["finalGstAmount"] << " - "
            << bill["invDiscount"] << " = " << bill["finalSubTotal"];
    }
};

// A bill of 25 units of 15,999.00: the first save's figures add up to the paisa, and after
// each change they are those of a first save of the lines it then holds, still adding up. The
// 2-decimal values added up would be 24 paise off after the first delete.
TEST_F(BillRecount, DeleteAndAddLaterKeepAFirstSavesFigures)
{
    const std::vector<std::string> units = boughtUnits(27);
    std::vector<TypedLine> lines = typedLines(units);
    // Two units added later, split to 2 decimals as the saved bill's item form does.
    const std::vector<TypedLine> later(lines.end() - 2, lines.end());
    lines.resize(25);
    const std::string billId = savedBill(lines, "soldOut");
    expectFirstSaveFigures(billId, lines);
    const Json first = byId("SaleInvoice", billId);
    EXPECT_EQ(paiseOf(first, "finalBasicPrice") + paiseOf(first, "finalGstAmount") -
                  paiseOf(first, "invDiscount"),
              paiseOf(first, "finalSubTotal"));

    for (const std::size_t at : {std::size_t(1), std::size_t(0), std::size_t(5)}) {
        SCOPED_TRACE("delete line " + std::to_string(at));
        const auto deleted = post("custom/deleteSaleSingle", saleUnitBody(billId, lines[at].unit));
        ASSERT_EQ(deleted.status, 200) << deleted.body.dump();
        lines.erase(lines.begin() + std::ptrdiff_t(at));
        expectFirstSaveFigures(billId, lines);
    }
    for (const TypedLine &unit : later) {
        const auto added = post("custom/addSaleLater", addLaterBody(unit, billId));
        ASSERT_EQ(added.status, 200) << added.body.dump();
        lines.push_back(unit);
        expectFirstSaveFigures(billId, lines);
    }
}

// A held unit returned and an exchange out cancelled take their unit off a bill of several:
// the bill left is a first save's of the units still on it.
TEST_F(BillRecount, HoldReturnAndExchangeCancelKeepAFirstSavesFigures)
{
    struct Path
    {
        const char *billType;
        std::function<ApiResponse(BillRecount &, const std::string &unit)> takeOff;
    };
    const std::vector<Path> paths = {
        {"onHold",
         [](BillRecount &t, const std::string &unit) {
             const Json hold = t.live("OnHold", {{"stock", unit}});
             return t.post("custom/returnOnHold", returnHoldBody(hold.at(0)["_id"], unit));
         }},
        {"exchangedOut", [](BillRecount &t, const std::string &unit) {
             const Json exchange = t.live("Barter", {{"stock", unit}});
             return t.post("custom/cancelExchange",
                           cancelExchangeBody(exchange.at(0)["_id"], unit, "Out"));
         }}};
    for (const Path &path : paths) {
        SCOPED_TRACE(path.billType);
        std::vector<TypedLine> lines = typedLines(boughtUnits(6, path.billType));
        const std::string billId = savedBill(lines, path.billType);
        expectFirstSaveFigures(billId, lines);
        for (const std::size_t at : {std::size_t(3), std::size_t(0)}) {
            const auto answer = path.takeOff(*this, lines[at].unit);
            ASSERT_EQ(answer.status, 200) << answer.body.dump();
            lines.erase(lines.begin() + std::ptrdiff_t(at));
            expectFirstSaveFigures(billId, lines);
        }
    }
}

// ---- The purchase side ----

money::PurchaseLineAmounts purchaseCartLine(double price)
{
    return money::purchaseCartLine(price, 18, true);
}

Json purchaseBillLine(const std::string &sku, double price)
{
    const money::PurchaseLineAmounts cart = purchaseCartLine(price);
    Json line = purchaseLine(sku);
    line["basicPrice"] = money::roundTo(cart.basicPrice, 2);
    line["gstAmount"] = money::roundTo(cart.gstAmount, 2);
    line["costPrice"] = money::roundTo(cart.costPrice, 2);
    return line;
}

money::PurchaseBillSums purchaseFirstSaveOf(const std::vector<double> &prices, double discount,
                                            double charges)
{
    std::vector<money::PurchaseLineAmounts> cart;
    for (const double price : prices)
        cart.push_back(purchaseCartLine(price));
    return money::purchaseBillSumsOf(cart, discount, charges);
}

// A purchase bill of units bought at 15,999.00 (GST included) and one at 999.00, modified:
// a unit taken out, one added, the discount and charges changed. Each time its figures and
// its units' true values are a first save's of the units it then holds.
TEST_F(BillRecount, PurchaseModifyKeepsAFirstSavesFigures)
{
    std::vector<double> prices = {15999, 15999, 999, 15999, 15999};
    std::vector<std::string> skus;
    Json lines = Json::array();
    for (std::size_t i = 0; i < prices.size(); ++i) {
        skus.push_back("PM" + std::to_string(2000000 + i));
        lines.push_back(purchaseBillLine(skus.back(), prices[i]));
    }
    double discount = 0;
    double charges = 50;
    const money::PurchaseBillSums first = purchaseFirstSaveOf(prices, discount, charges);
    for (std::size_t i = 0; i < prices.size(); ++i)
        lines[i]["trueValue"] = first.trueValues[i];
    Json body = purchaseBody(skus);
    body["finalCart"] = lines;
    body["finalBasicPrice"] = first.basicPrice;
    body["finalGstAmount"] = first.gstAmount;
    body["finalSubTotal"] = first.subTotal;
    body["finalNetAmount"] = first.netAmount;
    body["finalRoundOff"] = roundOffText(first.netAmount, first.total);
    const auto saved = post("custom/savePurchase", body);
    ASSERT_EQ(saved.status, 200) << saved.body.dump();
    const std::string billId = saved.body["data"]["_id"];

    const auto expectFirstSave = [&] {
        const Json bill = byId("PurchaseInvoice", billId);
        const money::PurchaseBillSums sums = purchaseFirstSaveOf(prices, discount, charges);
        EXPECT_EQ(bill["finalQty"], prices.size());
        EXPECT_EQ(bill["finalBasicPrice"], sums.basicPrice);
        EXPECT_EQ(bill["finalGstAmount"], sums.gstAmount);
        EXPECT_EQ(bill["finalSubTotal"], sums.subTotal);
        EXPECT_EQ(bill["finalNetAmount"], sums.netAmount);
        EXPECT_EQ(bill["finalRoundOff"], roundOffText(sums.netAmount, sums.total));
        EXPECT_LE(std::llabs(paiseOf(bill, "finalBasicPrice") + paiseOf(bill, "finalGstAmount") -
                             paiseOf(bill, "finalSubTotal")),
                  1);
        ASSERT_EQ(bill["stock"].size(), prices.size());
        for (std::size_t i = 0; i < prices.size(); ++i)
            EXPECT_EQ(bill["stock"][i]["trueValue"], sums.trueValues[i]) << i;
    };
    expectFirstSave();

    const Json kept = byId("PurchaseInvoice", billId);
    const auto deleted = post("custom/modifyPurchase", {{"actionType", "deleteSingle"},
                                                        {"invId", billId},
                                                        {"stockId", kept["stock"][1]["_id"]},
                                                        {"skipMiddleWare", true}});
    ASSERT_EQ(deleted.status, 200) << deleted.body.dump();
    prices.erase(prices.begin() + 1);
    expectFirstSave();

    const money::PurchaseLineAmounts cart = purchaseCartLine(15999);
    Json add = addPurchaseUnitBody(billId, "PM3000000");
    add["basicPrice"] = money::roundTo(cart.basicPrice, 2);
    add["gstAmount"] = money::roundTo(cart.gstAmount, 2);
    add["costPrice"] = money::roundTo(cart.costPrice, 2);
    const auto added = post("custom/modifyPurchase", add);
    ASSERT_EQ(added.status, 200) << added.body.dump();
    prices.push_back(15999);
    expectFirstSave();

    Json edit = editPurchaseBody(billId);
    edit["invDiscount"] = "100.5";
    edit["invAddCharges"] = "20";
    const auto edited = post("custom/modifyPurchase", edit);
    ASSERT_EQ(edited.status, 200) << edited.body.dump();
    discount = 100.5;
    charges = 20;
    expectFirstSave();
}

// ---- Finding a kept line's cart line ----

struct KeptLineCase
{
    const char *name;
    money::SaleLineAmounts kept;
    money::SaleLineAmounts cart;
};

class SaleCartLineOf : public ::testing::TestWithParam<KeptLineCase>
{};

TEST_P(SaleCartLineOf, IsTheCartLineWhoseRoundingItIs)
{
    const money::SaleLineAmounts found = money::saleCartLineOf(GetParam().kept, 18);
    EXPECT_EQ(found.saleBasicPrice, GetParam().cart.saleBasicPrice);
    EXPECT_EQ(found.saleGstAmount, GetParam().cart.saleGstAmount);
    EXPECT_EQ(found.saleDiscount, GetParam().cart.saleDiscount);
    EXPECT_EQ(found.sellingPrice, GetParam().cart.sellingPrice);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, SaleCartLineOf,
    ::testing::Values(
        KeptLineCase{
            "HalfPaisaSplit", {13558.48, 2440.53, 0, 15999}, {13558.475, 2440.525, 0, 15999}},
        KeptLineCase{"Discounted",
                     {13558.48, 2440.53, 40.37, 15958.63},
                     {13558.475, 2440.525, 40.37, 15958.63}},
        KeptLineCase{"AddedToASavedBill",
                     {13558.47, 2440.53, 40.37, 15958.63},
                     {13558.475, 2440.525, 40.37, 15958.63}},
        KeptLineCase{"WholeSplit", {1000, 180, 0.5, 1179.5}, {1000, 180, 0.5, 1179.5}},
        // Not this percent's split (or a price typed to 3 decimals): the line as kept.
        KeptLineCase{"NoCartLineGivesIt", {1000, 200, 0, 1200}, {1000, 200, 0, 1200}}),
    [](const ::testing::TestParamInfo<KeptLineCase> &info) { return info.param.name; });

} // namespace
