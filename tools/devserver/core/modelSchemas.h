#pragma once

#include "jsonValues.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kovanta::devserver {

// What a field holds, and so how a written value is converted before it is stored.
enum class FieldKind {
    text,       // texts; a number is kept as its text
    whole,      // whole numbers; numeric text is converted, a fraction is refused
    amount,     // money, kept as reals (1500 -> 1500.0): read by amountOf, so decimal text is
                // converted and a negative or non-decimal value is refused
    flag,       // true or false ("true" and "false" texts too)
    date,       // a record time; a day "2024-03-05" is stored as 2024-03-05T00:00:00.000Z
    map,        // any JSON object
    any,        // kept as given
    list,       // any JSON list, kept as given
    textList,   // a list of texts
    idList,     // ids of records of `model`, stored and answered as ids
    record,     // one record of `model`: stored as its id, answered whole
    recordList, // records of `model`: stored as ids, answered whole, in order
};

// The keys of a record where it is answered nested in another, in the reader's order; keys
// the record lacks are written from `fallbacks` when named there, and left out otherwise.
// `nested` gives the layouts of the nested record's own references at that place.
struct Layout
{
    std::vector<std::string> keys;
    Json fallbacks = Json::object();
    std::vector<std::pair<std::string, const Layout *>> nested;

    const Layout *nestedLayout(const std::string &field) const;
};

struct Field
{
    std::string name;
    FieldKind kind = FieldKind::any;
    // record, recordList and idList: the model referred to.
    std::string model = {};
    // record and recordList: how the referred record is answered here; null answers it in
    // its own model's order.
    const Layout *layout = nullptr;
    // record: null (or "") may be stored, and a new record without it gets null; the
    // reader takes the key as optional.
    bool optional = false;

    bool isReference() const { return kind == FieldKind::record || kind == FieldKind::recordList; }
};

struct ModelSchema
{
    // The fields in the order of the model's record reader. A new record takes this order;
    // "_id", "status", "createdAt" and "updatedAt" are set by the store. Keys outside the
    // table are stored as given, after the table's.
    std::vector<Field> fields;
    // Keys a new record gets when the insert does not give them.
    Json defaults = Json::object();
    // Kept hashed, never answered (answered as "").
    std::vector<std::string> secretFields;
    // Keys ending in one of these are form helpers: never stored, never answered.
    std::vector<std::string> helperSuffixes;
    bool isHelperKey(const std::string &key) const;
    // A field unique among live records (among those with the same `scope` value, when one is
    // named); the error text when a second one is written, where "{scope}" stands for that value
    // and "{value}" for the one written. Texts that differ only in letter case clash too when
    // `ignoreCase` says so.
    struct Unique
    {
        std::string field;
        std::string message;
        std::string scope = {};
        bool ignoreCase = false;
    };
    std::vector<Unique> uniqueFields;
    // Filter keys that stand for a path into a referenced record ("purchaseContact" for
    // "purchaseMember.memberContact"); the store rewrites them before matching.
    std::vector<std::pair<std::string, std::string>> filterAliases;

    const Field *field(const std::string &name) const;
};

// The schema of a model; models without special rules get an empty schema.
const ModelSchema &schemaOf(const std::string &model);

bool isModelName(const std::string &model);

// The value as a field of this kind stores it; throws a ValidationError ("Invalid Number",
// "Invalid Date", ...) when it cannot be converted. References are checked by the store.
Json convertedValue(const Field &field, const Json &value);

// What a new record holds for a field it was not given and that has no default of its
// own: the blank of its kind ("", 0, 0.0, false, empty map or list, null), its creation
// time for a date; nothing for a required reference, which only the writer can name.
std::optional<Json> blankValue(const Field &field, const std::string &createdAt);

// The models that have a field table.
std::vector<std::string> schemaModels();

// Strictly read numeric text: trimmed, decimal with an optional exponent, finite.
bool readNumber(const std::string &text, double &number);

} // namespace kovanta::devserver
