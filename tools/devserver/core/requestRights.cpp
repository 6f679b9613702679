/*
 * Works out which rights a request needs from the staff id, the command and the body; it reads no
 * access level and refuses nothing itself. requestNeeds picks the branch for the command: reads go
 * through readNeeds, which matches model and filter against shownBy, generic updates go through
 * updateActivity, and shop commands with a fixed need are looked up in commandNeeds. Empty pages
 * and an empty activity mean that no right is needed, so whatever falls through the tables and
 * branches is open to every login.
 */
#include "requestRights.h"

#include "recordValues.h"

#include <algorithm>
#include <array>

namespace kovanta::devserver {

namespace {

constexpr std::string_view add = "add_data";
constexpr std::string_view edit = "edit_data";
constexpr std::string_view remove = "delete_data";

// A page that shows records of a model: as its rows (`lists`), or only in look-ups and pickers
// (one record by a filter, type-ahead suggestions). A page may show only the records a filter
// pins to a value.
struct ShownBy
{
    std::string_view model;
    std::string_view page;
    bool lists;
    // Null means the row counts whatever the filter asks.
    const char *pinField = nullptr;
    const char *pinValue = nullptr;
};

// Each model named here needs at least one row that lists it without a pin. If all its rows could
// be skipped, readNeeds would return no pages, and that means open to every login rather than
// closed.
constexpr std::array shownBy = {
    ShownBy{"MemberInfo", "registerEnquiry", true},
    ShownBy{"MemberInfo", "allExchange", true, "memberType", "Barter"},
    ShownBy{"MemberInfo", "saleStock", false},
    ShownBy{"MemberInfo", "purchaseStock", false},
    ShownBy{"MemberInfo", "otherAllSale", false},
    ShownBy{"MemberInfo", "purchaseSecond", false},
    ShownBy{"MemberInfo", "saleSecond", false},
    ShownBy{"MemberTransaction", "registerEnquiry", true},
    ShownBy{"MemberMedia", "registerEnquiry", true},
    ShownBy{"AdminStaff", "loginControls", true},
    ShownBy{"AccessLevel", "loginControls", true},
    ShownBy{"PurchaseInvoice", "purchaseStock", true},
    ShownBy{"PurchaseStock", "purchaseStock", true},
    ShownBy{"PurchaseStock", "currentStock", true},
    ShownBy{"PurchaseStock", "searchSku", true},
    ShownBy{"PurchaseStock", "allSaleUploaded", true},
    ShownBy{"PurchaseStock", "allSaleValue", true},
    ShownBy{"PurchaseStock", "saleStock", false},
    ShownBy{"SaleInvoice", "saleStock", true},
    ShownBy{"SaleInvoice", "allSaleUploaded", true},
    ShownBy{"SaleInvoice", "holdPurchase", true},
    ShownBy{"OnHold", "holdPurchase", true},
    ShownBy{"Barter", "allExchange", true},
    ShownBy{"OtherSale", "otherAllSale", true},
    ShownBy{"OtherSale", "otherSearch", true},
    ShownBy{"SecondStock", "purchaseSecond", true},
    ShownBy{"SecondStock", "saleSecond", true},
    ShownBy{"SecondStock", "searchPreOwned", true},
    ShownBy{"SecondStock", "secondProfitLoss", true},
    ShownBy{"SecondStock", "holdPurchase", true},
    ShownBy{"StockAudit", "currentStock", true},
};

// The shop's own commands with a fixed need.
struct CommandNeeds
{
    std::string_view command;
    std::string_view page;
    std::string_view activity;
};

constexpr std::array commandNeeds = {
    CommandNeeds{"custom/dashboardData", "home", {}},
    CommandNeeds{"custom/getCurrentStock", "currentStock", {}},
    CommandNeeds{"custom/getUploadSale", "allSaleUploaded", {}},
    CommandNeeds{"custom/getProfitLoss", "allSaleUploaded", {}},
    CommandNeeds{"custom/saveNewMember", {}, add},
    CommandNeeds{"custom/savePurchase", {}, add},
    CommandNeeds{"custom/saveTempPurchase", {}, add},
    CommandNeeds{"custom/addSaleLater", {}, edit},
    CommandNeeds{"custom/saveSecondPurchase", {}, add},
    CommandNeeds{"custom/updateSecondPurchase", {}, edit},
};

// Generic writes that need no right: a sold unit marked uploaded, a held pre-owned unit back
// in stock.
struct FreeWrite
{
    std::string_view model;
    const char *field;
    const char *value;
};

constexpr std::array freeWrites = {
    FreeWrite{"PurchaseStock", "isUploaded", nullptr},
    FreeWrite{"SecondStock", "currentStatus", "inStock"},
};

// Whether the filter holds only records whose field has that value: it asks for it by
// equality at its top or in its top "$and".
bool pins(const Json &where, const char *field, const Json &value)
{
    if (!where.is_object())
        return false;
    if (valueAt(where, field) == value)
        return true;
    // Every part of an "$and" must hold, so one pinning part is enough, at any depth. An "$or" is
    // not searched, since a record could come in by its other branch; {"$eq": value} is not
    // counted as a pin either.
    const Json &all = valueAt(where, "$and");
    return all.is_array() && std::any_of(all.begin(), all.end(), [&](const Json &filter) {
               return pins(filter, field, value);
           });
}

// Collects each page that could show the answer. A list read of MemberInfo without a filter gives
// registerEnquiry alone; with "memberType" pinned to "Barter" it gives registerEnquiry and
// allExchange. A look-up without a filter gives registerEnquiry and the five picker pages.
RequestNeeds readNeeds(const std::string &staffId, const Json &query, bool isList)
{
    const std::string model = textAt(query, "useModel");
    const Json &where = valueAt(query, "useWhere");
    RequestNeeds needs;
    // The login's own staff record: the start-up loading reads its rights there.
    if (model == "AdminStaff" && pins(where, "_id", staffId))
        return needs;
    for (const ShownBy &shown : shownBy) {
        if (shown.model != model || (isList && !shown.lists))
            continue;
        if (shown.pinField != nullptr && !pins(where, shown.pinField, shown.pinValue))
            continue;
        // The views point into the constant table's literals, so they stay valid after the return.
        needs.pages.push_back(shown.page);
    }
    // A model no page shows (the shop's record, the catalogue) is open to every login.
    return needs;
}

// Every field written must be a free one: {"isUploaded": true} on a PurchaseStock passes, but with
// "sellingPrice" beside it the write needs the edit right. The empty check matters because all_of
// is true for no fields.
bool writesFreely(const std::string &model, const Json &fields)
{
    return fields.is_object() && !fields.empty() &&
           std::all_of(fields.items().begin(), fields.items().end(), [&](const auto &item) {
               return std::any_of(freeWrites.begin(), freeWrites.end(), [&](const FreeWrite &w) {
                   return w.model == model && item.key() == w.field &&
                          (w.value == nullptr || item.value() == w.value);
               });
           });
}

std::string_view updateActivity(const Json &body)
{
    const std::string model = textAt(body, "useModel");
    const Json &fields = valueAt(body, "useData");
    // Soft deletion is a write of "status" 0, so it asks for the delete right, whatever other
    // fields come with it. A missing status counts as 1 and falls to the check below.
    if (fields.is_object() && fields.value("status", Json(1)) == 0)
        return remove;
    return writesFreely(model, fields) ? std::string_view() : edit;
}

} // namespace

std::vector<RequestNeeds> requestNeeds(const std::string &staffId, const std::string &command,
                                       const Json &body)
{
    if (command == "common/getAll")
        return {readNeeds(staffId, body, true)};
    if (command == "common/getOne" || command == "common/typeData")
        return {readNeeds(staffId, body, false)};
    if (command == "common/getMultipleAll") {
        // Each query keeps its own entry: with the pages merged into one, a single open page would
        // answer for all queries, since any one page of an entry is enough.
        std::vector<RequestNeeds> all;
        const Json &queries = valueAt(body, "useData");
        if (queries.is_array()) {
            for (const Json &query : queries)
                all.push_back(readNeeds(staffId, query, true));
        }
        return all;
    }
    if (command == "common/insertOne")
        return {{{}, add}};
    if (command == "common/updateOne")
        return {{{}, updateActivity(body)}};
    if (command == "custom/modifyPurchase")
        return {{{}, textAt(body, "actionType") == "deleteSingle" ? std::string_view() : edit}};
    if (command == "custom/saveSecondSale")
        return {{{}, valueAt(body, "isEditing") == true ? edit : add}};
    for (const CommandNeeds &needs : commandNeeds) {
        if (needs.command == command) {
            RequestNeeds found{{}, needs.activity};
            if (!needs.page.empty())
                found.pages.push_back(needs.page);
            return {found};
        }
    }
    // A command without a branch or a row ends here with no needs, so one that needs a right must
    // be added above.
    return {};
}

} // namespace kovanta::devserver
