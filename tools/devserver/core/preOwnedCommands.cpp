// The pre-owned trade's commands: a used unit bought from a customer (and its correction),
// and its sale or hold.

#include "apiError.h"
#include "entriesInUse.h"
#include "moneyRules.h"
#include "recordValues.h"
#include "shopBackend.h"

#include <algorithm>

namespace kovanta::devserver {

namespace {

// Records used units as they are bought, corrected, sold or held, using three models: the unit,
// its customer and a ledger entry. A purchase stores the customer first, then the entry, then the
// unit that keeps the ids of both. A correction rewrites the same records, while a sale or hold
// changes the unit and its customer and adds no entry. Because preOwnedCustomer already writes to
// the store, each command finishes its own checks on the body and the unit before calling it.
const std::string unitModel = "SecondStock";
const std::string memberModel = "MemberInfo";
const std::string transactionModel = "MemberTransaction";

// Empty text counts as missing, and the key itself goes into the message, so an empty "brand"
// answers "brand is Required".
std::string requiredAt(const Json &body, const char *key)
{
    std::string text = textAt(body, key);
    if (text.empty())
        throw validationError(std::string(key) + " is Required");
    return text;
}

// The customer's fields as the forms send them.
Json customerFields(const Json &body)
{
    // The contact and the member type are left out because preOwnedCustomer searches by them; it
    // adds them only when it makes a new customer.
    return {{"memberName", textAt(body, "memberName")},
            {"memberEmail", textAt(body, "memberEmail")},
            {"memberAddress", textAt(body, "memberAddress")},
            {"memberCity", textAt(body, "memberCity")},
            {"memberState", textAt(body, "memberState")}};
}

// The unit's purchase fields as the purchase form sends them.
Json purchaseFields(const Json &body)
{
    // Anything other than a list is stored as an empty list, so a reader of the unit can rely on
    // finding a list.
    const Json &proofs = valueAt(body, "proofMedia");
    // The braces are evaluated in order, so with several required fields empty the first one here
    // is reported. Only a JSON true sets validWarranty; the text "true" or the number 1 gives
    // false.
    return {{"sku", requiredAt(body, "sku")},
            {"costPrice", amountAt(body, "costPrice")},
            {"validWarranty", valueAt(body, "validWarranty") == true},
            {"warrantyDate", requiredAt(body, "warrantyDate")},
            {"purchaseRemarks", textAt(body, "purchaseRemarks")},
            {"purchaseDate", requiredAt(body, "purchaseDate")},
            {"profileImage", textAt(body, "profileImage")},
            {"proofMedia", proofs.is_array() ? proofs : Json::array()},
            {"brand", requiredAt(body, "brand")},
            {"modelName", requiredAt(body, "modelName")},
            {"productType", requiredAt(body, "productType")}};
}

// The number 12 becomes "P-12", the same text on the unit and in the ledger description.
std::string stickerText(std::int64_t number)
{
    return "P-" + std::to_string(number);
}

} // namespace

// The live customer with the body's contact, brought up to date with the typed details, or
// a new one made of them.
std::string ShopBackend::preOwnedCustomer(const Json &body)
{
    const std::string contact = requiredAt(body, "memberContact");
    // All three conditions must hold, so a vendor with the same contact is not taken for the
    // customer.
    const Json where = {
        {"$and", {{{"memberContact", contact}}, {{"memberType", "Customer"}}, {{"status", 1}}}}};
    const auto found = m_store.find(memberModel, where);
    Json fields = customerFields(body);
    if (!found.empty()) {
        // When several live customers share the contact, the first one found is updated and used.
        const std::string id = found.front()["_id"].get<std::string>();
        m_store.update(memberModel, id, fields, "");
        return id;
    }
    fields["memberContact"] = contact;
    fields["memberType"] = "Customer";
    return m_store.insert(memberModel, fields, "")["_id"].get<std::string>();
}

// "custom/saveSecondPurchase": the customer, the unit with the next sticker number, in
// stock and unsold, and the shop's debt to the customer as a ledger entry.
Json ShopBackend::saveSecondPurchase(const Json &body, const Session *)
{
    // Building the fields and refusing deleted entries come first, so a purchase refused here
    // leaves neither a customer nor a ledger entry behind.
    Json unit = purchaseFields(body);
    refuseDeletedEntries(m_store, unitModel, unit);
    const std::string customer = preOwnedCustomer(body);
    std::int64_t number = 0;
    // The next number is one above the highest whole invNumber found: 4, 9 and 7 give 10, and with
    // no numbered unit the count starts at 1. Values that are not integers are passed over.
    for (const auto &stored : m_store.all(unitModel)) {
        const Json &n = valueAt(stored, "invNumber");
        if (n.is_number_integer())
            number = std::max(number, n.get<std::int64_t>());
    }
    ++number;
    // The entry must exist before the unit, which stores its id as purchaseTransaction. A unit
    // costing 500 gives a Credit of 500 dated on the purchase date, with no payment method.
    const Json entry = m_store.insert(transactionModel,
                                      {{"memberId", customer},
                                       {"transDate", unit["purchaseDate"]},
                                       {"transAmount", unit["costPrice"]},
                                       {"transDescription", "Pre-Owned # " + stickerText(number)},
                                       {"transType", "Credit"},
                                       {"transSource", "PreOwned"},
                                       {"transPaymentMethod", nullptr},
                                       {"entryType", "Goods"},
                                       {"profileImage", ""}},
                                      "");
    // The integer is what the next purchase counts from; the display text beside it is never
    // parsed back.
    unit["invNumber"] = number;
    unit["invNumberDisplay"] = stickerText(number);
    unit["currentStatus"] = "inStock";
    unit["purchaseMember"] = customer;
    unit["purchaseTransaction"] = entry["_id"];
    // The sale fields get starting values here, the sale date being the purchase date, until
    // saveSecondSale replaces them.
    unit["saleDate"] = unit["purchaseDate"];
    unit["sellingPrice"] = 0;
    unit["saleRemarks"] = "";
    unit["saleMember"] = nullptr;
    unit["isPaymentReceived"] = false;
    const Json saved = m_store.insert(unitModel, unit, "");
    Json answer;
    answer["message"] = "Purchase Info Saved Successfully";
    answer["data"] = m_store.answerForm(unitModel, saved);
    return answer;
}

// "custom/updateSecondPurchase": the unit's purchase fields, its customer and, when the
// form sent it, its ledger entry.
Json ShopBackend::updateSecondPurchase(const Json &body, const Session *)
{
    const std::string id = requiredAt(body, "stockId");
    const Json *stored = m_store.findById(unitModel, id);
    // A unit whose status is not 1 is answered like an unknown one, before the purchase fields are
    // looked at.
    if (stored == nullptr || valueAt(*stored, "status") != 1)
        throw notFoundError("Stock Not Found");
    // These fields hold no sticker number, stock state or sale details, so a correction sends no
    // new values for them.
    Json unit = purchaseFields(body);
    refuseDeletedEntries(m_store, unitModel, unit);
    const std::string customer = preOwnedCustomer(body);
    unit["purchaseMember"] = customer;
    const Json &transaction = valueAt(body, "transId");
    // Only an object carrying an "_id" names an entry. With any other value, or an id the store
    // does not find, the ledger is left alone and the unit is still updated.
    const std::string transactionId =
        transaction.is_object() ? textAt(transaction, "_id") : std::string();
    if (!transactionId.empty() && m_store.findById(transactionModel, transactionId) != nullptr) {
        // Customer, date and amount follow the corrected unit. The description needs no change,
        // since the sticker number stays the same.
        m_store.update(transactionModel, transactionId,
                       {{"memberId", customer},
                        {"transDate", unit["purchaseDate"]},
                        {"transAmount", unit["costPrice"]}},
                       "");
    }
    const Json saved = m_store.update(unitModel, id, unit, "");
    Json answer;
    answer["message"] = "Purchase Info Updated Successfully";
    answer["data"] = m_store.answerForm(unitModel, saved);
    return answer;
}

// "custom/saveSecondSale": an in-stock unit sold or held for a customer; a saved sale may be
// corrected ("isEditing").
Json ShopBackend::saveSecondSale(const Json &body, const Session *)
{
    const std::string id = requiredAt(body, "selectedModel");
    const std::string state = textAt(body, "currentStatus");
    // Only these two states are accepted, so this command cannot put a unit back in stock.
    if (state != "soldOut" && state != "onHold")
        throw validationError("Invalid currentStatus");
    const Json *stored = m_store.findById(unitModel, id);
    if (stored == nullptr || valueAt(*stored, "status") != 1)
        throw validationError("Stock Not Available");
    const bool editing = valueAt(body, "isEditing") == true;
    // Without "isEditing" the unit must be in stock, which stops a second sale of the same unit. A
    // held unit can therefore become soldOut only with "isEditing" set to true.
    if (!editing && valueAt(*stored, "currentStatus") != "inStock")
        throw validationError("Stock Not Available");
    // Price and date are read before the customer is touched, so a bad value in either leaves the
    // customer's record as it was.
    const double price = amountAt(body, "sellingPrice");
    const std::string saleDate = requiredAt(body, "saleDate");
    const std::string customer = preOwnedCustomer(body);
    // The purchase details and isPaymentReceived are not among the fields sent, and the sale price
    // goes onto the unit alone.
    const Json saved = m_store.update(unitModel, id,
                                      {{"currentStatus", state},
                                       {"sellingPrice", price},
                                       {"saleDate", saleDate},
                                       {"saleRemarks", textAt(body, "saleRemarks")},
                                       {"saleMember", customer}},
                                      "");
    Json answer;
    answer["message"] =
        state == "onHold" ? "Hold Info Saved Successfully" : "Sale Info Saved Successfully";
    answer["data"] = m_store.answerForm(unitModel, saved);
    return answer;
}

} // namespace kovanta::devserver
