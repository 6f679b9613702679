// "custom/cancelExchange" and "custom/getUploadSale" on the demo shop.
#include "commandBodies.h"
#include "testShop.h"

#include <gtest/gtest.h>

using namespace kovanta::devserver;
using namespace kovanta::devserver::testing;

namespace {

// The brands the upload checklist is asked for; it takes the brand's id, not its name.
const char *const nova = "6ad5f83000000000a11ce00c";
const char *const orbit = "6ad5f86c00000000a11ce00d";
// The seeded exchanges: in (unit in stock), in (unit since sold), out; and the exchange in
// of the barter bill "-" (its unit in stock).
const char *const inStockIn = "6b2a1d0000000000a11ce821";
const char *const soldIn = "6b2a1d3c00000000a11ce822";
const char *const givenOut = "6b2a1d7800000000a11ce823";

// Each test works on its own demo shop, so cancelling or selling in one test leaves the seeded
// exchanges whole for the others.
struct ShopCommands : ::testing::Test
{
    TestShop shop;
    std::string token = shop.signInDemo();

    // Filters by id alone, without a status, so that a test can still read a record after it was
    // cancelled.
    Json one(const std::string &model, const std::string &id)
    {
        const auto answer =
            shop.post("common/getOne", {{"useModel", model}, {"useWhere", {{"_id", id}}}}, token);
        return answer.body["data"];
    }
    Json exchange(const std::string &id) { return one("Barter", id); }
    ApiResponse cancel(const std::string &id, const std::string &type,
                       const std::string &stockId = "")
    {
        // Reads the exchange first, since the command wants its unit and its ledger entry sent
        // along. A cancelled exchange can still be read this way, so a 404 on a second cancel
        // comes from the command itself. A `stockId` that is given replaces the exchange's own
        // unit, for the case with a wrong unit.
        const Json record = exchange(id);
        return shop.post("custom/cancelExchange",
                         {{"skipMiddleWare", true},
                          {"invId", id},
                          {"stockId", stockId.empty() ? record["stock"]["_id"] : Json(stockId)},
                          {"transaction", record["transaction"]},
                          {"exchangeType", type}},
                         token);
    }
    // The answered bills as "number:sku=uploaded ...".
    std::vector<std::string> uploadList(const std::string &brand, const std::string &month,
                                        bool uploaded)
    {
        // The month goes out as "2026-12"; `useStatus` picks the uploaded lines or the pending
        // ones.
        const auto answer =
            shop.post("custom/getUploadSale",
                      {{"useBrand", brand}, {"useMonth", month}, {"useStatus", uploaded}}, token);
        // EXPECT and not ASSERT, because gtest's fatal checks cannot be used in a function that
        // returns a value.
        EXPECT_EQ(answer.status, 200) << answer.body.dump();
        std::vector<std::string> bills;
        // One text per bill, for example "KDM7:356938035643824=up". Further lines of the same bill
        // follow without a separator.
        for (const Json &bill : answer.body["data"]) {
            std::string text = bill["invNumberDisplay"].get<std::string>() + ":";
            for (const Json &line : bill["stock"])
                text += line["sku"].get<std::string>() +
                        (line["isUploaded"].get<bool>() ? "=up" : "=no");
            bills.push_back(text);
        }
        return bills;
    }
};

} // namespace

TEST_F(ShopCommands, TheSeededExchangesAreOfToday)
{
    // Both bounds name the same day, so an exchange of that day must pass at either end of the
    // range.
    const auto answer = shop.post("common/getAll",
                                  {{"useModel", "Barter"},
                                   {"useWhere",
                                    {{"$and",
                                      {{{"barterDate", {{"$gte", "2026-12-15"}}}},
                                       {{"barterDate", {{"$lte", "2026-12-15"}}}},
                                       {{"status", 1}}}}}},
                                   {"useSort", "barterDate"}},
                                  token);
    ASSERT_EQ(answer.status, 200) << answer.body.dump();
    // The three exchanges named above and the one of the barter bill.
    ASSERT_EQ(answer.body["data"]["docs"].size(), 4u);
    // The unit of an exchange is answered as it is now: the one taken in since sold shows so.
    EXPECT_EQ(exchange(soldIn)["stock"]["currentStatus"], "soldOut");
}

TEST_F(ShopCommands, CancellingAnExchangeInRetiresItsUnit)
{
    // Read before the cancel, because the unit's and the ledger entry's ids are needed afterwards.
    const Json before = exchange(inStockIn);
    const auto answer = cancel(inStockIn, "In");
    ASSERT_EQ(answer.status, 200) << answer.body.dump();
    EXPECT_EQ(answer.body["message"], "Exchange Cancelled");
    EXPECT_EQ(exchange(inStockIn)["status"], 0);
    // The unit came into the shop by this exchange, so undoing it takes the unit out of stock as
    // deleted, along with the exchange and its ledger entry.
    EXPECT_EQ(one("PurchaseStock", before["stock"]["_id"])["status"], 0);
    EXPECT_EQ(one("MemberTransaction", before["transaction"]["_id"])["status"], 0);
    // The exchange is no longer live, so it counts as not found and the unit and ledger are not
    // undone twice.
    EXPECT_EQ(cancel(inStockIn, "In").status, 404) << "a second cancel";
}

TEST_F(ShopCommands, CancellingAnExchangeOutPutsTheUnitBack)
{
    const Json before = exchange(givenOut);
    ASSERT_EQ(cancel(givenOut, "Out").status, 200);
    // The opposite of an exchange in: the unit was the shop's before, so it stays live and returns
    // to stock while the exchange alone is retired.
    const Json unit = one("PurchaseStock", before["stock"]["_id"]);
    EXPECT_EQ(unit["currentStatus"], "inStock");
    EXPECT_EQ(unit["status"], 1);
    EXPECT_EQ(exchange(givenOut)["status"], 0);
}

namespace {

// `given` decides the path: with one unit the bill has nothing left after the cancel, with two it
// goes on with the other.
struct ExchangeOutCase
{
    const char *name;
    std::vector<std::string> given; // the exchange-out bill's units; the first is cancelled
    int billStatus;                 // the exchange-out bill after the cancel
    double billNet;
};

struct ExchangeOutCancel : ShopCommands, ::testing::WithParamInterface<ExchangeOutCase>
{
    // The live sale bills that hold the unit, by number.
    std::vector<std::string> liveBillsOf(const std::string &unit)
    {
        // `stock` on a bill is a list, and the filter matches a bill that has the unit among its
        // lines. The status condition leaves cancelled bills out.
        const auto answer = shop.post(
            "common/getAll",
            {{"useModel", "SaleInvoice"}, {"useWhere", {{"stock", unit}, {"status", 1}}}}, token);
        EXPECT_EQ(answer.status, 200) << answer.body.dump();
        std::vector<std::string> numbers;
        for (const Json &bill : answer.body["data"]["docs"])
            numbers.push_back(bill["invNumberDisplay"].get<std::string>());
        return numbers;
    }
};

} // namespace

TEST_P(ExchangeOutCancel, TakesTheUnitOffItsSaleBillSoItIsSoldOnce)
{
    const std::string unit = GetParam().given.front();
    // Selling as "exchangedOut" writes two things the test follows: the sale bill and an exchange
    // record for the unit.
    const auto given =
        shop.post("custom/saveSale", saleBody(GetParam().given, "exchangedOut"), token);
    ASSERT_EQ(given.status, 200) << given.body.dump();
    const std::string givenBill = given.body["data"]["_id"];
    const auto exchanges =
        shop.post("common/getAll",
                  {{"useModel", "Barter"}, {"useWhere", {{"stock", unit}, {"status", 1}}}}, token);
    // Fatal, because the next line reads the first element.
    ASSERT_EQ(exchanges.body["data"]["docs"].size(), 1u) << exchanges.body.dump();
    const std::string exchangeId = exchanges.body["data"]["docs"][0]["_id"];

    const auto cancelled = cancel(exchangeId, "Out");
    ASSERT_EQ(cancelled.status, 200) << cancelled.body.dump();
    EXPECT_EQ(one("PurchaseStock", unit)["currentStatus"], "inStock");
    const Json bill = one("SaleInvoice", givenBill);
    // A bill whose one unit is taken back is cancelled; a bill with a unit left stays live.
    EXPECT_EQ(bill["status"], GetParam().billStatus);
    EXPECT_EQ(bill["finalNetAmount"], GetParam().billNet);
    // Holds in both cases, for different reasons: the bill is no longer live, or it no longer
    // lists the unit.
    EXPECT_EQ(liveBillsOf(unit), std::vector<std::string>{});

    // Sells the same unit again, now as a plain sale. This works only if the cancel really put it
    // back in stock.
    const auto sold = shop.post("custom/saveSale", saleBody({unit}), token);
    ASSERT_EQ(sold.status, 200) << sold.body.dump();
    const Json soldBill = one("SaleInvoice", sold.body["data"]["_id"]);
    EXPECT_EQ(liveBillsOf(unit), std::vector<std::string>{soldBill["invNumberDisplay"]});
    // The month's sale report lists the unit on one bill only.
    const std::string sku = one("PurchaseStock", unit)["sku"];
    // Counts the bills whose text contains the SKU. A count of 2 would mean that the exchange-out
    // bill still claims the unit beside the new one.
    int listed = 0;
    for (const std::string &line : uploadList(nova, "2026-12", false))
        listed += line.find(sku) != std::string::npos ? 1 : 0;
    EXPECT_EQ(listed, 1);
}

// Both cases expect 1180, but it means different things. In the first the bill is cancelled and
// still shows its amount; in the second the live bill is restated to the one unit left on it.
INSTANTIATE_TEST_SUITE_P(
    Exchanges, ExchangeOutCancel,
    ::testing::Values(
        ExchangeOutCase{"ItsOnlyUnitTheBillIsCancelled", {seeded::freeUnit}, 0, 1180.0},
        ExchangeOutCase{
            "OneOfTwoTheBillIsRestated", {seeded::freeUnit, seeded::otherUnit}, 1, 1180.0}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ShopCommands, CancelsThatDoNotHoldAreRefused)
{
    // An empty `stockId` makes cancel() send the exchange's own unit.
    struct Case
    {
        const char *what;
        const char *id;
        const char *type;
        std::string stockId;
    };
    // Each row spoils one thing. Cancelling the first would retire a unit that a customer has
    // already bought; the others send a direction, a unit or a type that does not fit the stored
    // exchange.
    const std::vector<Case> cases = {
        {"unit sold since", soldIn, "In", ""},
        {"wrong direction", givenOut, "In", ""},
        {"someone else's unit", inStockIn, "In", "6af990b000000000a11ce018"},
        {"no such type", inStockIn, "Both", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(cancel(c.id, c.type, c.stockId).status, 400) << c.what;
    // Two of the refused cancels aimed at this exchange, so it is the one to check for a half-done
    // change.
    EXPECT_EQ(exchange(inStockIn)["status"], 1) << "nothing changed";
    // Posted directly, because cancel() would first read the exchange, and this id has none. An
    // unknown exchange is 404, whereas the mismatches above are 400.
    EXPECT_EQ(
        shop.post("custom/cancelExchange",
                  {{"invId", "6b2a1d0000000000a11ce8ff"}, {"stockId", "x"}, {"exchangeType", "In"}},
                  token)
            .status,
        404);
}

TEST_F(ShopCommands, TheUploadChecklistFollowsTheUnitsMarks)
{
    EXPECT_EQ(uploadList(nova, "2026-12", true),
              (std::vector<std::string>{"KDM7:356938035643824=up"}));
    // A bill is on one of the two lists according to its unit's mark, so KDM7 from the list above
    // is missing here.
    const auto pending = uploadList(nova, "2026-12", false);
    EXPECT_EQ(pending,
              (std::vector<std::string>{"KDM1:356938035643805=no", "KDM3:356938035643807=no",
                                        "KDM4:NB2SN00982=no", "KDM8:356938035643822=no"}));
    EXPECT_EQ(uploadList(orbit, "2026-11", false),
              (std::vector<std::string>{"KDM6:356938035643823=no"}));
    // A month without sales gives an empty list, not an error.
    EXPECT_EQ(uploadList(orbit, "2026-10", false), std::vector<std::string>{});

    // The mark is on the unit; the bill's line is answered from it.
    const auto marked = shop.put("common/updateOne",
                                 {{"useModel", "PurchaseStock"},
                                  {"useMessage", "Sale Upload Info"},
                                  {"useData", {{"isUploaded", true}}},
                                  {"useUpdateWhere", "6af9912800000000a11ce01e"},
                                  {"skipMiddleWare", true}},
                                 token);
    ASSERT_EQ(marked.status, 200) << marked.body.dump();
    // KDM1 was pending before; marking its unit moves it here, ahead of KDM7, although the bill
    // itself was not touched.
    EXPECT_EQ(uploadList(nova, "2026-12", true),
              (std::vector<std::string>{"KDM1:356938035643805=up", "KDM7:356938035643824=up"}));
    // `useStatus` is left out: the command refuses instead of choosing one of the two lists.
    EXPECT_EQ(
        shop.post("custom/getUploadSale", {{"useBrand", nova}, {"useMonth", "2026-12"}}, token)
            .status,
        400);
}

namespace {

// The SKU search's body: its text over the SKU and the parties of the unit's bills.
Json searchBody(const std::string &text)
{
    // One condition per key, joined by `$or`, so a hit on the SKU or on either party is enough.
    // The "i" option makes the search ignore case.
    Json any = Json::array();
    for (const char *key : {"sku", "purchaseContact", "saleContact", "purchaseName", "saleName"})
        any.push_back({{key, {{"$regex", text}, {"$options", "i"}}}});
    return {{"useModel", "PurchaseStock"},
            {"useMessage", "SKU Info"},
            {"useWhere", {{"$and", {{{"$or", any}}, {{"status", 1}}}}}},
            {"useLimit", 200},
            {"usePage", 1}};
}

} // namespace

// The party keys do not belong to the unit record: the server has to work them out from the bills
// and exchanges the unit was on, and use them for matching alone.
TEST_F(ShopCommands, TheSkuSearchMatchesThePartiesOfBillsAndExchanges)
{
    struct Case
    {
        const char *text;
        std::vector<std::string> skus;
    };
    // The firm's name and its phone number must find the same four units, which shows that both
    // keys are filled for bills and exchanges. "643824" is just the end of a SKU, so the text may
    // match anywhere. A unit can be found through its buyer as well as its supplier:
    // 356938035643824 is listed under both "arun" and "metro mobile".
    const std::vector<Case> cases = {
        // purchase bills
        {"metro mobile",
         {"356938035643801", "356938035643802", "356938035643805", "356938035643807",
          "356938035643811", "356938035643812", "356938035643813", "356938035643823",
          "356938035643824"}},
        // exchanges, and a purchase bill of the same firm
        {"city phone", {"NB2SN00990", "356938035643821", "356938035643822", "ZT10SN00777"}},
        {"9895011122", {"NB2SN00990", "356938035643821", "356938035643822", "ZT10SN00777"}},
        {"arun", {"356938035643805", "ZT10SN00778", "356938035643824"}}, // sale bills
        {"643824", {"356938035643824"}},                                 // the SKU itself
    };
    for (const Case &c : cases) {
        const auto answer = shop.post("common/getAll", searchBody(c.text), token);
        ASSERT_EQ(answer.status, 200) << answer.body.dump();
        std::vector<std::string> skus;
        for (const Json &unit : answer.body["data"]["docs"]) {
            skus.push_back(unit["sku"].get<std::string>());
            // A party key in the answer would hand the client a field that the stored unit does
            // not have.
            EXPECT_FALSE(unit.contains("purchaseName") || unit.contains("saleContact"))
                << "the parties are never answered";
        }
        // Compares whole lists, so the order of the units counts as well.
        EXPECT_EQ(skus, c.skus) << c.text;
    }
}
