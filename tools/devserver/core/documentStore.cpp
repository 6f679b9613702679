/*
 * Keeps the shop's records in memory as one list per model, with one index from record id to list
 * position shared by all models. Writes go through insert() and update(), which build and check
 * the whole record before they touch the list, so a refused write leaves nothing behind.
 * References are stored as bare ids and secrets as hashes; find() returns that stored form, and
 * answerForm() turns it into the form for a client. While a Transaction is open, inserts and
 * updates are journaled so that they can be undone.
 */
#include "documentStore.h"

#include "apiError.h"
#include "dateTimeText.h"
#include "modelSchemas.h"
#include "passwordHash.h"
#include "queryEngine.h"
#include "randomBytes.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace kovanta::devserver {

namespace {

// References are followed four levels down; deeper ones stay as ids. This also ends the walk when
// records refer to each other in a circle.
constexpr int maxReferenceDepth = 4;

void requireModelName(const std::string &model)
{
    if (!isModelName(model))
        throw validationError("Invalid useModel");
}

// passwordField names one more key to treat as secret, beside the schema's own; callers with none
// pass an empty text.
bool isSecret(const std::string &model, const std::string &key, const std::string &passwordField)
{
    const auto &secrets = schemaOf(model).secretFields;
    return key == passwordField || std::find(secrets.begin(), secrets.end(), key) != secrets.end();
}

bool isBlankText(const Json &value)
{
    return value.is_string() && value.get_ref<const std::string &>().empty();
}

// Keys that the store alone sets. insert() and update() pass over them in a caller's fields
// without an error.
bool isFixedKey(const std::string &key)
{
    return key == "_id" || key == "createdAt" || key == "updatedAt";
}

std::string firstStep(const std::string &path)
{
    return path.substr(0, path.find('.'));
}

// Field paths named by a filter, through "$and" and "$or".
void collectPaths(const Json &where, std::vector<std::string> &paths)
{
    if (!where.is_object())
        return;
    for (const auto &[key, condition] : where.items()) {
        if (key == "$and" || key == "$or") {
            if (condition.is_array()) {
                for (const auto &filter : condition)
                    collectPaths(filter, paths);
            }
        } else if (!key.starts_with('$')) {
            paths.push_back(key);
        }
    }
}

// The filter with the model's alias keys replaced by the paths they stand for, through
// "$and" and "$or".
Json withAliases(const Json &where, const ModelSchema &schema)
{
    if (!where.is_object() || schema.filterAliases.empty())
        return where;
    Json rewritten = Json::object();
    for (const auto &[key, condition] : where.items()) {
        if ((key == "$and" || key == "$or") && condition.is_array()) {
            Json filters = Json::array();
            for (const auto &filter : condition)
                filters.push_back(withAliases(filter, schema));
            rewritten[key] = std::move(filters);
            continue;
        }
        const auto alias = std::find_if(schema.filterAliases.begin(), schema.filterAliases.end(),
                                        [&key](const auto &entry) { return entry.first == key; });
        rewritten[alias == schema.filterAliases.end() ? key : alias->second] = condition;
    }
    return rewritten;
}

// The id a filter asks for by equality, at its top or in its top "$and", if any: then only
// that record can match.
const Json *requiredId(const Json &where)
{
    if (!where.is_object())
        return nullptr;
    const auto id = where.find("_id");
    if (id != where.end() && id->is_string())
        return &*id;
    const auto all = where.find("$and");
    if (all == where.end() || !all->is_array())
        return nullptr;
    // "$or" is not looked into: its branches are alternatives, so an id in one of them does not
    // rule out other records.
    for (const auto &filter : *all) {
        if (const Json *found = requiredId(filter))
            return found;
    }
    return nullptr;
}

// The text of a value as a message quotes it.
std::string quotedText(const Json &value)
{
    return value.is_string() ? value.get<std::string>() : value.is_null() ? "" : value.dump();
}

// The message with "{scope}" and "{value}" replaced by the scope's and the value's texts.
std::string clashText(std::string message, const Json &scopeValue, const Json &value)
{
    for (const auto &[mark, text] :
         {std::pair<std::string, std::string>{"{scope}", quotedText(scopeValue)},
          {"{value}", quotedText(value)}}) {
        const auto at = message.find(mark);
        if (at != std::string::npos)
            message.replace(at, mark.size(), text);
    }
    return message;
}

bool sameUniqueValue(const ModelSchema::Unique &rule, const Json &stored, const Json &written)
{
    if (rule.ignoreCase && stored.is_string() && written.is_string())
        return equalIgnoringCase(stored.get_ref<const std::string &>(),
                                 written.get_ref<const std::string &>());
    // Types count here: the number 12 and the text "12" differ.
    return stored == written;
}

} // namespace

// Accepts a bare id or a whole record holding one, so a reference may be written in either form.
// The pointer leads into value and is good only while value lives; anything else gives null.
const Json *writtenId(const Json &value)
{
    if (value.is_object()) {
        const auto id = value.find("_id");
        return id != value.end() && id->is_string() ? &*id : nullptr;
    }
    return value.is_string() ? &value : nullptr;
}

DocumentStore::DocumentStore(Clock clock)
    : m_clock(std::move(clock))
{}

std::string DocumentStore::now() const
{
    return recordTimeText(m_clock());
}

// Starts journaling for the store. Transactions do not nest, as there is a single journal; the
// throw comes before anything is changed, so the open one goes on undisturbed.
DocumentStore::Transaction::Transaction(DocumentStore &store)
    : m_store(store)
{
    if (m_store.m_journaling)
        throw std::logic_error("a store transaction is already open");
    m_store.m_journaling = true;
}

// Without a commit(), an exception or an early return undoes the writes made so far.
DocumentStore::Transaction::~Transaction()
{
    if (m_open)
        m_store.rollBack();
}

void DocumentStore::Transaction::commit()
{
    m_open = false;
    m_store.m_journaling = false;
    m_store.m_journal.clear();
}

// Undoes the journal's entries. One with a before image is an update and gets its slot back; one
// without is an append and is removed from the end of its list. After two updates of one record
// the oldest image is put back last, so that one stays.
void DocumentStore::rollBack()
{
    // Newest first, so an appended record is the last of its list when it goes.
    for (auto undo = m_journal.rbegin(); undo != m_journal.rend(); ++undo) {
        const auto collection = m_collections.find(undo->model);
        auto &records = collection->second;
        if (undo->before) {
            records[undo->position] = std::move(*undo->before);
            continue;
        }
        m_positions.erase(records.back()["_id"].get<std::string>());
        records.pop_back();
        // append() makes the list on first use, so an emptied one goes again and contents() is as
        // it was before.
        if (records.empty())
            m_collections.erase(collection);
    }
    m_journal.clear();
    m_journaling = false;
}

// The one place where lists grow, which keeps the index in step: the position is the size before
// the push. The record must hold a text "_id". Growing may move the list's records, so pointers
// from findById() must not be used after it.
void DocumentStore::append(const std::string &model, Json record)
{
    auto &records = m_collections[model];
    if (m_journaling)
        m_journal.push_back({model, records.size(), std::nullopt});
    m_positions[record["_id"].get<std::string>()] = records.size();
    records.push_back(std::move(record));
}

// Fills the store from seed data in two passes: first each record is checked and appended, then
// its typed fields are brought to their stored form. Faults in the seed come out as runtime_error,
// not as ApiError.
void DocumentStore::load(const Json &collections)
{
    if (!collections.is_object())
        throw std::runtime_error("seed collections must be an object of model lists");
    // Ids must differ across all models, since the index is keyed by the id alone.
    std::set<std::string> ids;
    for (const auto &[model, records] : collections.items()) {
        if (!isModelName(model) || !records.is_array())
            throw std::runtime_error("seed model " + model + " must be a list of records");
        for (Json record : records) {
            const auto id =
                record.value("_id", Json()).is_string() ? record["_id"].get<std::string>() : "";
            if (!isRecordId(id) || !ids.insert(id).second)
                throw std::runtime_error("seed record of " + model + " has a bad or repeated _id");
            for (const auto &secret : schemaOf(model).secretFields) {
                const auto value = record.find(secret);
                if (value != record.end() && !isBlankText(*value) &&
                    !(value->is_string() && isPasswordHash(value->get<std::string>())))
                    throw std::runtime_error("seed record " + id + " holds a clear " + secret);
            }
            append(model, std::move(record));
        }
    }
    // References may name records seeded later, so they are resolved once all are in.
    for (auto &[model, records] : m_collections) {
        for (auto &record : records) {
            for (const auto &field : schemaOf(model).fields) {
                const auto value = record.find(field.name);
                // Texts stay as seeded: secrets are seeded hashed, and hashing them again
                // would lose them.
                if (value == record.end() || field.kind == FieldKind::text)
                    continue;
                try {
                    *value = storedValue(model, field.name, *value, "");
                } catch (const ApiError &error) {
                    throw std::runtime_error("seed record " + record["_id"].get<std::string>() +
                                             ": " + field.name + ": " + error.what());
                }
            }
        }
    }
}

Json DocumentStore::contents() const
{
    Json collections = Json::object();
    for (const auto &[model, records] : m_collections)
        collections[model] = records;
    return collections;
}

const std::vector<Json> &DocumentStore::all(const std::string &model) const
{
    // A model without records gives this shared empty list, so the returned reference is good in
    // that case too.
    static const std::vector<Json> none;
    const auto found = m_collections.find(model);
    return found == m_collections.end() ? none : found->second;
}

// True when a filter cannot be tested on stored records: a path into a reference needs the record
// behind it, and a secret is compared in its blanked form, not by its hash.
bool DocumentStore::needsAnswerForm(const std::string &model,
                                    const std::vector<std::string> &paths) const
{
    const auto &schema = schemaOf(model);
    // A reference itself compares by its stored id; only a path into it needs the record.
    return std::any_of(paths.begin(), paths.end(), [&](const std::string &path) {
        const std::string step = firstStep(path);
        const Field *field = schema.field(step);
        return (field != nullptr && field->isReference() && step.size() < path.size()) ||
               isSecret(model, step, "");
    });
}

// Rewrites aliases first, because the paths they stand for decide whether matching needs the
// answer form. That form is built for the test alone; the result holds copies of the stored
// records.
std::vector<Json> DocumentStore::find(const std::string &model, const Json &given) const
{
    requireModelName(model);
    const Json where = withAliases(given, schemaOf(model));
    std::vector<std::string> paths;
    collectPaths(where, paths);
    const bool answered = needsAnswerForm(model, paths);
    std::vector<Json> matching;
    const auto take = [&](const Json &record) {
        if (matchesWhere(answered ? answerForm(model, record) : record, where))
            matching.push_back(record);
    };
    if (const Json *id = requiredId(where)) {
        if (const Json *record = findById(model, id->get<std::string>()))
            take(*record);
        else
            matchesWhere(Json::object(), where); // a malformed filter is refused all the same
        return matching;
    }
    for (const auto &record : all(model))
        take(record);
    return matching;
}

// The index does not tell models apart, so the record at the position is compared by id: an id at
// position 3 of another model leads to record 3 here, whose id differs, and gives null. Status
// plays no part, so deleted records are found too.
const Json *DocumentStore::findById(const std::string &model, const std::string &id) const
{
    const auto position = m_positions.find(id);
    const auto &records = all(model);
    if (position == m_positions.end() || position->second >= records.size())
        return nullptr;
    const Json &record = records[position->second];
    return record["_id"] == id ? &record : nullptr;
}

Json DocumentStore::answerForm(const std::string &model, const Json &stored) const
{
    return answerForm(model, stored, nullptr, 0);
}

// Copies the record, blanks its secrets, replaces reference ids by the answer forms of their
// records, and last cuts the result to the layout. Secrets are blanked before the depth test, so
// the deepest records lose theirs too.
Json DocumentStore::answerForm(const std::string &model, const Json &stored, const Layout *layout,
                               int depth) const
{
    Json answer = stored;
    const auto &schema = schemaOf(model);
    for (const auto &secret : schema.secretFields) {
        if (answer.contains(secret))
            answer[secret] = "";
    }
    if (depth < maxReferenceDepth) {
        const auto whole = [&](const Field &field, Json &value) {
            if (!value.is_string())
                return;
            const Json *target = findById(field.model, value.get<std::string>());
            // An id that leads nowhere stays as it is.
            if (target == nullptr)
                return;
            // A layout nested in the caller's wins over the field's own.
            const Layout *nested = layout ? layout->nestedLayout(field.name) : nullptr;
            value = answerForm(field.model, *target, nested ? nested : field.layout, depth + 1);
        };
        for (const auto &field : schema.fields) {
            const auto value = answer.find(field.name);
            if (value == answer.end() || !field.isReference())
                continue;
            if (field.kind == FieldKind::record) {
                whole(field, *value);
            } else if (value->is_array()) {
                for (auto &element : *value)
                    whole(field, element);
            }
        }
    }
    // Without a layout every key is kept. With one, only its keys are, and a fallback fills in for
    // a key the record lacks, not for one that is blank.
    if (layout == nullptr)
        return answer;
    Json shaped = Json::object();
    for (const auto &key : layout->keys) {
        const auto value = answer.find(key);
        if (value != answer.end())
            shaped[key] = std::move(*value);
        else if (layout->fallbacks.contains(key))
            shaped[key] = layout->fallbacks[key];
    }
    return shaped;
}

// Reduces a reference to its id after checking that the field's model holds such a record; other
// keys sent with it are dropped.
std::string DocumentStore::referenceId(const Field &field, const Json &value) const
{
    const Json *id = writtenId(value);
    if (id == nullptr || findById(field.model, id->get<std::string>()) == nullptr)
        throw validationError("Invalid Reference " + field.name);
    return id->get<std::string>();
}

// Turns a caller's value into what is stored: secrets are hashed, references cut to ids, other
// schema fields converted by kind, and keys the schema does not list kept as given. The secret
// test comes first, so a secret is hashed whatever its field's kind.
Json DocumentStore::storedValue(const std::string &model, const std::string &key, const Json &value,
                                const std::string &passwordField) const
{
    if (isSecret(model, key, passwordField)) {
        if (!value.is_string())
            throw validationError("Invalid " + key);
        return isBlankText(value) ? value : Json(hashPassword(value.get<std::string>()));
    }
    const Field *field = schemaOf(model).field(key);
    if (field == nullptr)
        return value;
    switch (field->kind) {
    case FieldKind::record:
        // An optional reference may be cleared by null or an empty text; both are stored as null.
        if (field->optional && (value.is_null() || isBlankText(value)))
            return nullptr;
        return referenceId(*field, value);
    case FieldKind::recordList:
    case FieldKind::idList: {
        if (!value.is_array())
            throw validationError("Invalid List");
        Json ids = Json::array();
        for (const auto &element : value)
            ids.push_back(referenceId(*field, element));
        return ids;
    }
    default:
        return convertedValue(*field, value);
    }
}

// Gives the message of the first rule that the record breaks, or nothing. Blank values, deleted
// records (status 0) and the record itself are left out of the comparison; a missing status counts
// as 1.
std::optional<std::string> DocumentStore::uniqueClash(const std::string &model,
                                                      const Json &record) const
{
    // A record being deleted may share its value.
    if (record.value("status", Json(1)) == 0)
        return std::nullopt;
    const Json id = record.value("_id", Json());
    for (const auto &rule : schemaOf(model).uniqueFields) {
        const auto value = record.find(rule.field);
        if (value == record.end() || isBlankText(*value))
            continue;
        const Json scopeValue = rule.scope.empty() ? Json() : record.value(rule.scope, Json());
        // A record outside every scope (no member type) is not compared.
        if (!rule.scope.empty() && (scopeValue.is_null() || isBlankText(scopeValue)))
            continue;
        for (const auto &other : all(model)) {
            if (other["_id"] != id && other.value("status", Json(1)) != 0 &&
                other.contains(rule.field) && sameUniqueValue(rule, other[rule.field], *value) &&
                (rule.scope.empty() || other.value(rule.scope, Json()) == scopeValue))
                return clashText(rule.message, scopeValue, *value);
        }
    }
    return std::nullopt;
}

void DocumentStore::checkUnique(const std::string &model, const Json &record) const
{
    if (const auto clash = uniqueClash(model, record))
        throw validationError(*clash);
}

// Builds a record from the schema and the caller's fields, then checks and appends it. A field's
// value comes from the caller, else from the schema's default, else from the blank for its kind.
// The result is the stored form, so an answer to a client needs answerForm().
Json DocumentStore::insert(const std::string &model, const Json &fields,
                           const std::string &passwordField)
{
    requireModelName(model);
    if (!fields.is_object())
        throw validationError("useData is Required");
    const auto &schema = schemaOf(model);
    // One reading of the clock serves the id and both times, so they agree.
    const auto now = m_clock();
    const std::string id = newRecordId(
        std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count());
    // Hides the keys a caller may not set, so a new record cannot be given a status or an id.
    const auto given = [&](const std::string &key) -> const Json * {
        if (isFixedKey(key) || key == "status" || schema.isHelperKey(key))
            return nullptr;
        const auto found = fields.find(key);
        return found == fields.end() ? nullptr : &*found;
    };
    const auto serverValue = [&](const std::string &key) -> Json {
        if (key == "_id")
            return id;
        if (key == "status")
            return 1;
        return recordTimeText(now);
    };
    Json record = Json::object();
    // append() needs an "_id"; a schema that lists fields has to list it among them.
    if (schema.fields.empty())
        record["_id"] = id;
    for (const auto &field : schema.fields) {
        if (isFixedKey(field.name) || field.name == "status")
            record[field.name] = serverValue(field.name);
        else if (const Json *value = given(field.name))
            record[field.name] = storedValue(model, field.name, *value, passwordField);
        else if (schema.defaults.contains(field.name))
            record[field.name] = schema.defaults[field.name];
        else if (auto blank = blankValue(field, recordTimeText(now)))
            record[field.name] = std::move(*blank);
    }
    // Keys the schema does not list are kept as well; contains() leaves alone what the loop above
    // has set.
    for (const auto &[key, value] : fields.items()) {
        if (given(key) != nullptr && !record.contains(key))
            record[key] = storedValue(model, key, value, passwordField);
    }
    for (const auto &[key, value] : schema.defaults.items()) {
        if (!record.contains(key))
            record[key] = value;
    }
    // Comes after the defaults, so a default for one of these keys stands.
    for (const char *key : {"status", "createdAt", "updatedAt"}) {
        if (!record.contains(key))
            record[key] = serverValue(key);
    }
    checkUnique(model, record);
    append(model, record);
    return record;
}

// Works on a copy, so a refusal at any key leaves the stored record whole. Keys not given keep
// their values, and an id that belongs to another model counts as not found.
Json DocumentStore::update(const std::string &model, const std::string &id, const Json &fields,
                           const std::string &passwordField)
{
    requireModelName(model);
    if (!fields.is_object())
        throw validationError("useData is Required");
    const Json *found = findById(model, id);
    if (found == nullptr)
        throw notFoundError("Record Not Found");
    Json record = *found;
    for (const auto &[key, value] : fields.items()) {
        if (isFixedKey(key) || schemaOf(model).isHelperKey(key))
            continue;
        if (key == "status" && !(value == 0 || value == 1 || value == 2))
            throw validationError("Invalid status");
        // A blank secret leaves the stored one unchanged.
        if (isSecret(model, key, passwordField) && isBlankText(value) && record.contains(key))
            continue;
        record[key] = storedValue(model, key, value, passwordField);
    }
    record["updatedAt"] = now();
    checkUnique(model, record);
    const std::size_t position = m_positions.at(id);
    Json &stored = m_collections.at(model)[position];
    // The old record is moved into the journal, not copied, as its slot is refilled at once.
    if (m_journaling)
        m_journal.push_back({model, position, std::move(stored)});
    stored = record;
    return record;
}

} // namespace kovanta::devserver
