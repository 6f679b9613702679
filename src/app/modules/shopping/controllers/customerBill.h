#pragma once

#include <QString>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <vector>

struct CartBillParts;
struct PartyTexts;
struct SaleTotals;

// What the customer bills (sale, other sale) save alike, beside the cart hosts' shared save.

// The GST flag of the side form's values against its GST number: a GST bill needs one.
std::optional<QString> customerBillRefusal(const nlohmann::ordered_json &values);

// The body of a customer bill: the lines (under "finalCart" unless the caller renames the
// key), "finalQty", "finalBasicPrice", "finalGstAmount", "finalSubTotal", "invDiscount",
// "finalNetAmount", "finalRoundOff", "gstType" and "memberType" (a caller appends its own keys
// after them), the side form's values ("memberEmail", "memberGst" and "financeCompany" left
// out when blank), the party's texts, and the bill date copied to "transDate", "barterDate"
// and "holdDate".
CartBillParts customerBillParts(const std::vector<nlohmann::ordered_json> &lines,
                                const SaleTotals &totals, const QString &gstType,
                                const QString &memberType, const nlohmann::ordered_json &values,
                                const PartyTexts &party);
