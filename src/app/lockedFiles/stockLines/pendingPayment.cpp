/*
 * Works out how a pending sale bill is settled and builds the request body from the result.
 * planPendingPayment adds up what was entered, writes the ledger entries and invoice logs on the
 * way, and recomputes the bill's figures for the additional discount. It reports a shortfall but
 * does not refuse the payment; the caller has to check shortPaise before sending savePaymentBody.
 */
#include "pendingPayment.h"

#include "app/lockedFiles/utils/roundTo.h"
#include "cartTotals.h"

#include <cmath>

namespace {
using Json = nlohmann::ordered_json;

// Whole paise make the comparison with 0 exact, which sums of doubles would not. llround is needed
// because the product can fall just below the integer: 19.99 * 100 is 1998.9999999999998 and must
// give 1999.
std::int64_t paise(double amount)
{
    return std::llround(roundTo(amount, 2) * 100);
}
} // namespace

PendingPaymentPlan planPendingPayment(const PendingBillFacts &bill,
                                      const PendingPaymentInput &input)
{
    PendingPaymentPlan plan;
    std::int64_t paid = 0;
    if (input.tradeIn) {
        plan.invoiceLogs.push_back({{"second", *input.tradeIn}});
        paid += paise(*input.tradeIn);
    }
    plan.invoiceLogs.push_back({{"credit", input.credit}});
    // The discount counts as paid because the shortfall is taken from the bill's net before that
    // discount. Net 1000 with credit 200, discount 50 and 750 by a method leaves 0.
    paid += paise(input.credit) + paise(input.additionalDiscount);
    for (const PaymentMethodAmount &method : input.methods) {
        paid += paise(method.amount);
        // Methods left at 0 get neither a ledger entry nor an invoice log, whereas credit is
        // logged even at 0.
        if (method.amount <= 0)
            continue;
        const double amount = roundTo(method.amount, 2);
        // Two blanks after the sign in the ledger, one in the bill's own description.
        plan.ledgerEntries.push_back({{"memberId", bill.memberId},
                                      {"transDate", bill.invDate},
                                      {"transAmount", amount},
                                      {"transDescription", "Invoice #  " + bill.invNumberDisplay},
                                      {"transType", "Credit"},
                                      {"transSource", "sale"},
                                      {"transPaymentMethod", method.methodId},
                                      {"entryType", "Goods"}});
        plan.invoiceLogs.push_back({{method.methodId, amount}});
    }
    plan.shortPaise = paise(bill.finalNetAmount) - paid;
    // With sub-total 1000.4 and an additional discount of 50 this gives 950.4, then net 950 and
    // round-off "-0.4".
    plan.subTotal = bill.finalSubTotal - input.additionalDiscount;
    plan.netAmount = roundTo(plan.subTotal, 0);
    plan.roundOff = roundOffText(plan.netAmount, plan.subTotal).toStdString();
    plan.discount = roundTo(bill.invDiscount + input.additionalDiscount, 2);
    return plan;
}

Json savePaymentBody(const PendingBillFacts &bill, const PendingPaymentPlan &plan, Json formData)
{
    return {{"paymentLogs", plan.ledgerEntries},
            {"formData", std::move(formData)},
            {"memberId", bill.memberId},
            {"transDate", bill.invDate},
            {"transAmount", plan.netAmount},
            {"transDescription",
             "Invoice # " + bill.invNumberDisplay + " | " + std::to_string(bill.finalQty) + " PC"},
            {"invId", bill.id},
            {"invInfo",
             {{"invDiscount", plan.discount},
              {"finalSubTotal", plan.subTotal},
              {"finalNetAmount", plan.netAmount},
              {"finalRoundOff", plan.roundOff},
              {"isPaymentReceived", true},
              {"paymentLogs", plan.invoiceLogs}}},
            {"emiInfo", bill.hasFinance}};
}
