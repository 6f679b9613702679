#pragma once

#include "jsonValues.h"

#include <string>

namespace kovanta::devserver {

class DocumentStore;

// Refuses (ValidationError naming "memberId") a member's ledger entry or document written
// without a member or for one that is no live member: it would stand in nobody's account and
// be counted in no balance. A new record must name its member; an update may leave the stored
// one. Records of other models are left alone.
void refuseEntryWithoutMember(const DocumentStore &store, const std::string &model,
                              const Json &fields, bool isNew);

} // namespace kovanta::devserver
