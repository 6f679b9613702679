#pragma once

#include "jsonValues.h"

#include <string>
#include <vector>

namespace kovanta::devserver {

// A field that is stored as the id of another record and answered as that whole record,
// as the shop's database populates references.
struct RecordReference
{
    std::string field;
    std::string model;
    // Keys of the referenced record that its nested layout leaves out.
    std::vector<std::string> omittedKeys;
};

struct ModelSchema
{
    std::vector<RecordReference> references;
    // Keys a new record gets when the insert does not give them.
    Json defaults = Json::object();
    // Kept hashed, never answered (answered as "").
    std::vector<std::string> secretFields;
    // Unique among live records; the error text when a second one is written.
    std::vector<std::pair<std::string, std::string>> uniqueFields;
};

// The schema of a model; models without special rules get an empty schema.
const ModelSchema &schemaOf(const std::string &model);

bool isModelName(const std::string &model);

} // namespace kovanta::devserver
