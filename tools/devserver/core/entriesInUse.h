#pragma once

#include <string>

namespace kovanta::devserver {

class DocumentStore;

// Refuses (ValidationError) the deletion of a catalogue entry (brand, colour, finance company,
// product type, model, payment method) that live records still refer to, naming what uses
// it: a deleted entry would drop out of the filters and pickers while its units, bills and
// ledger entries stay. Records of other models are left alone.
void refuseDeleteInUse(const DocumentStore &store, const std::string &model, const std::string &id);

} // namespace kovanta::devserver
