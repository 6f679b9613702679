/*
 * Describes a payment method as plain values, with fields() tying each JSON key to a member and
 * paymentMethodsFromJson returning a whole list wrapped in a RecordResult.
 */
#pragma once

#include "app/dataModels/core/record.h"

namespace kovanta::records::paymentMethods {

// A payment method; the same six keys recur as a ledger entry's TransPaymentMethod.
struct PaymentMethods : Record<PaymentMethods>
{
    std::string id;
    std::string methodName;
    std::string remarks;
    std::int64_t status = 0;
    DateTime createdAt;
    DateTime updatedAt;

    // A new member needs an entry here as well, or the tuple leaves it out. Only "_id" differs
    // from its member's name.
    static constexpr auto fields()
    {
        using T = PaymentMethods;
        return std::tuple{field("_id", &T::id),
                          field("methodName", &T::methodName),
                          field("remarks", &T::remarks),
                          field("status", &T::status),
                          field("createdAt", &T::createdAt),
                          field("updatedAt", &T::updatedAt)};
    }
};

RecordResult<std::vector<PaymentMethods>> paymentMethodsFromJson(std::string_view text);

} // namespace kovanta::records::paymentMethods

namespace kovanta::records {
using paymentMethods::PaymentMethods;
using paymentMethods::paymentMethodsFromJson;
} // namespace kovanta::records
