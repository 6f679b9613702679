/*
 * Builds the request body in layers: lines, fixed keys, form values, party texts, date copies.
 * Assigning a new key to ordered JSON appends it, while assigning an existing one replaces its
 * value in place, so the first layer to name a key sets its position and the last sets its value.
 */
#include "cartBillBody.h"

#include "app/lockedFiles/forms/commonFields.h"

#include <algorithm>

bool isBlankJson(const nlohmann::ordered_json &value)
{
    if (value.is_null())
        return true;
    // The type is tested first because get_ref throws when the value is not a string.
    return value.is_string() &&
           isMissingText(QString::fromStdString(value.get_ref<const std::string &>()));
}

QString jsonText(const nlohmann::ordered_json &value)
{
    return value.is_string() ? QString::fromStdString(value.get_ref<const std::string &>())
                             : QString();
}

nlohmann::ordered_json cartBillBody(const CartBillParts &parts)
{
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body["skipMiddleWare"] = true;
    body[parts.linesKey] = parts.lines;
    if (parts.fixed.is_object()) {
        for (const auto &[key, value] : parts.fixed.items())
            body[key] = value;
    }
    const auto dropped = [&parts](const std::string &key) {
        return std::find(parts.dropWhenBlank.begin(), parts.dropWhenBlank.end(), key) !=
               parts.dropWhenBlank.end();
    };
    if (parts.formValues.is_object()) {
        for (const auto &[key, value] : parts.formValues.items()) {
            if (!(dropped(key) && isBlankJson(value)))
                body[key] = value;
        }
    }
    // Written after the form values, so the party's texts win over form fields with the same keys.
    body["memberContact"] = parts.party.contact.toStdString();
    body["memberName"] = parts.party.name.toStdString();
    body["memberCity"] = parts.party.city.toStdString();
    // The date is read from the form values rather than from the body, so a blank date dropped
    // above still reaches the copies as it was held. A missing date key makes each copy null.
    const auto date = parts.formValues.is_object() ? parts.formValues.find(parts.dateKey)
                                                   : parts.formValues.end();
    const nlohmann::ordered_json dateValue =
        date != parts.formValues.end() ? *date : nlohmann::ordered_json();
    for (const std::string &key : parts.dateCopies)
        body[key] = dateValue;
    return body;
}
