#pragma once

#include "fieldDeclaration.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>

class FormField;

// Fields and rules that the record forms of several features share.

// The blank rule of saves, look-ups and filters: a text is missing when it is empty or is
// the text "null"; a value also when it is absent.
bool isMissingText(const QString &text);
bool isMissingValue(const QVariant &value);

// A drop-down option: the value it sends and the text it shows.
QVariant dropDownItem(const QString &value, const QString &text);
// A drop-down option from {"back": value, "front": text}.
QVariant backFrontMenuItem(const QVariantMap &item);

// A required money text as typed, on the decimal keyboard: "Invalid Number" for a negative
// amount as for a non-number.
FieldSpec moneyField(const QString &key, const QString &label);

// The State of an address under `key`: a required pick of the state list where the shop is
// in India, a required text elsewhere.
FieldSpec stateField(const QString &key, bool indianStates);

// A start value that is not among the pick's options becomes nothing picked.
void clearUnlistedValue(FormField *field);
