#pragma once

#include "clock.h"
#include "jsonValues.h"

#include <map>
#include <string>
#include <vector>

namespace kovanta::devserver {

// In-memory records per model name. References (see modelSchemas) are stored as ids and
// answered as whole records; secret fields are stored hashed and answered blank.
class DocumentStore
{
public:
    explicit DocumentStore(Clock clock);

    // {"Model": [records...]}: records as the record tables give them, nested referenced
    // records included. Throws std::runtime_error on a broken seed (bad id, duplicate id,
    // dangling reference, clear-text password).
    void load(const Json &collections);

    // Stored records of the model that match the filter, in insertion order.
    std::vector<Json> find(const std::string &model, const Json &where) const;
    const Json *findById(const std::string &model, const std::string &id) const;
    const std::vector<Json> &all(const std::string &model) const;

    // A stored record as the server answers it.
    Json answerForm(const std::string &model, const Json &stored) const;

    // New record: "_id" first, then the given fields, missing defaults, "status" 1,
    // "createdAt" and "updatedAt". passwordField names one more field to keep hashed.
    Json insert(const std::string &model, const Json &fields, const std::string &passwordField);
    // Sets the given fields (a record keeps its key order; new keys go last) and
    // "updatedAt". A blank secret leaves the stored one unchanged.
    Json update(const std::string &model, const std::string &id, const Json &fields,
                const std::string &passwordField);

private:
    Json answerForm(const std::string &model, const Json &stored, int depth) const;
    void checkUnique(const std::string &model, const Json &record) const;
    std::string now() const;

    Clock m_clock;
    std::map<std::string, std::vector<Json>> m_collections;
};

} // namespace kovanta::devserver
