#pragma once

#include "jsonValues.h"

#include <string>
#include <vector>

namespace kovanta::devserver {

// The value of a body's or record's key; null when it is missing or the JSON is no object.
const Json &valueAt(const Json &object, const char *key);
// The text of a key; empty when it is missing or no text.
std::string textAt(const Json &object, const char *key);
// The number of a key; 0 when it is missing or no number.
double numberAt(const Json &object, const char *key);
// A stored record that is there and not soft-deleted ("status" 1).
bool isLive(const Json *record);
// The ids of a list of references, stored as ids or answered whole.
std::vector<std::string> idsOf(const Json &list);

} // namespace kovanta::devserver
