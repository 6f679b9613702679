#pragma once

#include "jsonValues.h"

#include <string>

namespace kovanta::devserver {

class DocumentStore;

// Refuses (403 ForbiddenError, naming the right) what the signed-in staff member's access
// level denies, read from the store at each request, so that a right the owner takes away
// holds at once for a login already signed in, whatever its window still shows:
// - a write to staff or access-level records without the "Login Controls" page (its id, or its
//   "Master" menu, set false), so no client can raise its own rights by skipping the menu;
// - a read of records that only pages the level denies show (see requestRights.h);
// - an add, edit or delete that the level's activity controls deny.
// A level that cannot be read grants nothing of these.
void refuseDeniedRequest(const DocumentStore &store, const std::string &staffId,
                         const std::string &command, const Json &body);

} // namespace kovanta::devserver
