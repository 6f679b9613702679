#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

// The settling of a pending sale bill: how its net amount was paid (trade-in, credit,
// additional discount, the shop's payment methods), checked in whole paise, and the
// "custom/savePayment" body built from it.

// What the bill contributes.
struct PendingBillFacts
{
    std::string id;
    std::string memberId;
    std::string invDate; // "y-MM-dd"
    std::string invNumberDisplay;
    std::int64_t finalQty = 0;
    double finalSubTotal = 0;
    double finalNetAmount = 0;
    double invDiscount = 0;
    bool hasFinance = false;
};

struct PaymentMethodAmount
{
    std::string methodId;
    double amount = 0;
};

// The amounts of the payment form, read as numbers.
struct PendingPaymentInput
{
    std::optional<double> tradeIn; // the picked pre-owned unit's cost
    double credit = 0;
    double additionalDiscount = 0;
    std::vector<PaymentMethodAmount> methods; // in the shop's method order
};

struct PendingPaymentPlan
{
    // Net amount minus what was entered, in paise (each amount rounded to 2 decimals
    // first); the payment goes ahead only at 0.
    std::int64_t shortPaise = 0;
    nlohmann::ordered_json ledgerEntries = nlohmann::ordered_json::array();
    nlohmann::ordered_json invoiceLogs = nlohmann::ordered_json::array();
    double subTotal = 0; // the bill's sub-total less the additional discount, not rounded
    double netAmount = 0;
    std::string roundOff; // "+0.5", "-0.4", "0.0"
    double discount = 0;
};

PendingPaymentPlan planPendingPayment(const PendingBillFacts &bill,
                                      const PendingPaymentInput &input);

// The body of "custom/savePayment"; formData is the form's values as typed, without the
// picker's.
nlohmann::ordered_json savePaymentBody(const PendingBillFacts &bill, const PendingPaymentPlan &plan,
                                       nlohmann::ordered_json formData);
