/*
 * Turns the cart lines, the sale's totals and the side form's values into the parts of a customer
 * bill, and checks the GST number against the GST flag. Both functions keep no state and read the
 * form values as JSON, so a save can ask for the refusal first and build the parts afterwards.
 */
#include "customerBill.h"

#include "app/lockedFiles/stockLines/billChecks.h"
#include "app/lockedFiles/stockLines/cartBillBody.h"
#include "app/lockedFiles/stockLines/cartTotals.h"

#include <nlohmann/json.hpp>

namespace {
using Json = nlohmann::ordered_json;

// A missing key reads as JSON null, so callers can compare or convert the result without testing
// for the key first.
Json valueAt(const Json &values, const char *key)
{
    const auto found = values.find(key);
    return found == values.end() ? Json() : *found;
}
} // namespace

std::optional<QString> customerBillRefusal(const Json &values)
{
    // Only a JSON true turns the GST rule on: a missing key, null or the text "true" all compare
    // unequal to it.
    return gstBillingRefusal(valueAt(values, "isGstBilling") == true,
                             jsonText(valueAt(values, "memberGst")));
}

CartBillParts customerBillParts(const std::vector<Json> &lines, const SaleTotals &totals,
                                const QString &gstType, const QString &memberType,
                                const Json &values, const PartyTexts &party)
{
    CartBillParts parts;
    // An empty cart still gives an array here, not null.
    parts.lines = Json(lines);
    parts.fixed = {{"finalQty", totals.quantity},
                   {"finalBasicPrice", totals.basicPrice},
                   {"finalGstAmount", totals.gstAmount},
                   {"finalSubTotal", totals.subTotal},
                   {"invDiscount", totals.discount},
                   {"finalNetAmount", totals.netAmount},
                   {"finalRoundOff", totals.roundOff.toStdString()},
                   {"gstType", gstType.toStdString()},
                   {"memberType", memberType.toStdString()}};
    parts.formValues = values;
    parts.dropWhenBlank = {"memberEmail", "memberGst", "financeCompany"};
    parts.party = party;
    parts.dateCopies = {"transDate", "barterDate", "holdDate"};
    return parts;
}
