// "custom/savePurchase" and "custom/saveTempPurchase": units bought into stock.
#include "apiError.h"
#include "dateTimeText.h"
#include "entriesInUse.h"
#include "moneyRules.h"
#include "recordValues.h"
#include "shopBackend.h"

#include <algorithm>

namespace kovanta::devserver {

// Turns a cart of bought units into stock and, for a billed purchase, into a party, a ledger
// entry, an invoice and exchange records. Both commands pass the cart through
// checkedPurchaseLines, which only reads the store, and then through storePurchaseUnits, which
// writes. A billed purchase completes its checks before the first insert, then stores the party,
// units, ledger entry, invoice and exchange records in that order, because later records hold the
// ids of earlier ones. A temporary purchase stores the units alone.
std::string ShopBackend::purchaseEntryText(const std::string &invNumber)
{
    return "Purchase Invoice # " + invNumber;
}

// The whole cart is checked before anything is returned, and the first bad line throws, so a
// caller never stores part of a refused cart. The result holds copies of the lines in cart order,
// with their amounts replaced by the values read.
std::vector<Json> ShopBackend::checkedPurchaseLines(const Json &body) const
{
    const Json &lines = valueAt(body, "finalCart");
    if (!lines.is_array() || lines.empty())
        throw validationError("finalCart is Required");
    // The SKUs accepted so far from this cart; the store cannot report a clash between two units
    // that are both still unsaved.
    std::vector<std::string> skus;
    std::vector<Json> checked;
    for (const auto &line : lines) {
        // A line that is not an object gets an empty SKU here and is refused by the next test,
        // before its product is looked up.
        const std::string sku = line.is_object() ? textAt(line, "sku") : "";
        if (sku.empty() || !line.is_object() ||
            m_store.findById("ProductModel", textAt(line, "product")) == nullptr)
            throw validationError("Invalid Stock Line");
        refuseDeletedEntries(m_store, "PurchaseStock", line);
        // SKUs are compared as the stock's own rule compares them: letter case aside.
        if (const auto clash = m_store.uniqueClash("PurchaseStock", {{"sku", sku}}))
            throw validationError(*clash);
        // With "ab1" already accepted from this cart, a later "AB1" is refused even though neither
        // is in stock yet.
        if (std::any_of(skus.begin(), skus.end(),
                        [&](const std::string &other) { return equalIgnoringCase(other, sku); }))
            throw validationError("SKU " + sku + " Already Exists");
        skus.push_back(sku);
        // The amounts as read; a unit added to a saved bill gets its true value when the
        // bill is restated.
        Json amounts = line;
        // The amounts read replace those sent, so storePurchaseUnits can copy them without
        // checking again.
        for (const char *key : {"basicPrice", "gstAmount", "costPrice"})
            amounts[key] = amountAt(line, key);
        amounts["trueValue"] = amountOrZeroAt(line, "trueValue");
        checked.push_back(std::move(amounts));
    }
    return checked;
}

// Expects lines that have passed checkedPurchaseLines, as it makes no checks of its own. The ids
// come back in line order.
std::vector<std::string> ShopBackend::storePurchaseUnits(const std::vector<Json> &lines,
                                                         const std::string &purchaseDate)
{
    std::vector<std::string> ids;
    for (const Json &line : lines) {
        // Each unit starts in stock with its sale amounts at zero and its sale date equal to the
        // purchase date.
        Json unit = {{"purchaseSource", textAt(line, "purchaseSource")},
                     {"basicPrice", valueAt(line, "basicPrice")},
                     {"costPrice", valueAt(line, "costPrice")},
                     {"currentStatus", "inStock"},
                     {"gstAmount", valueAt(line, "gstAmount")},
                     {"gstPercent", valueAt(line, "gstPercent")},
                     {"isDemo", false},
                     {"isUploaded", false},
                     {"pcolor", textAt(line, "pcolor")},
                     {"product", textAt(line, "product")},
                     {"purchaseDate", purchaseDate},
                     {"saleBasicPrice", 0.0},
                     {"saleDate", purchaseDate},
                     {"saleDiscount", 0.0},
                     {"saleGstAmount", 0.0},
                     {"sellingPrice", 0.0},
                     {"sku", textAt(line, "sku")},
                     {"trueValue", valueAt(line, "trueValue")}};
        // The store creates the id, so it is taken from the inserted record; savePurchase needs it
        // for the invoice and the exchange records.
        ids.push_back(m_store.insert("PurchaseStock", unit, "")["_id"].get<std::string>());
    }
    return ids;
}

Json ShopBackend::savePurchase(const Json &body, const Session *)
{
    // The cart comes first, so a bad line is reported ahead of a bad party, date or amount.
    const std::vector<Json> lines = checkedPurchaseLines(body);
    const std::string memberType = textAt(body, "memberType");
    // The type matters beyond the party: it also picks the ledger entry's source and decides
    // whether exchange records are written.
    if (memberType != "Vendor" && memberType != "Barter")
        throw validationError("Invalid memberType");
    const std::string contact = textAt(body, "memberContact");
    if (contact.empty())
        throw validationError("memberContact is Required");
    const std::string invDate = textAt(body, "invDate");
    if (invDate.empty())
        throw validationError("invDate is Required");
    // The bill's amounts, none below zero, and its discount within sub-total plus charges.
    Json billAmounts = Json::object();
    for (const char *key : {"finalBasicPrice", "finalGstAmount", "finalSubTotal", "finalNetAmount"})
        billAmounts[key] = amountAt(body, key);
    const double discount = amountOrZeroAt(body, "invDiscount");
    const double charges = amountOrZeroAt(body, "invAddCharges");
    // With a sub-total of 1000 and charges of 50, a discount of 1100 is refused because it is
    // above 1050.
    checkBillDiscount(billAmounts["finalSubTotal"].get<double>(), charges, discount);
    // This is the last check before the first insert; a new check belongs above the party lookup,
    // or a refused bill could leave records behind.
    checkPurchaseBillFigures(body, lines, discount, charges);

    // The party: the live member of that type with that contact, or a new one as sent.
    const Json partyWhere = {
        {"$and", {{{"memberContact", contact}}, {{"memberType", memberType}}, {{"status", 1}}}}};
    const auto parties = m_store.find("MemberInfo", partyWhere);
    std::string memberId;
    if (!parties.empty()) {
        // A party already known is used as stored: unlike a pre-owned customer, it is not updated
        // with the name and address sent.
        memberId = parties.front()["_id"].get<std::string>();
    } else {
        // The invoice date also fills the birth date and the anniversary of a new party.
        Json member = {{"memberContact", contact},
                       {"memberType", memberType},
                       {"isNotInterested", false},
                       {"memberAdditionalContact", ""},
                       {"memberAddress", textAt(body, "memberAddress")},
                       {"memberAnniversary", invDate},
                       {"memberBloodGp", ""},
                       {"memberCity", textAt(body, "memberCity")},
                       {"memberCountry", "India"},
                       {"memberDob", invDate},
                       {"memberEmail", textAt(body, "memberEmail")},
                       {"memberGst", textAt(body, "memberGst")},
                       {"memberMarital", ""},
                       {"memberName", textAt(body, "memberName")},
                       {"memberOccupation", ""},
                       {"memberPassword", ""},
                       {"memberQuery", ""},
                       {"memberState", textAt(body, "memberState")},
                       {"profileImage", ""}};
        memberId = m_store.insert("MemberInfo", member, "")["_id"].get<std::string>();
    }

    // The units are stored before the invoice, which lists their ids as its stock.
    const std::vector<std::string> unitIds = storePurchaseUnits(lines, invDate);
    const std::string invNumber = textAt(body, "invNumber");
    // The entry carries the net amount, the same figure the invoice stores as finalNetAmount, and
    // is credited to the party.
    const Json transaction =
        m_store.insert("MemberTransaction",
                       {{"memberId", memberId},
                        {"transDate", invDate},
                        {"transAmount", billAmounts["finalNetAmount"]},
                        {"transDescription", purchaseEntryText(invNumber)},
                        {"transType", "Credit"},
                        {"transSource", memberType == "Barter" ? "Barter" : "Purchase"},
                        {"entryType", "Goods"},
                        {"profileImage", ""}},
                       "");
    // The four totals, the discount and the charges are the values read and checked above, while
    // the quantity and the round-off are taken from the body at this point.
    Json bill = {{"memberId", memberId},
                 {"finalQty", valueAt(body, "finalQty")},
                 {"finalBasicPrice", billAmounts["finalBasicPrice"]},
                 {"finalGstAmount", billAmounts["finalGstAmount"]},
                 {"finalSubTotal", billAmounts["finalSubTotal"]},
                 {"finalNetAmount", billAmounts["finalNetAmount"]},
                 {"finalRoundOff", textAt(body, "finalRoundOff")},
                 {"invDate", invDate},
                 {"invNumber", invNumber},
                 {"invDiscount", discount},
                 {"invAddCharges", charges},
                 {"transaction", transaction["_id"]},
                 {"gstType", textAt(body, "gstType")},
                 {"stock", unitIds},
                 {"invModified", false}};
    const Json saved = m_store.insert("PurchaseInvoice", bill, "");
    // An exchange in also stands in the exchange lists, one record per unit.
    if (memberType == "Barter") {
        // A bill of three units gives three records that share the party, date and ledger entry
        // and differ in their unit.
        for (const std::string &unitId : unitIds) {
            m_store.insert("Barter",
                           {{"memberId", memberId},
                            {"barterDate", invDate},
                            {"barterType", "IN"},
                            {"transaction", transaction["_id"]},
                            {"stock", unitId}},
                           "");
        }
    }
    Json data;
    // Only the id of the new invoice is answered, not the whole record.
    data["_id"] = saved["_id"];
    Json answer;
    answer["message"] = "Purchase Info Saved Successfully";
    answer["data"] = std::move(data);
    return answer;
}

Json ShopBackend::saveTempPurchase(const Json &body, const Session *)
{
    std::vector<Json> lines = checkedPurchaseLines(body);
    // The source is overwritten on every line, whatever the form sent, so these units can be told
    // apart in stock.
    for (Json &line : lines)
        line["purchaseSource"] = "Temp";
    // The purchase date is the current time from the backend's clock; no date is read from the
    // body. The ids returned are not needed, as no invoice refers to them.
    storePurchaseUnits(lines, recordTimeText(m_clock()));
    Json answer;
    answer["message"] = "Temp Purchase Info Saved Successfully";
    answer["data"] = Json::object();
    return answer;
}

} // namespace kovanta::devserver
