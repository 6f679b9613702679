#include "entryRequest.h"

#include "app/lockedFiles/forms/formModel.h"

#include <nlohmann/json.hpp>

void appendFormTexts(nlohmann::ordered_json &body, const FormModel &form)
{
    for (const auto &[key, value] : form.values())
        body[key.toStdString()] = value.toString().toStdString();
}
