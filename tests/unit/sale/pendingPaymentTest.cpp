// The pending-bill payment in numbers: the split checked in whole paise, the ledger entries,
// the bill's new figures and the "custom/savePayment" body.
#include "app/lockedFiles/stockLines/pendingPayment.h"

#include <gtest/gtest.h>

namespace {

using Json = nlohmann::ordered_json;

// The values are given by position, so they must follow the field order of PendingBillFacts. The 2
// is the piece count that the body's "2 PC" comes from.
PendingBillFacts billOf(double subTotal, double net, double discount = 0, bool finance = false)
{
    return {"b1", "mb1", "2024-03-05", "S-101", 2, subTotal, net, discount, finance};
}

// The bill and the input go into the planner; the fields after them are what it must return.
struct SplitCase
{
    const char *name;
    PendingBillFacts bill;
    PendingPaymentInput input;
    // Signed: 1 means one paisa is missing, and -50 means the amounts exceed the net by half a
    // rupee.
    std::int64_t shortPaise;
    // Text with its sign, as in "+0.3" or "-0.4"; no rounding is "0.0".
    std::string roundOff;
    double subTotal;
    double net;
    double discount;
    std::string invoiceLogs;
    // Counts the methods with an amount above zero. Trade-in and credit add none, so a bill
    // covered by credit alone gives 0.
    std::size_t ledgerEntries;
};

class PendingPaymentSplit : public ::testing::TestWithParam<SplitCase>
{};

// The doubles are compared exactly, so an expected value has to be the same double the planner
// gets; hence 15999 - 0.6 in one case and not a rounded literal.
TEST_P(PendingPaymentSplit, ChecksThePaiseAndWorksOutTheBill)
{
    const SplitCase &c = GetParam();
    const PendingPaymentPlan plan = planPendingPayment(c.bill, c.input);
    EXPECT_EQ(plan.shortPaise, c.shortPaise);
    EXPECT_EQ(plan.roundOff, c.roundOff);
    EXPECT_EQ(plan.subTotal, c.subTotal);
    EXPECT_EQ(plan.netAmount, c.net);
    EXPECT_EQ(plan.discount, c.discount);
    EXPECT_EQ(plan.invoiceLogs.dump(), c.invoiceLogs);
    EXPECT_EQ(plan.ledgerEntries.size(), c.ledgerEntries);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PendingPaymentSplit,
    ::testing::Values(
        SplitCase{"CreditDiscountAndOneMethod", billOf(10000, 10000),
                  PendingPaymentInput{std::nullopt, 2000, 100, {{"pm1", 7900}, {"pm2", 0}}}, 0,
                  "0.0", 9900, 9900, 100, R"([{"credit":2000.0},{"pm1":7900.0}])", 1},
        // The doubles add up to 999.9999999999999; in paise they are exact.
        SplitCase{"ThreeAmountsThatAddUp", billOf(1000, 1000),
                  PendingPaymentInput{std::nullopt, 512.3, 0.3, {{"pm1", 487.4}}}, 0, "+0.3", 999.7,
                  1000, 0.3, R"([{"credit":512.3},{"pm1":487.4}])", 1},
        SplitCase{"OnePaiseShort", billOf(1000, 1000),
                  PendingPaymentInput{std::nullopt, 999.99, 0, {}}, 1, "0.0", 1000, 1000, 0,
                  R"([{"credit":999.99}])", 0},
        SplitCase{"MoreThanTheNet", billOf(1000, 1000),
                  PendingPaymentInput{std::nullopt, 0, 0, {{"pm1", 1000.5}}}, -50, "0.0", 1000,
                  1000, 0, R"([{"credit":0.0},{"pm1":1000.5}])", 1},
        SplitCase{"TradeInFirst", billOf(15999, 15999, 10),
                  PendingPaymentInput{6000.0, 0, 0.6, {{"pm1", 0}, {"pm2", 9998.4}}}, 0, "-0.4",
                  15999 - 0.6, 15998, 10.6, R"([{"second":6000.0},{"credit":0.0},{"pm2":9998.4}])",
                  1}),
    [](const auto &info) { return std::string(info.param.name); });

// Compares the dumped text, so a moved key fails as well as a wrong value. The form goes in as
// strings and comes out untouched, while the figures beside it are the plan's numbers.
TEST(PendingPaymentBody, KeysInOrderWithTheFormAsTyped)
{
    const PendingBillFacts bill = billOf(10000, 10000);
    const PendingPaymentPlan plan =
        planPendingPayment(bill, {std::nullopt, 2000, 100, {{"pm1", 7900}, {"pm2", 0}}});
    const Json form = {
        {"creditAmount", "2000"}, {"additionalDiscount", "100"}, {"pm1", "7900"}, {"pm2", "0"}};
    EXPECT_EQ(
        savePaymentBody(bill, plan, form).dump(),
        R"({"paymentLogs":[{"memberId":"mb1","transDate":"2024-03-05","transAmount":7900.0,)"
        R"("transDescription":"Invoice #  S-101","transType":"Credit","transSource":"sale",)"
        R"("transPaymentMethod":"pm1","entryType":"Goods"}],)"
        R"("formData":{"creditAmount":"2000","additionalDiscount":"100","pm1":"7900","pm2":"0"},)"
        R"("memberId":"mb1","transDate":"2024-03-05","transAmount":9900.0,)"
        R"("transDescription":"Invoice # S-101 | 2 PC","invId":"b1",)"
        R"("invInfo":{"invDiscount":100.0,"finalSubTotal":9900.0,"finalNetAmount":9900.0,)"
        R"("finalRoundOff":"0.0","isPaymentReceived":true,)"
        R"("paymentLogs":[{"credit":2000.0},{"pm1":7900.0}]},"emiInfo":false})");
    // The finance flag of the bill alone turns "emiInfo" on, even with an empty form. The fallback
    // is false, so a missing key fails too.
    const PendingBillFacts financed = billOf(10000, 10000, 0, true);
    EXPECT_EQ(savePaymentBody(financed, planPendingPayment(financed, {std::nullopt, 10000, 0, {}}),
                              Json::object())
                  .value("emiInfo", false),
              true);
}

} // namespace
