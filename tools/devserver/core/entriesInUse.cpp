/*
 * Guards catalogue entries and the records that refer to them with two checks, which read the
 * store and throw a validation error without changing anything. Before a deletion, the reference
 * fields declared in the model schemas are searched for live users, which are counted per model
 * and listed in the refusal. Before a unit is written, the entries it names are looked up and
 * refused when their status is 0. Both judge the store as it stands, so they have to run before
 * the write they guard.
 */
#include "entriesInUse.h"

#include "apiError.h"
#include "documentStore.h"
#include "modelSchemas.h"
#include "recordValues.h"

#include <algorithm>
#include <array>
#include <set>
#include <string_view>
#include <vector>

namespace kovanta::devserver {

namespace {

struct Catalogue
{
    std::string_view model;
    const char *nameField;
};

// The models that the fields in entryReferences point to must have a row here, because
// refuseDeletedEntries uses the row it finds without testing for a missing one.
constexpr std::array catalogues = {
    Catalogue{"SingleValue", "valueName"},
    Catalogue{"ProductType", "typeName"},
    Catalogue{"ProductModel", "modelName"},
    Catalogue{"PaymentMethod", "methodName"},
};

// Rows are visited in table order, which is also the order of the refusal text, and a model
// without a row is not counted as a user.
struct Noun
{
    std::string_view model;
    const char *one;
    const char *many;
};

// What a shop calls the records that may use a catalogue entry.
constexpr std::array nouns = {
    Noun{"PurchaseStock", "Unit", "Units"},
    Noun{"SecondStock", "Pre-Owned Unit", "Pre-Owned Units"},
    Noun{"ProductModel", "Model", "Models"},
    Noun{"SaleInvoice", "Sale Bill", "Sale Bills"},
    Noun{"OtherSale", "Other Sale Bill", "Other Sale Bills"},
    Noun{"PurchaseInvoice", "Purchase Bill", "Purchase Bills"},
    Noun{"MemberTransaction", "Ledger Entry", "Ledger Entries"},
};

// Works on the stored form, where a reference is an id string and a list is an array of them;
// other shapes count as no reference.
bool refersTo(const Field &field, const Json &value, const std::set<std::string> &ids)
{
    if (field.kind == FieldKind::record)
        return value.is_string() && ids.contains(value.get<std::string>());
    if (field.kind != FieldKind::recordList && field.kind != FieldKind::idList)
        return false;
    return value.is_array() && std::any_of(value.begin(), value.end(), [&](const Json &element) {
               return element.is_string() && ids.contains(element.get<std::string>());
           });
}

// The ids of the live records of the user model that refer to one of the ids of the model
// (through single references only, when asked).
std::set<std::string> usersOf(const DocumentStore &store, const std::string &user,
                              const std::string &model, const std::set<std::string> &ids,
                              bool singleOnly = false)
{
    std::set<std::string> users;
    std::vector<const Field *> fields;
    // Candidate fields come from the schema, so a reference field added there to a searched model
    // is covered without a change here.
    for (const Field &field : schemaOf(user).fields) {
        if (field.model == model && (!singleOnly || field.kind == FieldKind::record))
            fields.push_back(&field);
    }
    if (ids.empty() || fields.empty())
        return users;
    for (const Json &record : store.all(user)) {
        // A record without a status counts as live.
        if (record.value("status", Json(1)) == 0)
            continue;
        if (std::any_of(fields.begin(), fields.end(), [&](const Field *field) {
                const auto value = record.find(field->name);
                return value != record.end() && refersTo(*field, *value, ids);
            }))
            users.insert(record["_id"].get<std::string>());
    }
    return users;
}

// A reference to a catalogue entry, and what a shop calls the entry there.
struct EntryReference
{
    std::string_view user;
    const char *field;
    const char *noun;
};

constexpr std::array entryReferences = {
    EntryReference{"PurchaseStock", "product", "Model"},
    EntryReference{"PurchaseStock", "pcolor", "Color"},
    EntryReference{"ProductModel", "brand", "Brand"},
    EntryReference{"ProductModel", "productType", "Product Type"},
    EntryReference{"SecondStock", "brand", "Brand"},
    EntryReference{"SecondStock", "productType", "Product Type"},
};

} // namespace

// Takes a partial write or, in the recursive call, a whole stored model record. A purchase unit
// naming a live product leads to that product's record, whose brand and productType then go
// through the ProductModel rows; a deleted product throws before that step.
void refuseDeletedEntries(const DocumentStore &store, const std::string &unitModel,
                          const Json &fields)
{
    if (!fields.is_object())
        return;
    for (const EntryReference &reference : entryReferences) {
        const Field *field =
            reference.user == unitModel ? schemaOf(unitModel).field(reference.field) : nullptr;
        const auto value = fields.find(reference.field);
        const Json *id = value == fields.end() ? nullptr : writtenId(*value);
        // Skips rows of other models, fields the write leaves out and values that carry no id,
        // such as null.
        if (field == nullptr || id == nullptr)
            continue;
        const Json *entry = store.findById(field->model, id->get<std::string>());
        if (entry == nullptr)
            continue;
        const auto catalogue =
            std::find_if(catalogues.begin(), catalogues.end(),
                         [&](const Catalogue &c) { return c.model == field->model; });
        const std::string name = textAt(*entry, catalogue->nameField);
        if (entry->value("status", Json(1)) == 0)
            throw validationError(std::string(reference.noun) + (name.empty() ? "" : " " + name) +
                                  " Has Been Deleted");
        // A model stands for its brand and its product type too.
        if (field->model == "ProductModel")
            refuseDeletedEntries(store, field->model, *entry);
    }
}

void refuseDeleteInUse(const DocumentStore &store, const std::string &model, const std::string &id)
{
    const auto catalogue = std::find_if(catalogues.begin(), catalogues.end(),
                                        [&](const Catalogue &c) { return c.model == model; });
    const Json *entry = store.findById(model, id);
    // An entry already deleted passes, so a repeated deletion is not refused.
    if (catalogue == catalogues.end() || entry == nullptr || entry->value("status", Json(1)) == 0)
        return;
    const std::set<std::string> entryIds = {id};
    // A brand's or type's units are those of its models, too (a colour a model offers is not
    // the colour of its units).
    const std::set<std::string> models =
        usersOf(store, "ProductModel", model, entryIds, /*singleOnly=*/true);
    std::string list;
    std::size_t named = 0;
    std::vector<std::string> users;
    for (const Noun &noun : nouns) {
        const std::string user(noun.model);
        std::set<std::string> ids = usersOf(store, user, model, entryIds);
        // Merging sets of ids counts a unit once even if it is reached both directly and through a
        // model.
        if (user == "PurchaseStock")
            ids.merge(usersOf(store, user, "ProductModel", models));
        if (!ids.empty())
            users.push_back(std::to_string(ids.size()) + " " +
                            (ids.size() == 1 ? noun.one : noun.many));
    }
    if (users.empty())
        return;
    // The increment takes effect before the second comparison: with three users, named is 2 at the
    // second, giving a comma, and 3 at the last, giving "3 Units, 1 Model and 2 Sale Bills".
    for (const std::string &user : users)
        list += (named++ == 0 ? "" : named == users.size() ? " and " : ", ") + user;
    const Json name = entry->value(catalogue->nameField, Json(""));
    // A missing, empty or non-string name falls back to "This Entry".
    const bool hasName = name.is_string() && !name.get_ref<const std::string &>().empty();
    throw validationError("Cannot Delete " + (hasName ? name.get<std::string>() : "This Entry") +
                          ", Still Used by " + list);
}

} // namespace kovanta::devserver
