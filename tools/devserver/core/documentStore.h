#pragma once

#include "clock.h"
#include "jsonValues.h"
#include "modelSchemas.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kovanta::devserver {

// The id a reference is written with: the id itself, or a whole record carrying it; null
// for anything else.
const Json *writtenId(const Json &value);

// In-memory records per model name. Written values are converted to their fields' kinds
// (see modelSchemas); references are stored as ids and answered as whole records in the
// readers' layouts; secret fields are stored hashed and answered blank.
class DocumentStore
{
public:
    explicit DocumentStore(Clock clock);

    // Every write made while it is open is undone when it ends without commit(): a command
    // that is refused halfway leaves the store as it found it. One is open at a time.
    class Transaction
    {
    public:
        explicit Transaction(DocumentStore &store);
        ~Transaction();
        Transaction(const Transaction &) = delete;
        Transaction &operator=(const Transaction &) = delete;

        void commit();

    private:
        DocumentStore &m_store;
        bool m_open = true;
    };

    // {"Model": [records...]}: records as the record tables give them, nested referenced
    // records included. Throws std::runtime_error on a broken seed (bad id, duplicate id,
    // dangling reference, clear-text password).
    void load(const Json &collections);

    // Stored records of the model that match the filter, in insertion order. A filter on a
    // reference's fields ("product.modelName") matches against the answered records.
    std::vector<Json> find(const std::string &model, const Json &where) const;
    // Whether one of the paths (a filter's or a sort's) reaches into a referenced record
    // ("product.modelName") or names a secret field, so that it must be applied to answered
    // records rather than stored ones.
    bool needsAnswerForm(const std::string &model, const std::vector<std::string> &paths) const;
    const Json *findById(const std::string &model, const std::string &id) const;
    const std::vector<Json> &all(const std::string &model) const;

    // Every stored record as stored, per model ({"Model": [records...]}).
    Json contents() const;

    // The refusal text when a live record other than this one (a new one when it has no "_id")
    // holds one of its unique values, compared as the model's rules compare them; nothing when
    // none does.
    std::optional<std::string> uniqueClash(const std::string &model, const Json &record) const;

    // A stored record as the server answers it.
    Json answerForm(const std::string &model, const Json &stored) const;

    // New record in the order of the model's fields: given values converted, missing ones
    // from the defaults or else blank (see blankValue), "_id" new, "status" 1, "createdAt" and
    // "updatedAt" now; keys outside the model's fields follow. A model without a field table gets
    // "_id", the given fields, defaults, "status" and the times. passwordField names one more field
    // to keep hashed.
    Json insert(const std::string &model, const Json &fields, const std::string &passwordField);
    // Sets the given fields (a record keeps its key order; new keys go last) and
    // "updatedAt". A blank secret leaves the stored one unchanged.
    Json update(const std::string &model, const std::string &id, const Json &fields,
                const std::string &passwordField);

private:
    Json answerForm(const std::string &model, const Json &stored, const Layout *layout,
                    int depth) const;
    // A written value as stored: converted to its field's kind, references checked and
    // kept as ids, secrets hashed.
    Json storedValue(const std::string &model, const std::string &key, const Json &value,
                     const std::string &passwordField) const;
    std::string referenceId(const Field &field, const Json &value) const;
    void checkUnique(const std::string &model, const Json &record) const;
    void append(const std::string &model, Json record);
    std::string now() const;
    void rollBack();

    // A write of the open transaction: the record's place and what it held before (nothing
    // when the write appended it).
    struct Undo
    {
        std::string model;
        std::size_t position;
        std::optional<Json> before;
    };

    Clock m_clock;
    std::map<std::string, std::vector<Json>> m_collections;
    // Record id to its position in its model's list (records are never removed).
    std::map<std::string, std::size_t> m_positions;
    bool m_journaling = false;
    std::vector<Undo> m_journal;
};

} // namespace kovanta::devserver
