/*
 * Defines two records over one shared set of ledger members: one that can carry a payment method
 * and one that has no place for it. TransactionData holds the common values, and each derived type
 * lists them with its own fields(). The using-declarations at the end lift MemberTransaction and
 * its reader into kovanta::records but leave Transaction out, so other code names it through the
 * memberTransaction namespace.
 */
#pragma once

#include "app/dataModels/core/record.h"
#include "app/dataModels/paymentMethods.h"

namespace kovanta::records::memberTransaction {

using TransPaymentMethod = PaymentMethods;

// A member added here has to be entered in both tuples below to appear in both layouts.
struct TransactionData
{
    std::string id;
    std::string memberId; // the member's id as text, not a nested member
    DateTime transDate;
    double transAmount = 0;
    std::string transDescription;
    std::string transType;   // "Credit" or "Debit"
    std::string transSource; // "Payment", "sale", ...
    std::string entryType;
    std::string profileImage;
    std::int64_t status = 0;
    DateTime createdAt;
    DateTime updatedAt;
};

// A customer's ledger entry; "Debit" entries come without a payment method.
struct MemberTransaction : TransactionData, Record<MemberTransaction>
{
    // An empty optional, the default, means no method, which a PaymentMethods with default values
    // could not say as clearly.
    std::optional<TransPaymentMethod> transPaymentMethod;

    static constexpr auto fields()
    {
        using T = MemberTransaction;
        // The payment method's key stands between "transSource" and "entryType", in the midst of
        // the inherited keys, so it could not simply be appended to a tuple shared by both types.
        return std::tuple{field("_id", &T::id),
                          field("memberId", &T::memberId),
                          field("transDate", &T::transDate),
                          field("transAmount", &T::transAmount),
                          field("transDescription", &T::transDescription),
                          field("transType", &T::transType),
                          field("transSource", &T::transSource),
                          field("transPaymentMethod", &T::transPaymentMethod),
                          field("entryType", &T::entryType),
                          field("profileImage", &T::profileImage),
                          field("status", &T::status),
                          field("createdAt", &T::createdAt),
                          field("updatedAt", &T::updatedAt)};
    }
};

// The transaction layout: a ledger entry without its payment method, nested under
// "transaction" (Transaction) and "purchaseTransaction" (ETransaction). Its toJson is sent
// to the server whole.
struct Transaction : TransactionData, Record<Transaction>
{
    static constexpr auto fields()
    {
        using T = Transaction;
        // The twelve inherited keys in the same order as in MemberTransaction. An entry added or
        // removed here also changes what the server is sent.
        return std::tuple{field("_id", &T::id),
                          field("memberId", &T::memberId),
                          field("transDate", &T::transDate),
                          field("transAmount", &T::transAmount),
                          field("transDescription", &T::transDescription),
                          field("transType", &T::transType),
                          field("transSource", &T::transSource),
                          field("entryType", &T::entryType),
                          field("profileImage", &T::profileImage),
                          field("status", &T::status),
                          field("createdAt", &T::createdAt),
                          field("updatedAt", &T::updatedAt)};
    }
};

// Reads entries in the MemberTransaction layout; there is no matching reader for Transaction.
RecordResult<std::vector<MemberTransaction>> memberTransactionFromJson(std::string_view text);

} // namespace kovanta::records::memberTransaction

namespace kovanta::records {
using memberTransaction::MemberTransaction;
using memberTransaction::memberTransactionFromJson;
} // namespace kovanta::records
