#pragma once

#include "app/lockedFiles/forms/fieldDeclaration.h"

#include <QString>
#include <vector>

class FormModel;
class GlobalController;

// The billing side form of a bill with a party, in order: the bill's own fields given, then
// the party's "memberContactHelp" and "memberNameHelp" boxes, "memberEmail", "memberGst",
// "memberAddress", the "memberCityHelp" box (the shop's city) and "memberState" (the state
// list where the shop's country code is "91", the shop's state to start). Every field spans
// the whole width. The caller owns the form and attaches its PartyLookup to it.
FormModel *makeBillSideForm(const GlobalController *global, const QString &memberType,
                            std::vector<FieldSpec> billFields);

// The billing side form of a customer bill (sale, other sale): the bill form with, as its
// own fields, the leading fields given, then "invDate" ("Sale Date", today),
// "financeCompany" (the app-wide finance companies) and "isGstBilling".
FormModel *makeSaleSideForm(const GlobalController *global, const QString &memberType,
                            std::vector<FieldSpec> leading = {});
