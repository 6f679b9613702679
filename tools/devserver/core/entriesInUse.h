#pragma once

#include "jsonValues.h"

#include <string>

namespace kovanta::devserver {

class DocumentStore;

// Refuses (ValidationError) the deletion of a catalogue entry (brand, colour, finance company,
// product type, model, payment method) that live records still refer to, naming what uses
// it: a deleted entry would drop out of the filters and pickers while its units, bills and
// ledger entries stay. Records of other models are left alone.
void refuseDeleteInUse(const DocumentStore &store, const std::string &model, const std::string &id);

// Refuses (ValidationError) a unit written with a catalogue entry deleted meanwhile, naming
// it: a purchase unit's model (and so its brand and product type) and colour, a pre-owned
// unit's brand and product type. The unit would stand under a name the catalogue no longer
// lists. Fields the write does not name, and ids of no entry, are left to the other checks.
void refuseDeletedEntries(const DocumentStore &store, const std::string &unitModel,
                          const Json &fields);

} // namespace kovanta::devserver
