#pragma once

#include "app/dataModels/singleValue.h"
#include "app/lockedFiles/forms/fieldDeclaration.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>
#include <vector>

class FormField;
class FormModel;

// The "date_range_1" and "filter1Brand" fields that the sale pages' filter drawers share.
FieldSpec dateRangeFilterField(const QString &start, const QString &end);
FieldSpec brandFilterField();

// "All" (an empty id) first, then the brands.
QVariantList brandFilterChoices(const std::vector<kovanta::records::SingleValue> &brands);
// The brand with this id, or none (an empty or unknown id).
const kovanta::records::SingleValue *
brandWithId(const std::vector<kovanta::records::SingleValue> &brands, const QString &id);
// The two ends of a range field; none while it is cleared or half-chosen.
std::optional<QStringList> chosenRange(const FormField &range);
// Shows the page's range and brand in its drawer, with the brand list as it stands now.
void showDateAndBrand(FormModel &filters, const QString &start, const QString &end,
                      const QVariantList &brandChoices, const QString &brandId);
