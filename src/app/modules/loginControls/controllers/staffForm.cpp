/*
 * Builds the form for one staff login and turns the filled form into the body of its save request.
 * Both functions work from their arguments alone and keep no state, so the caller decides
 * beforehand what is shown. They are tied together by the field keys: saveBody copies the shown
 * values under the names that build gave them.
 */
#include "staffForm.h"

#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/lockedFiles/uploads/uploadTarget.h"

#include <nlohmann/json.hpp>

namespace staffForm {

namespace {
// Shared by both functions, so that the field added by build is the one saveBody leaves out when
// copying.
const std::string photoKey = "profileImage";

// Full width below desktop widths, half from there on.
CellSpans halfFromDesktop()
{
    return {{12, 12, 12, 6, 6, 6}};
}
} // namespace

FormModel *build(const Input &input)
{
    // Made without a parent, so the caller has to take it over.
    auto *form = new FormModel;
    form->add(
        field(QString::fromStdString(photoKey), QStringLiteral("Photo"), FieldKind::imageUpload)
            .set(QStringLiteral("uploadTarget"), QVariant::fromValue<QObject *>(input.photo))
            .set(QStringLiteral("slot"), QStringLiteral("firstImage"))
            .set(QStringLiteral("folder"), QStringLiteral("profilePicture"))
            .span(halfFromDesktop()));
    form->add(field(QStringLiteral("accessLevel"), QStringLiteral("Staff Access Level"),
                    FieldKind::searchPick)
                  .required()
                  .options(input.levelChoices)
                  .withValue(input.accessLevel)
                  .span(input.editing ? CellSpans::full() : halfFromDesktop()));
    form->add(field(QStringLiteral("staffName"), QStringLiteral("Name"))
                  .required()
                  .withValue(input.staffName)
                  .span(halfFromDesktop()));
    FieldSpec contact = field(QStringLiteral("staffContact"),
                              QStringLiteral("Contact - Will Act as Username"), FieldKind::phone)
                            .withHint(QStringLiteral("9876543210"))
                            .withValue(input.staffContact)
                            .set(QStringLiteral("digitsOnly"), true)
                            .number()
                            .span(halfFromDesktop());
    // Both limits together allow exactly ten digits: nine give "Invalid Number" and an eleventh
    // does not fit. Without the flag no length is checked.
    if (input.contactHasTenDigits)
        contact.maxLength(10).minLength(10, QStringLiteral("Invalid Number"));
    form->add(std::move(contact));
    if (input.editing) {
        form->add(field(QStringLiteral("enablePassword"), QStringLiteral("Change Password"),
                        FieldKind::tickBox)
                      .withValue(false)
                      .span(halfFromDesktop()));
    }
    // Required and at least six characters long, but on an edit it starts hidden, so a login can
    // be saved without a new password.
    form->add(
        field(QStringLiteral("staffPassword"), QStringLiteral("Password"), FieldKind::password)
            .withHint(QStringLiteral("******"))
            .required()
            .minLength(6, QStringLiteral("Minimum 6 Characters Required"))
            .hidden(!input.passwordShown)
            .span(halfFromDesktop()));
    if (input.offersRemoveLogins) {
        form->add(field(QStringLiteral("removeLogin"), QStringLiteral("Remove All Logins"),
                        FieldKind::tickBox)
                      .withValue(false)
                      .span(CellSpans::full()));
    }
    return form;
}

nlohmann::ordered_json saveBody(const nlohmann::ordered_json &lastQuery, const QString &photoName,
                                const FormModel &form, const QString &editReference)
{
    const bool editing = editReference != QLatin1String("0");
    // The name comes from the upload target, and an empty one is still sent, as an empty string.
    nlohmann::ordered_json data{{photoKey, photoName.toStdString()}};
    // A hidden password (not being changed) is not among the values, so it is never sent.
    const nlohmann::ordered_json values = form.valuesJson();
    for (const auto &[key, value] : values.items()) {
        // Skips the form's own photo value, which would otherwise overwrite the name set above.
        if (key != photoKey)
            data[key] = value;
    }
    // The default of false covers a form without this box. On an insert the tick has no effect.
    if (editing && data.value("removeLogin", false) == true)
        data["loginToken"] = nlohmann::ordered_json::array();

    // Works on a copy, so the list's query stays unchanged. A query that is not an object, such as
    // null, is replaced by an empty one, because keys can only be set on an object.
    nlohmann::ordered_json body =
        lastQuery.is_object() ? lastQuery : nlohmann::ordered_json::object();
    body["useData"] = std::move(data);
    body["useForPassword"] = "staffPassword";
    if (editing)
        body["useUpdateWhere"] = editReference.toStdString();
    return body;
}

} // namespace staffForm
