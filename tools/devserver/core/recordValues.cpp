/*
 * Reads request bodies and stored records without throwing on a missing key or a wrong type: the
 * other readers go through valueAt and fall back on its shared null.
 */
#include "recordValues.h"

namespace kovanta::devserver {

// The result refers into the object passed in, so that object must outlive it.
const Json &valueAt(const Json &object, const char *key)
{
    static const Json missing;
    if (!object.is_object())
        return missing;
    const auto found = object.find(key);
    return found == object.end() ? missing : *found;
}

std::string textAt(const Json &object, const char *key)
{
    const Json &value = valueAt(object, key);
    return value.is_string() ? value.get<std::string>() : "";
}

double numberAt(const Json &object, const char *key)
{
    const Json &value = valueAt(object, key);
    return value.is_number() ? value.get<double>() : 0.0;
}

bool isLive(const Json *record)
{
    return record != nullptr && valueAt(*record, "status") == 1;
}

std::vector<std::string> idsOf(const Json &list)
{
    std::vector<std::string> ids;
    if (!list.is_array())
        return ids;
    // Other items are skipped, so the result can be shorter than the list and positions need not
    // match.
    for (const auto &item : list) {
        if (item.is_string())
            ids.push_back(item.get<std::string>());
        else if (item.is_object() && valueAt(item, "_id").is_string())
            ids.push_back(item["_id"].get<std::string>());
    }
    return ids;
}

} // namespace kovanta::devserver
