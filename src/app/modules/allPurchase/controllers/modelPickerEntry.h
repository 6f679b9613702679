#pragma once

#include "app/lockedFiles/banners/banners.h"
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/lockedFiles/models/searchableDropDown.h"
#include "app/lockedFiles/utils/stdText.h"

#include <optional>

// A model's entry in the brand-and-model picker: searched by model and brand name, shown as
// the model name over "brand [model number]". Any record with a model's name, number, brand
// and id will do (a catalogue model, or the model inside a stock unit).
template <class Model> SearchableDropDown modelPickerEntry(const Model &model)
{
    const QString name = textOf(model.modelName);
    const QString brand = textOf(model.brand.valueName);
    return {textOf(model.id), name.toLower() + brand.toLower(), name,
            brand + QStringLiteral(" [") + textOf(model.modelNumber) + QStringLiteral("]")};
}

// The chosen model when it is the one the form's "model" field shows; otherwise the error
// banner "No Product Selected" and null (a pick of an earlier form is no pick for this one).
template <class Model>
const Model *modelShownIn(const std::optional<Model> &chosen, const FormModel &form)
{
    const FormField *field = form.field(QStringLiteral("model"));
    if (chosen && field && textOf(chosen->id) == field->pickedId())
        return &*chosen;
    myMaterialBanner(QStringLiteral("No Product Selected"), QStringLiteral("error"));
    return nullptr;
}
