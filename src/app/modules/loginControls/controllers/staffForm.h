#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <nlohmann/json_fwd.hpp>

class FormModel;
class UploadTarget;

// The staff login form and the body of its save.
namespace staffForm {

struct Input
{
    bool editing = false;
    QString staffName;
    QString staffContact;
    QVariant accessLevel;             // the picked entry, or invalid for none
    QVariantList levelChoices;        // SearchableDropDown entries of every live access level
    bool contactHasTenDigits = false; // the shop's country code is "91"
    bool offersRemoveLogins = false;  // editing someone else's login
    bool passwordShown = true;
    UploadTarget *photo = nullptr;
};

// Photo, "accessLevel", "staffName", "staffContact", then "enablePassword" (editing),
// "staffPassword" (hidden unless passwordShown) and "removeLogin" (when offered).
FormModel *build(const Input &input);

// The last staff list query with "useData" (the photo's stored name first, then the form's
// shown values, and "loginToken" [] when "Remove All Logins" is ticked on an edit),
// "useForPassword" and, for an edit, "useUpdateWhere".
nlohmann::ordered_json saveBody(const nlohmann::ordered_json &lastQuery, const QString &photoName,
                                const FormModel &form, const QString &editReference);

} // namespace staffForm
