#pragma once

#include "app/lockedFiles/models/searchableDropDown.h"
#include "app/lockedFiles/utils/stdText.h"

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
