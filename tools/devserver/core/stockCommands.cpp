/*
 * Answers stock questions that need more than a plain query, and undoes exchanges. Units, bills
 * and exchanges are read from the document store, mostly in their answer form, where linked
 * records can be followed by path. currentStock groups one brand's units by model, and
 * unitsMatchingParties joins units to the people on their live bills and exchanges before
 * filtering. cancelExchange makes all its checks before the first write, then retires the
 * exchange, updates the unit, adjusts the bill and finally settles the transaction.
 */
#include "apiError.h"
#include "shopBackend.h"

#include "queryEngine.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace kovanta::devserver {

namespace {

// Follows nested keys and gives a shared null when a step is missing or is not an object, so
// callers can compare or type-test the result without checking each level. The reference points
// into the record, which must outlive it; a temporary must not be passed when the result is kept.
const Json &at(const Json &record, std::initializer_list<const char *> path)
{
    static const Json missing;
    const Json *value = &record;
    for (const char *key : path) {
        if (!value->is_object())
            return missing;
        const auto found = value->find(key);
        if (found == value->end())
            return missing;
        value = &*found;
    }
    return *value;
}

// Gives a JSON string in every case: a missing value, a number or null becomes "", so sorting and
// get<std::string>() cannot fail on a type.
Json textAt(const Json &record, std::initializer_list<const char *> path)
{
    const Json &value = at(record, path);
    return value.is_string() ? value : Json("");
}

} // namespace

// The in-stock units the "useWhere" selects of the "useBrandFilter" brand, one group per
// model (groups by model name, units by purchase date), in the readers' CurrentStock layout.
Json ShopBackend::currentStock(const Json &body, const Session *)
{
    const Json &brand = at(body, {"useBrandFilter"});
    if (!brand.is_string() || brand.get_ref<const std::string &>().empty())
        throw validationError("useBrandFilter is Required");
    const Json &where = at(body, {"useWhere"});
    std::vector<Json> units;
    for (const Json &stored : m_store.find("PurchaseStock", where.is_object() ? where : Json())) {
        Json unit = m_store.answerForm("PurchaseStock", stored);
        // The brand is compared after expansion, since the test follows the product to its brand's
        // id.
        if (at(unit, {"product", "brand", "_id"}) == brand)
            units.push_back(std::move(unit));
    }
    // Dates are compared as text, with "" for a missing one, which therefore sorts first within
    // its model. The stable sort keeps store order for units with the same model name and date.
    std::stable_sort(units.begin(), units.end(), [](const Json &a, const Json &b) {
        const std::string modelA = textAt(a, {"product", "modelName"});
        const std::string modelB = textAt(b, {"product", "modelName"});
        if (modelA != modelB)
            return modelA < modelB;
        return textAt(a, {"purchaseDate"}).get<std::string>() <
               textAt(b, {"purchaseDate"}).get<std::string>();
    });

    Json groups = Json::array();
    std::string groupModel;
    for (const Json &unit : units) {
        const std::string modelId = textAt(unit, {"product", "_id"});
        // A group opens whenever the product id differs from the previous unit's: ids A, A, B give
        // two groups. The empty test is needed because a first unit without a product id would
        // equal the initial groupModel, leaving groups.back() with no group to add to. Group
        // fields come from the unit that opened it.
        if (groups.empty() || modelId != groupModel) {
            groupModel = modelId;
            const Json &minQty = at(unit, {"product", "minQty"});
            Json group;
            group["productType"] = textAt(unit, {"product", "productType", "typeName"});
            group["brand"] = textAt(unit, {"product", "brand", "valueName"});
            group["modelName"] = textAt(unit, {"product", "modelName"});
            group["modelNumber"] = textAt(unit, {"product", "modelNumber"});
            group["minQty"] = minQty.is_number_integer() ? minQty : Json(0);
            group["nowStock"] = Json::array();
            groups.push_back(std::move(group));
        }
        const Json &value = at(unit, {"trueValue"});
        const Json &demo = at(unit, {"isDemo"});
        Json entry;
        entry["_id"] = textAt(unit, {"_id"});
        entry["pcolorId"] = textAt(unit, {"pcolor", "_id"});
        entry["pcolor"] = textAt(unit, {"pcolor", "valueName"});
        entry["sku"] = textAt(unit, {"sku"});
        // Always written as a floating-point number, 0.0 when the unit has none, so readers see
        // one type.
        entry["trueValue"] = value.is_number() ? value.get<double>() : 0.0;
        entry["isDemo"] = demo.is_boolean() && demo.get<bool>();
        entry["purchaseDate"] = textAt(unit, {"purchaseDate"});
        groups.back()["nowStock"].push_back(std::move(entry));
    }
    Json answer;
    answer["message"] = "Stock Info List";
    answer["data"] = std::move(groups);
    return answer;
}

// Undoes an exchange. "In": the unit taken in must still be in stock; the exchange, its
// transaction and the unit are retired, and the unit leaves its purchase bill. "Out": the
// exchange and its transaction are retired, the unit given out is back in stock and leaves
// its sale bill, so it can never be on two live bills once sold again.
Json ShopBackend::cancelExchange(const Json &body, const Session *)
{
    const Json &invId = at(body, {"invId"});
    const Json &stockId = at(body, {"stockId"});
    const Json &type = at(body, {"exchangeType"});
    if (!invId.is_string() || !stockId.is_string())
        throw validationError("invId and stockId are Required");
    if (type != "In" && type != "Out")
        throw validationError("exchangeType Must Be In or Out");
    const Json *exchange = m_store.findById("Barter", invId.get<std::string>());
    if (exchange == nullptr || at(*exchange, {"status"}) != 1)
        throw notFoundError("Exchange Not Found");
    const bool takenIn = type == "In";
    if (at(*exchange, {"barterType"}) != (takenIn ? "IN" : "OUT"))
        throw validationError("Exchange Type Does Not Match");
    if (at(*exchange, {"stock"}) != stockId)
        throw validationError("Stock Does Not Belong To This Exchange");
    const Json *unit = m_store.findById("PurchaseStock", stockId.get<std::string>());
    if (unit == nullptr || at(*unit, {"status"}) != 1)
        throw notFoundError("Stock Not Found");
    // Applies to "In" alone: a unit that has since been sold cannot be withdrawn from the shop. A
    // unit given out is expected to be out of stock.
    if (takenIn && at(*unit, {"currentStatus"}) != "inStock")
        throw validationError("Stock Is No Longer In Stock");
    // Copied, not referenced, because the exchange record is updated below before this value is
    // used.
    const Json transaction = at(*exchange, {"transaction"});
    const std::string unitId = stockId.get<std::string>();

    m_store.update("Barter", invId.get<std::string>(), {{"status", 0}}, "");
    // Runs before the bill is adjusted, as dropFromPurchaseBill expects a unit that is already
    // retired. A unit given out keeps its live status and just returns to stock.
    m_store.update("PurchaseStock", unitId,
                   takenIn ? Json{{"status", 0}} : Json{{"currentStatus", "inStock"}}, "");
    // A unit taken in on a purchase bill leaves that bill too; the entry it shares with the
    // bill stays while the bill has other units.
    if (takenIn)
        dropFromPurchaseBill(unitId);
    else
        dropFromSaleBill(unitId);
    // Looks at the purchase bills as the drop above left them: one that is still live and carries
    // this transaction keeps the entry live. An exchange without a transaction id skips the step.
    if (transaction.is_string() &&
        m_store.findById("MemberTransaction", transaction.get<std::string>()) &&
        m_store.find("PurchaseInvoice", {{"transaction", transaction}, {"status", 1}}).empty())
        m_store.update("MemberTransaction", transaction.get<std::string>(), {{"status", 0}}, "");
    Json answer;
    answer["message"] = "Exchange Cancelled";
    answer["data"] = Json{{"_id", invId}};
    return answer;
}

// Searches keys at every depth, so {"$and": [{"saleName": "x"}]} is found as well as a top-level
// key. A value that merely equals one of the names does not count.
bool ShopBackend::namesUnitParties(const Json &where)
{
    if (where.is_array())
        return std::any_of(where.begin(), where.end(), namesUnitParties);
    if (!where.is_object())
        return false;
    for (const auto &[key, value] : where.items()) {
        if (key == "purchaseName" || key == "purchaseContact" || key == "saleName" ||
            key == "saleContact" || namesUnitParties(value))
            return true;
    }
    return false;
}

std::vector<Json> ShopBackend::unitsMatchingParties(const Json &where) const
{
    // Who each unit came from and went to: its purchase bill or exchange in, its sale bill
    // or exchange out. The party texts only serve the match; they are never answered.
    std::map<std::string, Json> parties;
    // Adds one side to a unit's entry and keeps the other. A later call for the same side
    // overwrites the earlier one, and exchanges are read after bills, so an exchange's member wins
    // over a bill's.
    const auto note = [&](const Json &member, const Json &unitId, const char *side) {
        if (!unitId.is_string())
            return;
        Json &party = parties[unitId.get<std::string>()];
        party[std::string(side) + "Name"] = textAt(member, {"memberName"});
        party[std::string(side) + "Contact"] = textAt(member, {"memberContact"});
    };
    for (const char *model : {"PurchaseInvoice", "SaleInvoice"}) {
        const char *side = model[0] == 'P' ? "purchase" : "sale";
        for (const Json &stored : m_store.all(model)) {
            // Cancelled bills are passed over, so a unit whose sale was cancelled does not match
            // by that buyer.
            if (at(stored, {"status"}) != 1)
                continue;
            const Json bill = m_store.answerForm(model, stored);
            const Json &lines = at(bill, {"stock"});
            for (const Json &line : lines.is_array() ? lines : Json::array())
                note(at(bill, {"memberId"}), at(line, {"_id"}), side);
        }
    }
    for (const Json &stored : m_store.all("Barter")) {
        if (at(stored, {"status"}) != 1)
            continue;
        const Json exchange = m_store.answerForm("Barter", stored);
        note(at(exchange, {"memberId"}), at(exchange, {"stock", "_id"}),
             at(exchange, {"barterType"}) == "IN" ? "purchase" : "sale");
    }
    std::vector<Json> units;
    // Goes through all units whatever their status; a caller wanting live ones has to say so in
    // the filter.
    for (const Json &stored : m_store.all("PurchaseStock")) {
        Json unit = m_store.answerForm("PurchaseStock", stored);
        Json matched = unit;
        const auto found = parties.find(textAt(unit, {"_id"}).get<std::string>());
        // All four keys are set on each copy, "" where no party is known, so the filter meets a
        // text in every case.
        for (const char *key : {"purchaseName", "purchaseContact", "saleName", "saleContact"}) {
            matched[key] =
                found != parties.end() && found->second.contains(key) ? found->second[key] : "";
        }
        if (matchesWhere(matched, where))
            units.push_back(std::move(unit));
    }
    return units;
}

} // namespace kovanta::devserver
