#pragma once

#include "jsonValues.h"

#include <string>

namespace kovanta::devserver {

// "common/insertOne" and "common/updateOne" write any model; the records that the bill,
// stock and exchange commands keep (bills, units, exchanges, holds) take through them only
// what the app writes that way: a unit's colour, SKU, model and demo or upload mark, a sale
// bill's date, finance and GST choice, a temporary unit's or an other-sale bill's deletion,
// a pre-owned hold's return. Anything else there is refused with a 400 that names the
// command keeping the rules, so a generic write cannot sell a unit twice or number a second
// bill 1. A cancelled bill or a deleted unit takes no generic write but its deletion repeated.

// Throws when new records of the model are made only by a command.
void checkGenericInsert(const std::string &model);
// Throws when one of the fields may not be written to the stored record generically.
void checkGenericUpdate(const std::string &model, const Json &stored, const Json &fields);

} // namespace kovanta::devserver
