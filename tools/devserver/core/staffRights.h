#pragma once

#include <string>

namespace kovanta::devserver {

class DocumentStore;

// Refuses (403) a write to staff or access-level records by a staff member whose access level
// denies the "Login Controls" page (its id, or its "Master" menu, set false), so no client can
// raise its own rights by skipping the menu. The rights are read from the store at each call.
void refuseRightsWrite(const DocumentStore &store, const std::string &staffId,
                       const std::string &model);

} // namespace kovanta::devserver
