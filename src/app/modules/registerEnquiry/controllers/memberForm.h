#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <nlohmann/json_fwd.hpp>

class FormModel;
class UploadTarget;

// The member form of the register: its fields, the age label of the date of birth and the
// bodies of its saves.
namespace memberForm {

struct Input
{
    bool indianShop = false; // countryCode "91": ten-digit contacts, the state list
    QString shopCity;
    QString shopState;
    QString shopCountry;
    QDate today;
    UploadTarget *photo = nullptr;
};

// The three groups of fields with a new member's start values.
FormModel *build(const Input &input);

// "Date Of Birth [Age : Years: y, Months: m, Days: d]" for a day of birth up to today,
// "Date Of Birth" otherwise.
QString ageLabel(QDate dateOfBirth, QDate today);

// "Customer" for tab 0, "Vendor" for 1, "Barter" for 2.
QString memberType(int tabIndex);

// The form's values as held, with the typed City and Occupation under their own keys, the
// days as "yyyy-MM-dd" (today when blank) and no blank GST number.
nlohmann::ordered_json saveValues(const FormModel &form, QDate today);
// "custom/saveNewMember": skipMiddleWare, the picture, the member type, then the values.
nlohmann::ordered_json newMemberBody(const nlohmann::ordered_json &values, const QString &photoName,
                                     const QString &type);
// "common/updateOne" of one member.
nlohmann::ordered_json editMemberBody(const nlohmann::ordered_json &values,
                                      const QString &photoName, const QString &type,
                                      const QString &memberId);

} // namespace memberForm
