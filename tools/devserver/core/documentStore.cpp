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

constexpr int maxReferenceDepth = 4;

void requireModelName(const std::string &model)
{
    if (!isModelName(model))
        throw validationError("Invalid useModel");
}

// A nested record given whole is kept by its id.
void storeReferencesAsIds(const std::string &model, Json &record)
{
    for (const auto &reference : schemaOf(model).references) {
        const auto field = record.find(reference.field);
        if (field != record.end() && field->is_object() && field->contains("_id") &&
            (*field)["_id"].is_string())
            *field = (*field)["_id"].get<std::string>();
    }
}

bool isSecret(const std::string &model, const std::string &key, const std::string &passwordField)
{
    const auto &secrets = schemaOf(model).secretFields;
    return key == passwordField || std::find(secrets.begin(), secrets.end(), key) != secrets.end();
}

bool isBlankText(const Json &value)
{
    return value.is_string() && value.get_ref<const std::string &>().empty();
}

bool isFixedKey(const std::string &key)
{
    return key == "_id" || key == "createdAt" || key == "updatedAt";
}

} // namespace

DocumentStore::DocumentStore(Clock clock)
    : m_clock(std::move(clock))
{}

std::string DocumentStore::now() const
{
    return recordTimeText(m_clock());
}

void DocumentStore::load(const Json &collections)
{
    if (!collections.is_object())
        throw std::runtime_error("seed collections must be an object of model lists");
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
            storeReferencesAsIds(model, record);
            m_collections[model].push_back(std::move(record));
        }
    }
    for (const auto &[model, records] : m_collections) {
        for (const auto &reference : schemaOf(model).references) {
            for (const auto &record : records) {
                const auto field = record.find(reference.field);
                if (field != record.end() &&
                    (!field->is_string() || !findById(reference.model, field->get<std::string>())))
                    throw std::runtime_error("seed record " + record["_id"].get<std::string>() +
                                             " names a missing " + reference.model);
            }
        }
    }
}

const std::vector<Json> &DocumentStore::all(const std::string &model) const
{
    static const std::vector<Json> none;
    const auto found = m_collections.find(model);
    return found == m_collections.end() ? none : found->second;
}

std::vector<Json> DocumentStore::find(const std::string &model, const Json &where) const
{
    requireModelName(model);
    std::vector<Json> matching;
    for (const auto &record : all(model)) {
        if (matchesWhere(record, where))
            matching.push_back(record);
    }
    return matching;
}

const Json *DocumentStore::findById(const std::string &model, const std::string &id) const
{
    for (const auto &record : all(model)) {
        if (record["_id"] == id)
            return &record;
    }
    return nullptr;
}

Json DocumentStore::answerForm(const std::string &model, const Json &stored) const
{
    return answerForm(model, stored, 0);
}

Json DocumentStore::answerForm(const std::string &model, const Json &stored, int depth) const
{
    Json answer = stored;
    const auto &schema = schemaOf(model);
    for (const auto &secret : schema.secretFields) {
        if (answer.contains(secret))
            answer[secret] = "";
    }
    if (depth >= maxReferenceDepth)
        return answer;
    for (const auto &reference : schema.references) {
        const auto field = answer.find(reference.field);
        if (field == answer.end() || !field->is_string())
            continue;
        const Json *target = findById(reference.model, field->get<std::string>());
        if (target == nullptr)
            continue;
        Json nested = answerForm(reference.model, *target, depth + 1);
        for (const auto &key : reference.omittedKeys)
            nested.erase(key);
        *field = std::move(nested);
    }
    return answer;
}

void DocumentStore::checkUnique(const std::string &model, const Json &record) const
{
    for (const auto &[field, message] : schemaOf(model).uniqueFields) {
        const auto value = record.find(field);
        if (value == record.end() || isBlankText(*value))
            continue;
        for (const auto &other : all(model)) {
            if (other["_id"] != record["_id"] && other.value("status", Json(1)) != 0 &&
                other.contains(field) && other[field] == *value)
                throw validationError(message);
        }
    }
}

Json DocumentStore::insert(const std::string &model, const Json &fields,
                           const std::string &passwordField)
{
    requireModelName(model);
    if (!fields.is_object())
        throw validationError("useData is Required");
    const auto now = m_clock();
    Json record;
    record["_id"] = newRecordId(
        std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count());
    for (const auto &[key, value] : fields.items()) {
        if (isFixedKey(key) || key == "status")
            continue;
        if (!isSecret(model, key, passwordField))
            record[key] = value;
        else if (!value.is_string())
            throw validationError("Invalid " + key);
        else
            record[key] = isBlankText(value) ? "" : hashPassword(value.get<std::string>());
    }
    for (const auto &[key, value] : schemaOf(model).defaults.items()) {
        if (!record.contains(key))
            record[key] = value;
    }
    record["status"] = 1;
    record["createdAt"] = recordTimeText(now);
    record["updatedAt"] = recordTimeText(now);
    storeReferencesAsIds(model, record);
    checkUnique(model, record);
    m_collections[model].push_back(record);
    return record;
}

Json DocumentStore::update(const std::string &model, const std::string &id, const Json &fields,
                           const std::string &passwordField)
{
    requireModelName(model);
    if (!fields.is_object())
        throw validationError("useData is Required");
    auto &records = m_collections[model];
    const auto found = std::find_if(records.begin(), records.end(),
                                    [&](const Json &record) { return record["_id"] == id; });
    if (found == records.end())
        throw notFoundError("Record Not Found");
    Json record = *found;
    for (const auto &[key, value] : fields.items()) {
        if (isFixedKey(key))
            continue;
        if (key == "status" && !(value == 0 || value == 1 || value == 2))
            throw validationError("Invalid status");
        if (isSecret(model, key, passwordField)) {
            if (!value.is_string())
                throw validationError("Invalid " + key);
            if (!isBlankText(value))
                record[key] = hashPassword(value.get<std::string>());
            continue;
        }
        record[key] = value;
    }
    record["updatedAt"] = now();
    storeReferencesAsIds(model, record);
    checkUnique(model, record);
    *found = record;
    return record;
}

} // namespace kovanta::devserver
