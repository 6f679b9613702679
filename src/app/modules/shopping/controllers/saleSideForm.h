#pragma once

#include "app/lockedFiles/forms/fieldDeclaration.h"

#include <QString>
#include <vector>

class FormModel;
class GlobalController;

// The billing side form of a customer bill (sale, other sale), in order: the leading fields
// given, then "invDate" ("Sale Date", today), "financeCompany" (the app-wide finance
// companies), "isGstBilling", the party's "memberContactHelp" and "memberNameHelp" boxes,
// "memberEmail", "memberGst", "memberAddress", the "memberCityHelp" box (the shop's city)
// and "memberState" (the state list where the shop's country code is "91", the shop's state
// to start). Every field spans the whole width. The caller owns the form and attaches its
// PartyLookup to it.
FormModel *makeSaleSideForm(const GlobalController *global, const QString &memberType,
                            std::vector<FieldSpec> leading = {});
