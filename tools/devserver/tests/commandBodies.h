/*
 * Builds the JSON bodies that the tests post, around fixed ids of seeded records. Each builder
 * returns a complete, consistent body with a few values left to the caller, and a test that needs
 * a bad or unusual one bends a single key through with(). Nothing here talks to a shop: the caller
 * picks the command and must pair it with the right body. Amounts are numbers in some bodies and
 * texts in others, and that difference is part of what the tests send. Everything is inline, so
 * several test files can include the header.
 */
#pragma once

// Bodies of the writing commands as the app sends them, on the demo shop's records.

#include "core/jsonValues.h"

#include <string>
#include <vector>

namespace kovanta::devserver::testing {

namespace seeded {
// These ids must match the demo seed: change a record's id there and it has to change here too.
// The constants are plain C strings, so comparing two of them with == compares addresses; compare
// against a Json value or a std::string instead.
inline const char *const freeUnit = "6af990b000000000a11ce018";    // 356938035643801, in stock
inline const char *const otherUnit = "6af990ec00000000a11ce019";   // 356938035643802, in stock
inline const char *const financeBill = "6b05e7c000000000a11ce027"; // KDM2, pending, one line
inline const char *const financeLine = "6b06cdfc00000000a11ce01f";
inline const char *const holdBill = "6b09dc4000000000a11ce028"; // KDM3, its unit on hold
inline const char *const heldUnit = "6af9916400000000a11ce021";
inline const char *const hold = "6b09dc7c00000000a11ce02a";
inline const char *const meera = "6aec53a000000000a11ce022"; // customer 9847012345
inline const char *const card = "6ad73bdc00000000a11ce012";
inline const char *const nova12 = "6adf24a000000000a11ce014";
inline const char *const black = "6ad5ea2000000000a11ce009";
inline const char *const phoneType = "6ad499cc00000000a11ce007";
inline const char *const novaBrand = "6ad5f83000000000a11ce00c";
// MMD-2291: two units in stock and its ledger entry.
inline const char *const chargedBill = "6b2294a000000000a11ce821";
inline const char *const chargedUnit = "6b2294a000000000a11ce801";
inline const char *const chargedOtherUnit = "6b2294a000000000a11ce802";
inline const char *const chargedEntry = "6b2294a000000000a11ce811";
// An exchange in whose unit is still in stock.
inline const char *const exchangeIn = "6b2a1d0000000000a11ce821";
inline const char *const exchangeInUnit = "6b2a1a0000000000a11ce801";
inline const char *const preOwnedUnit = "6b1d2c0000000000a11ce8a1"; // in stock
} // namespace seeded

// The body with one key set (a path of keys and list positions: {"finalCart", 1, "sku"}).
inline Json with(Json body, const std::vector<Json> &path, Json value)
{
    // The body came in by value, so the caller's copy stays as it was and one base body can serve
    // many cases. The pointer moves one level down per step: {"finalCart", 1, "product"} ends at
    // the product of the second line. A missing key is created on the way, so a misspelt one adds
    // a field instead of failing. An empty path replaces the whole body.
    Json *at = &body;
    for (const Json &step : path)
        at = step.is_string() ? &(*at)[step.get<std::string>()] : &(*at)[step.get<std::size_t>()];
    *at = std::move(value);
    return body;
}

// "custom/saveSale": these units at 1180 each.
inline Json saleBody(const std::vector<std::string> &units, const std::string &billType = "soldOut",
                     const std::string &contact = "9000012345")
{
    // Made an array from the start, so that a call without units sends an empty list and not null.
    Json lines = Json::array();
    for (const auto &unit : units)
        lines.push_back({{"productId", unit},
                         {"saleBasicPrice", 1000.0},
                         {"saleGstAmount", 180.0},
                         {"saleDiscount", 0.0},
                         {"sellingPrice", 1180.0},
                         {"currentStatus", billType},
                         {"hideSku", false}});
    // A double keeps the totals real numbers in the JSON, while finalQty stays an integer. Two
    // units give 2000.0 basic, 360.0 GST and 2360.0 in all.
    const double count = double(units.size());
    // With no discount and no rounding the net amount equals the subtotal; a test that bends one
    // of them must bend the others to keep the bill consistent. The bill type is also the
    // currentStatus of each line, so changing it afterwards through with() means changing both
    // places.
    return {{"skipMiddleWare", true},
            {"finalCart", lines},
            {"finalQty", units.size()},
            {"finalBasicPrice", 1000.0 * count},
            {"finalGstAmount", 180.0 * count},
            {"finalSubTotal", 1180.0 * count},
            {"invDiscount", 0.0},
            {"finalNetAmount", 1180.0 * count},
            {"finalRoundOff", "0.0"},
            {"gstType", "SGST"},
            {"memberType", "Customer"},
            {"billType", billType},
            {"regPrefix", "KDM"},
            {"invDate", "2026-12-15"},
            {"isGstBilling", false},
            {"memberContactHelp", ""},
            {"memberNameHelp", ""},
            {"memberAddress", "MG Road"},
            {"memberCityHelp", "Kochi"},
            {"memberState", "Kerala"},
            {"memberContact", contact},
            {"memberName", "Asha Nair"},
            {"memberCity", "Kochi"},
            {"transDate", "2026-12-15"},
            {"barterDate", "2026-12-15"},
            {"holdDate", "2026-12-15"}};
}

// "custom/savePayment" of the pending bill KDM2 with these ledger entries.
inline Json paymentBody(const Json &entries)
{
    // The entries go in as given and must be an array, even for a single payment. The amounts of
    // the bill stay at 26499.0 whatever the entries add up to, so a part payment or an overpayment
    // is made through the entries alone.
    return {{"paymentLogs", entries},
            {"formData", {{"creditAmount", "0"}}},
            {"memberId", seeded::meera},
            {"transDate", "2026-12-13"},
            {"transAmount", 26499.0},
            {"transDescription", "Invoice # KDM2 | 1 PC"},
            {"invId", seeded::financeBill},
            {"invInfo",
             {{"invDiscount", 0.0},
              {"finalSubTotal", 26499.0},
              {"finalNetAmount", 26499.0},
              {"finalRoundOff", "0.0"},
              {"isPaymentReceived", true}}}};
}

// A payment-log entry of KDM2.
inline Json paymentEntry(double amount)
{
    // Only the amount varies. Entries of 20000 and 6499 together cover the bill's 26499. The
    // description has two spaces before the bill number, unlike the one in paymentBody.
    return {{"memberId", seeded::meera},
            {"transDate", "2026-12-13"},
            {"transAmount", amount},
            {"transDescription", "Invoice #  KDM2"},
            {"transType", "Credit"},
            {"transSource", "sale"},
            {"transPaymentMethod", seeded::card},
            {"entryType", "Goods"}};
}

// The amounts agree with each other: 18% of 12500 is 2250, and together they make the cost of
// 14750. The trueValue stays at 14800 however many lines the bill has.
inline Json purchaseLine(const std::string &sku, const std::string &source = "Vendor")
{
    return {{"product", seeded::nova12}, {"pcolor", seeded::black},  {"sku", sku},
            {"gstPercent", 18},          {"basicPrice", 12500.0},    {"gstAmount", 2250.0},
            {"costPrice", 14750.0},      {"purchaseSource", source}, {"trueValue", 14800.0}};
}

// "custom/savePurchase" (and, its lines alone, "custom/saveTempPurchase"): amounts typed as
// texts.
inline Json purchaseBody(const std::vector<std::string> &skus,
                         const std::string &memberType = "Vendor",
                         const std::string &contact = "9000054321")
{
    // The member type is passed on as each line's purchaseSource, so the bill and its lines name
    // the same source.
    Json lines = Json::array();
    for (const auto &sku : skus)
        lines.push_back(purchaseLine(sku, memberType));
    const double count = double(skus.size());
    // The additional charge of 50 is added once for the bill and not for each unit: two units give
    // a subtotal of 29500 and a net amount of 29550. The same 50 stands in invAddCharges as text,
    // so the two must change together.
    return {{"skipMiddleWare", true},
            {"finalCart", lines},
            {"finalQty", skus.size()},
            {"finalBasicPrice", 12500.0 * count},
            {"finalGstAmount", 2250.0 * count},
            {"finalSubTotal", 14750.0 * count},
            {"finalNetAmount", 14750.0 * count + 50},
            {"finalRoundOff", "0.0"},
            {"gstType", "SGST"},
            {"memberType", memberType},
            {"invDate", "2026-12-15"},
            {"invNumber", "V-900"},
            {"invDiscount", "0"},
            {"invAddCharges", "50"},
            {"memberContactHelp", ""},
            {"memberNameHelp", ""},
            {"memberAddress", "Broadway"},
            {"memberCityHelp", "Kochi"},
            {"memberState", "Kerala"},
            {"memberContact", contact},
            {"memberName", "New Traders"},
            {"memberCity", "Kochi"},
            {"transDate", "2026-12-15"},
            {"barterDate", "2026-12-15"}};
}

// The lines are those of a normal purchase with "Temp" as their source; the body has no totals,
// bill number or member.
inline Json tempPurchaseBody(const std::vector<std::string> &skus)
{
    Json lines = Json::array();
    for (const auto &sku : skus)
        lines.push_back(purchaseLine(sku, "Temp"));
    return {{"skipMiddleWare", true}, {"finalCart", lines}};
}

// "custom/saveOtherSale": two typed lines.
inline Json otherSaleBody(const std::string &contact = "9000012345")
{
    // In each line the basic price and GST add up to the selling price: 18% of 424.07 is 76.33 to
    // the paisa, which makes 500.40.
    const auto line = [](const char *sku, double basic, double gst, double selling) {
        return Json{{"otherProduct", "Charger"}, {"otherDescription", "Fast 25W"},
                    {"otherHsnCode", "8504"},    {"otherSku", sku},
                    {"gstPercent", 18},          {"saleBasicPrice", basic},
                    {"saleGstAmount", gst},      {"saleDiscount", 0.0},
                    {"sellingPrice", selling},   {"currentStatus", "soldOut"}};
    };
    // These totals are written out, not computed, so they must be changed along with the lines:
    // 1180.0 and 500.4 make 1680.4, and the round-off of -0.4 brings the net amount to 1680. The
    // lines go under "stock", not "finalCart" as in the other bills.
    return {{"skipMiddleWare", true},
            {"stock",
             {line("CHG-9001", 1000.0, 180.0, 1180.0), line("CHG-9002", 424.07, 76.33, 500.4)}},
            {"finalQty", 2},
            {"finalBasicPrice", 1424.07},
            {"finalGstAmount", 256.33},
            {"finalSubTotal", 1680.4},
            {"invDiscount", 0.0},
            {"finalNetAmount", 1680.0},
            {"finalRoundOff", "-0.4"},
            {"gstType", "SGST"},
            {"memberType", "Customer"},
            {"invNumberDisplay", "KDM-O9"},
            {"invDate", "2026-12-15"},
            {"isGstBilling", false},
            {"memberContactHelp", ""},
            {"memberNameHelp", ""},
            {"memberAddress", "MG Road"},
            {"memberCityHelp", "Kochi"},
            {"memberState", "Kerala"},
            {"memberContact", contact},
            {"memberName", "Asha Nair"},
            {"memberCity", "Kochi"}};
}

// "custom/addSaleLater": the unit joins the saved bill.
inline Json addSaleLaterBody(const std::string &unit, const std::string &bill)
{
    // The discount is already taken off the selling price: 1000 and 180 less 0.5 is 1179.5. The
    // bill's id travels as useUpdateWhere here, where the other sale bodies use invId.
    return {{"productId", unit},          {"saleBasicPrice", 1000.0},    {"saleGstAmount", 180.0},
            {"saleDiscount", 0.5},        {"sellingPrice", 1179.5},      {"hideSku", true},
            {"currentStatus", "soldOut"}, {"saleContact", "9847012345"}, {"useUpdateWhere", bill},
            {"skipMiddleWare", true}};
}

// Names one unit of the bill, as a single stockId; cancelSaleBody below sends a list under
// stockIds instead.
inline Json saleUnitBody(const std::string &bill, const std::string &unit)
{
    return {{"skipMiddleWare", true}, {"invId", bill}, {"stockId", unit}};
}

// The units are sent as a list even when the bill has just one, and the caller has to name those
// that belong to the bill, such as heldUnit for holdBill.
inline Json cancelSaleBody(const std::string &bill, const std::vector<std::string> &units)
{
    return {{"skipMiddleWare", true}, {"invId", bill}, {"stockIds", units}};
}

// The id of the hold goes in useId. It is a record of its own, so neither the bill's id nor the
// unit's will do.
inline Json returnHoldBody(const std::string &hold, const std::string &unit)
{
    return {{"useId", hold}, {"stockId", unit}, {"skipMiddleWare", true}};
}

// "custom/modifyPurchase" adding a unit to the bill.
inline Json addPurchaseUnitBody(const std::string &bill, const std::string &sku)
{
    // Shares its command with editPurchaseBody, and the actionType tells the two apart. The unit's
    // fields lie at the top level and not in a cart line, so with() reaches the product by the
    // path {"product"}.
    return {{"actionType", "addSingle"},
            {"product", seeded::nova12},
            {"pcolor", seeded::black},
            {"sku", sku},
            {"gstPercent", 18},
            {"basicPrice", 12500.0},
            {"gstAmount", 2250.0},
            {"costPrice", 14750.0},
            {"purchaseSource", "Vendor"},
            {"invId", bill},
            {"stockId", ""},
            {"skipMiddleWare", true}};
}

// "custom/modifyPurchase" correcting the bill's own fields.
inline Json editPurchaseBody(const std::string &bill)
{
    // Carries none of the unit's fields, just the bill's date, number, discount and charges, the
    // last two as texts.
    return {{"actionType", "editInvoice"}, {"invId", bill},           {"stockId", ""},
            {"skipMiddleWare", true},      {"invDate", "2026-12-14"}, {"invNumber", "MMD-2291A"},
            {"invDiscount", "11.5"},       {"invAddCharges", "0.0"}};
}

// The units and the ledger entry must be those of the same bill: chargedBill goes with
// chargedUnit, chargedOtherUnit and chargedEntry. The entry is sent as transactionId.
inline Json cancelPurchaseBody(const std::string &bill, const std::vector<std::string> &units,
                               const std::string &entry)
{
    return {
        {"skipMiddleWare", true}, {"invId", bill}, {"stockIds", units}, {"transactionId", entry}};
}

// Takes a single unit, unlike cancelPurchaseBody, and no ledger entry. The exchange and unit must
// match, as exchangeIn and exchangeInUnit do.
inline Json cancelExchangeBody(const std::string &exchange, const std::string &unit,
                               const std::string &type)
{
    return {
        {"skipMiddleWare", true}, {"invId", exchange}, {"stockId", unit}, {"exchangeType", type}};
}

// "custom/saveSecondPurchase" (with "stockId", "custom/updateSecondPurchase").
inline Json preOwnedPurchaseBody(const std::string &contact, const std::string &name)
{
    // The unit names its type and brand by id and its model by name alone, so no catalogue model
    // is involved. The contact and name each go in twice, plain and under the Help key; a test
    // that bends one through with() leaves the other as it was. The sku is fixed, and a caller
    // wanting another sets it the same way.
    return {{"skipMiddleWare", true},
            {"profileImage", ""},
            {"proofMedia", {"proof1.jpg"}},
            {"purchaseDate", "2026-12-15"},
            {"productType", seeded::phoneType},
            {"brand", seeded::novaBrand},
            {"productModelHelp", "Nova 10"},
            {"sku", "356199900000001"},
            {"costPrice", "7000"},
            {"validWarranty", true},
            {"warrantyDate", "2027-01-15"},
            {"purchaseRemarks", "Good"},
            {"memberContactHelp", contact},
            {"memberNameHelp", name},
            {"memberAddress", name + " address"},
            {"memberCityHelp", "Kochi"},
            {"memberState", "Kerala"},
            {"modelName", "Nova 10"},
            {"memberContact", contact},
            {"memberName", name},
            {"memberCity", "Kochi"}};
}

// "custom/saveSecondSale".
inline Json preOwnedSaleBody(const std::string &unit, const std::string &contact,
                             const std::string &name)
{
    // The key selectedModel carries the id of the unit being sold, not that of a catalogue model.
    // The price is sent as text.
    return {{"skipMiddleWare", true},     {"selectedModel", unit},
            {"currentStatus", "soldOut"}, {"isEditing", false},
            {"sellingPrice", "9900"},     {"saleRemarks", "Cash"},
            {"saleDate", "2026-12-15"},   {"memberContactHelp", contact},
            {"memberNameHelp", name},     {"memberAddress", name + " address"},
            {"memberCityHelp", "Kochi"},  {"memberState", "Kerala"},
            {"memberContact", contact},   {"memberName", name},
            {"memberCity", "Kochi"}};
}

// "custom/saveNewMember".
inline Json newMemberBody(const std::string &contact)
{
    // Only the contact varies; the member is a vendor called New Traders in every body built here.
    return {{"skipMiddleWare", true},    {"profileImage", ""},          {"memberType", "Vendor"},
            {"memberContact", contact},  {"memberName", "New Traders"}, {"memberCityHelp", "Kochi"},
            {"memberDob", "1990-01-01"}, {"memberOccupationHelp", ""},  {"isNotInterested", false},
            {"memberCity", "Kochi"}};
}

} // namespace kovanta::devserver::testing
