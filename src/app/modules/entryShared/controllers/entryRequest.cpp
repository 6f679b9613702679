/*
 * Copies a form's values into a request body and posts such a body, showing the outcome on the
 * shared button.
 */
#include "entryRequest.h"

#include "app/lockedFiles/api/basicApiProvider.h"
#include "app/lockedFiles/banners/banners.h"
#include "app/lockedFiles/forms/buttonState.h"
#include "app/lockedFiles/forms/formModel.h"

#include <nlohmann/json.hpp>

void appendFormTexts(nlohmann::ordered_json &body, const FormModel &form)
{
    // Assigning by key replaces a value the body already holds under that name; new keys are
    // appended in the order of the form's values.
    for (const auto &[key, value] : form.values())
        body[key.toStdString()] = value.toString().toStdString();
}

QCoro::Task<bool> postEntryForm(QString path, nlohmann::ordered_json body)
{
    const ApiResult result =
        co_await BasicApiProvider::jsonApi(path, QStringLiteral("POST"), std::move(body), false);
    if (!result) {
        apiFailButtonWork(QStringLiteral("Save"));
        co_return false;
    }
    prepareButtonState(QStringLiteral("success"));
    myMaterialBanner(result.answer());
    co_return true;
}
