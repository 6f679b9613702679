// Corrections of saved purchase bills: "custom/modifyPurchase" (the bill's date, number,
// discount and charges; one unit taken out or added) and "custom/cancelPurchaseInvoice".
// The app sends no totals here: every change restates the bill from its units.
#include "apiError.h"
#include "app/dataModels/money/purchaseBillSums.h"
#include "modelSchemas.h"
#include "moneyRounding.h"
#include "moneyRules.h"
#include "recordValues.h"
#include "shopBackend.h"

#include <algorithm>

namespace kovanta::devserver {

namespace {

const std::string billModel = "PurchaseInvoice";
const std::string unitModel = "PurchaseStock";

Json message(const std::string &text)
{
    return {{"message", text}};
}

bool isBlankText(const std::string &text)
{
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

bool isBlank(const Json &value)
{
    // 0 and false are values, not blanks, so a "gstPercent" of 0 passes.
    return value.is_null() || (value.is_string() && isBlankText(value.get<std::string>()));
}

// A value as the model's field stores it, checked before anything is written.
Json fieldValue(const std::string &model, const char *key, const Json &body)
{
    const Json &value = valueAt(body, key);
    if (isBlank(value))
        throw validationError(std::string(key) + " is Required");
    // The key must be a field of the model's schema, as the pointer is dereferenced directly.
    return convertedValue(*schemaOf(model).field(key), value);
}

} // namespace

// Returns a reference to the found bill; callers copy it, because they still need the old values
// after their own writes.
const Json &ShopBackend::livePurchaseBill(const Json &body) const
{
    const Json *bill = m_store.findById(billModel, textAt(body, "invId"));
    if (!isLive(bill))
        throw validationError("Purchase Invoice Not Found");
    return *bill;
}

// Recounts a saved bill from the given units and writes the result to the units, the ledger entry
// and the bill, in that order. unitIds becomes the bill's whole list, so callers pass what remains
// or the list with the new unit. fields holds the bill values being changed, or is an empty
// object; the sums are added to it. The bill must exist.
void ShopBackend::restatePurchaseBill(const std::string &billId,
                                      const std::vector<std::string> &unitIds, Json fields)
{
    // The bill as it was: its old "invNumber" decides below whether the ledger text is rewritten.
    const Json bill = *m_store.findById(billModel, billId);
    // A value being changed wins over the stored one, so the discount is checked against what the
    // bill is about to hold.
    const double discount = fields.contains("invDiscount") ? fields["invDiscount"].get<double>()
                                                           : numberAt(bill, "invDiscount");
    const double charges = fields.contains("invAddCharges") ? fields["invAddCharges"].get<double>()
                                                            : numberAt(bill, "invAddCharges");
    // Counted as the first save counts its cart: each unit's amounts as its cart line had them.
    std::vector<money::PurchaseLineAmounts> lines;
    for (const auto &id : unitIds) {
        const Json *unit = m_store.findById(unitModel, id);
        if (unit == nullptr) {
            // A unit the store does not find still takes a line, so that totals.trueValues[i]
            // belongs to unitIds[i] in the loop below.
            lines.emplace_back();
            continue;
        }
        const money::PurchaseLineAmounts kept{numberAt(*unit, "basicPrice"),
                                              numberAt(*unit, "gstAmount"),
                                              numberAt(*unit, "costPrice")};
        lines.push_back(
            money::purchaseCartLineOf(kept, std::int64_t(numberAt(*unit, "gstPercent"))));
    }
    const money::PurchaseBillSums totals = money::purchaseBillSumsOf(lines, discount, charges);
    // Fewer units may leave a discount above what remains: the bill never goes below zero.
    checkBillDiscount(totals.subTotal, charges, discount);
    for (std::size_t i = 0; i < unitIds.size(); ++i) {
        if (m_store.findById(unitModel, unitIds[i]) != nullptr)
            m_store.update(unitModel, unitIds[i], {{"trueValue", totals.trueValues[i]}}, "");
    }

    // The ledger entry follows the bill: its amount, its date, and the number in its text
    // when it carries the bill's.
    const std::string transactionId = textAt(bill, "transaction");
    if (const Json *entry = m_store.findById("MemberTransaction", transactionId)) {
        Json written = {{"transAmount", totals.netAmount}};
        if (fields.contains("invDate"))
            written["transDate"] = fields["invDate"];
        // The text is rewritten only if it is exactly the one built from the old number; a text
        // worded otherwise stays.
        if (fields.contains("invNumber") &&
            textAt(*entry, "transDescription") == purchaseEntryText(textAt(bill, "invNumber")))
            written["transDescription"] = purchaseEntryText(fields["invNumber"].get<std::string>());
        m_store.update("MemberTransaction", transactionId, written, "");
    }

    // Set last, so the counted values replace any of the same name passed in. With one of three
    // units taken out, "stock" holds two ids and "finalQty" is 2; an id whose unit is not found
    // still counts.
    fields["stock"] = unitIds;
    fields["finalQty"] = std::int64_t(unitIds.size());
    fields["finalBasicPrice"] = totals.basicPrice;
    fields["finalGstAmount"] = totals.gstAmount;
    fields["finalSubTotal"] = totals.subTotal;
    fields["finalNetAmount"] = totals.netAmount;
    fields["finalRoundOff"] = roundOffText(totals.netAmount, totals.total);
    fields["invModified"] = true;
    m_store.update(billModel, billId, fields, "");
}

// An exchange in records the unit once more; it goes when the unit leaves the books.
void ShopBackend::retireExchangeIn(const std::string &unitId)
{
    // Only live "IN" records of the unit are touched; an "OUT" record belongs to a sale.
    for (const auto &exchange :
         m_store.find("Barter", {{"stock", unitId}, {"barterType", "IN"}, {"status", 1}}))
        m_store.update("Barter", exchange["_id"].get<std::string>(), {{"status", 0}}, "");
}

// Takes a unit off each live bill that lists it. The unit's own record and its exchange record are
// left to the caller.
void ShopBackend::dropFromPurchaseBill(const std::string &unitId)
{
    for (const auto &bill : m_store.find(billModel, {{"stock", unitId}, {"status", 1}})) {
        std::vector<std::string> unitIds = idsOf(valueAt(bill, "stock"));
        unitIds.erase(std::remove(unitIds.begin(), unitIds.end(), unitId), unitIds.end());
        const std::string billId = textAt(bill, "_id");
        // With units left the bill is restated: of two, one stays and the sums are its own. With
        // none left there is nothing to count, so the ledger entry and the bill are soft-deleted
        // instead.
        if (!unitIds.empty()) {
            restatePurchaseBill(billId, unitIds, Json::object());
            continue;
        }
        const std::string transactionId = textAt(bill, "transaction");
        if (m_store.findById("MemberTransaction", transactionId) != nullptr)
            m_store.update("MemberTransaction", transactionId, {{"status", 0}}, "");
        m_store.update(billModel, billId, {{"status", 0}}, "");
    }
}

Json ShopBackend::modifyPurchase(const Json &body, const Session *)
{
    const std::string action = textAt(body, "actionType");
    if (action != "editInvoice" && action != "deleteSingle" && action != "addSingle")
        throw validationError("Invalid actionType");
    // The copy matters: editPurchaseInvoice compares the old "invDate" with the new one after the
    // store already holds the new.
    const Json bill = livePurchaseBill(body);
    if (action == "editInvoice")
        return editPurchaseInvoice(bill, body);
    if (action == "deleteSingle")
        return deletePurchaseUnit(bill, body);
    return addPurchaseUnit(bill, body);
}

// Changes the bill's head and keeps its units. The new discount and charges go through
// restatePurchaseBill, so the sums, each unit's "trueValue" and the ledger entry are written again
// with them.
Json ShopBackend::editPurchaseInvoice(const Json &bill, const Json &body)
{
    // Everything is read and checked before the first write.
    const Json invDate = fieldValue(billModel, "invDate", body);
    const std::string invNumber = textAt(body, "invNumber");
    if (isBlankText(invNumber))
        throw validationError("invNumber is Required");
    const double discount = amountAt(body, "invDiscount");
    const double charges = amountAt(body, "invAddCharges");

    const std::string billId = textAt(bill, "_id");
    const std::vector<std::string> unitIds = idsOf(valueAt(bill, "stock"));
    // The restatement checks the discount against the units before it writes.
    restatePurchaseBill(billId, unitIds,
                        {{"invDate", invDate},
                         {"invNumber", invNumber},
                         {"invDiscount", discount},
                         {"invAddCharges", charges}});
    // A unit was bought on its bill's day.
    if (invDate != valueAt(bill, "invDate")) {
        // bill still has the old date here, though the stored bill has the new one. An unchanged
        // date writes no unit, and ids whose unit is not found are passed over.
        for (const auto &id : unitIds) {
            if (m_store.findById(unitModel, id) != nullptr)
                m_store.update(unitModel, id, {{"purchaseDate", invDate}}, "");
        }
    }
    return message("Purchase Invoice Updated Successfully");
}

// Takes one unit off a bill that keeps others. The unit must be listed on this bill, live and
// "inStock"; one that was sold, held or exchanged by saveSale is on a sale bill as well.
Json ShopBackend::deletePurchaseUnit(const Json &bill, const Json &body)
{
    std::vector<std::string> unitIds = idsOf(valueAt(bill, "stock"));
    const std::string unitId = textAt(body, "stockId");
    const auto found = std::find(unitIds.begin(), unitIds.end(), unitId);
    if (unitId.empty() || found == unitIds.end())
        throw validationError("Stock Not In Invoice");
    const Json *unit = m_store.findById(unitModel, unitId);
    if (!isLive(unit) || valueAt(*unit, "currentStatus") != "inStock")
        throw validationError("Stock Is No Longer In Stock");
    // The last unit cannot be taken out this way: cancelPurchaseInvoice also retires the ledger
    // entry and the bill, which a restated bill of no units would keep alive.
    if (unitIds.size() == 1)
        throw validationError("Cancel The Invoice Instead");
    unitIds.erase(found);
    m_store.update(unitModel, unitId, {{"status", 0}}, "");
    retireExchangeIn(unitId);
    restatePurchaseBill(textAt(bill, "_id"), unitIds, Json::object());
    return message("Purchase Item Deleted Successfully");
}

// Puts one more unit on a saved bill by running it through the steps for a cart of one line, then
// restates the bill with the new id at the end of its list.
Json ShopBackend::addPurchaseUnit(const Json &bill, const Json &body)
{
    const std::string source = textAt(body, "purchaseSource");
    Json line = {{"product", valueAt(body, "product")},
                 {"pcolor", valueAt(body, "pcolor")},
                 {"sku", valueAt(body, "sku")},
                 {"gstPercent", fieldValue(unitModel, "gstPercent", body)},
                 {"basicPrice", amountAt(body, "basicPrice")},
                 {"gstAmount", amountAt(body, "gstAmount")},
                 {"costPrice", amountAt(body, "costPrice")},
                 {"purchaseSource", source.empty() ? "Vendor" : source}};
    const auto gstPercent = line["gstPercent"].get<std::int64_t>();
    if (gstPercent < 0 || gstPercent > 100)
        throw validationError("Invalid Number");
    // The same checks as a new bill's lines: a known model, a SKU no live unit holds.
    const std::vector<Json> lines = checkedPurchaseLines({{"finalCart", Json::array({line})}});
    // The unit is the first write: a refused colour leaves the bill as it was.
    const std::vector<std::string> added =
        storePurchaseUnits(lines, valueAt(bill, "invDate").get<std::string>());
    std::vector<std::string> unitIds = idsOf(valueAt(bill, "stock"));
    unitIds.push_back(added.front());
    restatePurchaseBill(textAt(bill, "_id"), unitIds, Json::object());
    return message("Purchase Item Saved Successfully");
}

// Soft-deletes a whole bill with its units, their exchange records and its ledger entry. All
// checks run before the first write, so a refused request leaves everything as it was.
Json ShopBackend::cancelPurchaseInvoice(const Json &body, const Session *)
{
    const Json bill = livePurchaseBill(body);
    const Json &listed = valueAt(body, "stockIds");
    if (!listed.is_array())
        throw validationError("stockIds Must Be a List");
    const std::vector<std::string> unitIds = idsOf(valueAt(bill, "stock"));
    // Naming fewer units than the bill holds is accepted, and so is an empty list; only an id that
    // is not on the bill is refused.
    for (const auto &id : listed) {
        if (!id.is_string() ||
            std::find(unitIds.begin(), unitIds.end(), id.get<std::string>()) == unitIds.end())
            throw validationError("Stock Not In Invoice");
    }
    const std::string transactionId = textAt(bill, "transaction");
    // The request must name the bill's own ledger entry; a bill without one matches a missing
    // "transactionId", as both read as empty text.
    if (textAt(body, "transactionId") != transactionId)
        throw validationError("Transaction Does Not Match");
    // The bill's units all leave the stock with it, whichever were named: none may have
    // been sold, held or exchanged since.
    for (const auto &id : unitIds) {
        // Units that are already soft-deleted or not found do not stand in the way; the writing
        // loop skips their update and only retires their exchange records.
        const Json *unit = m_store.findById(unitModel, id);
        if (isLive(unit) && valueAt(*unit, "currentStatus") != "inStock")
            throw validationError("Stock Is No Longer In Stock");
    }
    for (const auto &id : unitIds) {
        if (isLive(m_store.findById(unitModel, id)))
            m_store.update(unitModel, id, {{"status", 0}}, "");
        retireExchangeIn(id);
    }
    if (m_store.findById("MemberTransaction", transactionId) != nullptr)
        m_store.update("MemberTransaction", transactionId, {{"status", 0}}, "");
    m_store.update(billModel, textAt(bill, "_id"), {{"status", 0}}, "");
    return message("Purchase Invoice Cancelled Successfully");
}

} // namespace kovanta::devserver
