#include "genericWrites.h"

#include "apiError.h"
#include "recordValues.h"

#include <algorithm>
#include <vector>

namespace kovanta::devserver {

namespace {

// Whether the value may be written to the stored record; null allows any.
using Allowed = bool (*)(const Json &stored, const Json &value);

struct FieldWrite
{
    const char *field;
    Allowed allowed = nullptr;
};

struct FieldCommand
{
    const char *field;
    const char *command;
};

struct KeptModel
{
    const char *model;
    const char *insertCommand;
    // The fields the app writes through "common/updateOne".
    std::vector<FieldWrite> updates;
    // The command that writes a field instead; `updateCommand` for the others.
    std::vector<FieldCommand> fieldCommands;
    const char *updateCommand;
    // The refusal of any change to a record of the model that is cancelled or deleted.
    const char *goneText;
};

bool deletion(const Json &value)
{
    return value == 0;
}

// The temporary purchases page deletes a temporary unit while it is in stock; any other
// unit leaves the stock with its purchase bill.
bool temporaryUnitDeletion(const Json &stored, const Json &value)
{
    return deletion(value) && textAt(stored, "purchaseSource") == "Temp" &&
           textAt(stored, "currentStatus") == "inStock";
}

bool otherSaleDeletion(const Json &, const Json &value)
{
    return deletion(value);
}

// The pre-owned pages delete a unit whose payment has not come in.
bool preOwnedDeletion(const Json &stored, const Json &value)
{
    return deletion(value) && valueAt(stored, "isPaymentReceived") != true;
}

// A held pre-owned unit goes back to stock; a sold one does not.
bool holdReturn(const Json &stored, const Json &value)
{
    return value == "inStock" && textAt(stored, "currentStatus") == "onHold";
}

const std::vector<KeptModel> &keptModels()
{
    static const std::vector<KeptModel> table = {
        {"SaleInvoice",
         "custom/saveSale",
         {{"invDate"}, {"financeCompany"}, {"isGstBilling"}},
         {{"status", "custom/cancelInvoice"},
          {"stock", "custom/addSaleLater"},
          {"finalQty", "custom/addSaleLater"}},
         "custom/savePayment",
         "Sale Invoice Is Cancelled"},
        {"PurchaseInvoice",
         "custom/savePurchase",
         {},
         {{"status", "custom/cancelPurchaseInvoice"}},
         "custom/modifyPurchase",
         "Purchase Invoice Is Cancelled"},
        {"PurchaseStock",
         "custom/savePurchase",
         {{"pcolor"},
          {"sku"},
          {"product"},
          {"isDemo"},
          {"isUploaded"},
          {"status", temporaryUnitDeletion}},
         {{"currentStatus", "custom/saveSale"},
          {"saleDate", "custom/saveSale"},
          {"saleBasicPrice", "custom/saveSale"},
          {"saleGstAmount", "custom/saveSale"},
          {"saleDiscount", "custom/saveSale"},
          {"sellingPrice", "custom/saveSale"},
          {"hideSku", "custom/saveSale"}},
         "custom/modifyPurchase",
         "Stock Is Deleted"},
        {"OtherSale",
         "custom/saveOtherSale",
         {{"status", otherSaleDeletion}},
         {},
         "custom/saveOtherSale",
         "Other Sale Invoice Is Deleted"},
        {"SecondStock",
         "custom/saveSecondPurchase",
         {{"status", preOwnedDeletion}, {"currentStatus", holdReturn}},
         {{"currentStatus", "custom/saveSecondSale"},
          {"sellingPrice", "custom/saveSecondSale"},
          {"saleDate", "custom/saveSecondSale"},
          {"saleRemarks", "custom/saveSecondSale"},
          {"saleMember", "custom/saveSecondSale"}},
         "custom/updateSecondPurchase",
         "Stock Is Deleted"},
        {"Barter", "custom/saveSale", {}, {}, "custom/cancelExchange", "Exchange Is Cancelled"},
        {"OnHold", "custom/saveSale", {}, {}, "custom/returnOnHold", "Hold Is Closed"},
    };
    return table;
}

const KeptModel *keptModel(const std::string &model)
{
    const auto &table = keptModels();
    const auto found = std::find_if(table.begin(), table.end(),
                                    [&](const KeptModel &kept) { return model == kept.model; });
    return found == table.end() ? nullptr : &*found;
}

// Keys the store sets itself and never takes from a write.
bool isStoreKey(const std::string &key)
{
    return key == "_id" || key == "createdAt" || key == "updatedAt";
}

} // namespace

void checkGenericInsert(const std::string &model)
{
    if (const KeptModel *kept = keptModel(model))
        throw validationError(model + " Cannot Be Inserted Here, Use " + kept->insertCommand);
}

void checkGenericUpdate(const std::string &model, const Json &stored, const Json &fields)
{
    const KeptModel *kept = keptModel(model);
    if (kept == nullptr || !fields.is_object())
        return;
    const bool gone = valueAt(stored, "status") == 0;
    for (const auto &[key, value] : fields.items()) {
        if (isStoreKey(key))
            continue;
        // A cancelled bill or deleted unit stays as it was left; only a repeated deletion
        // (a retry whose first answer was lost) is taken, as it changes nothing.
        if (gone && !(key == "status" && deletion(value)))
            throw validationError(kept->goneText);
        const auto write = std::find_if(kept->updates.begin(), kept->updates.end(),
                                        [&](const FieldWrite &w) { return key == w.field; });
        if (write != kept->updates.end() &&
            (write->allowed == nullptr || write->allowed(stored, value)))
            continue;
        const auto named = std::find_if(kept->fieldCommands.begin(), kept->fieldCommands.end(),
                                        [&](const FieldCommand &c) { return key == c.field; });
        const char *command =
            named == kept->fieldCommands.end() ? kept->updateCommand : named->command;
        throw validationError(model + " " + key + " Cannot Be Updated Here, Use " + command);
    }
}

} // namespace kovanta::devserver
