#pragma once

#include "app/lockedFiles/forms/fieldDeclaration.h"

#include <QString>
#include <QVariantList>

// The fields and choices the catalogue forms and filters share.
namespace catalogueFields {

// The app-wide product types as drop-down entries: "_id", shown as "Mobile [18%]".
QVariantList productTypeChoices();
// The app-wide brands and colours: "_id", shown as the name.
QVariantList brandChoices();
QVariantList colourChoices();
// The five GST rates, each its own value: "0", "5", "12", "18", "28".
QVariantList gstChoices();

// A required name text.
FieldSpec nameField(const QString &key, const QString &label, const QString &hint);
// "remarks", "Remarks", no check.
FieldSpec remarksField();
// A price as typed, checked as an amount, sent as its text; a record's number shows as its
// real text (1500.0).
FieldSpec priceField(const QString &key, const QString &label);

} // namespace catalogueFields
