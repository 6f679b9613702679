/*
 * Builds the two forms over the business record and turns a filled form into the body of its save.
 * Both builders declare their cards first and then fill the fields from the record's JSON, so
 * field keys have to match the record's keys. On saving, `formData` reads the fields back into
 * "useData", or gives nothing when the stock age cannot be read, and `saveBody` wraps that data
 * with the model, the message and the record's id. The form kind, `business` or `presets`, decides
 * whether the logo's name is sent and how the message reads.
 */
#include "businessForms.h"

#include "app/lockedFiles/forms/commonFields.h"
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/lockedFiles/uploads/uploadTarget.h"
#include "app/lockedFiles/utils/assetUrl.h"
#include "sharedFormActions.h"

#include <nlohmann/json.hpp>

using kovanta::records::BusinessInfo;

namespace businessForms {
namespace {

// Shared by the form and formData, which treats this one field as a whole number; the two must
// agree on the key.
const QString stockAgeKey = QStringLiteral("stockAge");
const QStringList bankTypes{QStringLiteral("Saving"), QStringLiteral("Current")};

// The name is the file's base name: "bank" leads to assets/menuIcons/bank.svg.
QUrl cardIcon(const char *name)
{
    return QUrl(assetUrl(QStringLiteral("assets/menuIcons/") + QLatin1String(name) +
                         QStringLiteral(".svg")));
}

GroupSpec card(const QString &title, const char *icon, std::vector<FieldSpec> fields)
{
    GroupSpec made = group(title, std::move(fields));
    made.icon = cardIcon(icon);
    return made;
}

// Digits only, on the number keyboard.
FieldSpec digits(const QString &key, const QString &label)
{
    return field(key, label, FieldKind::number).set(QStringLiteral("digitsOnly"), true).number();
}

// Business contact and postcode in India: exactly n digits (an empty one fails too).
FieldSpec &exactly(FieldSpec &declared, int n, bool india)
{
    // Equal upper and lower bounds make the length exact: with n = 6, "560001" passes and "56000"
    // is refused. Elsewhere the field keeps no length limit. The argument itself is changed and
    // returned, so it has to be a named variable of the caller.
    if (india)
        declared.maxLength(n).minLength(n, QStringLiteral("Invalid Number"));
    return declared;
}

} // namespace

FormModel *businessInfoForm(const BusinessInfo &record, UploadTarget *logo, QObject *parent)
{
    // The country code is compared as text, without a plus sign. It decides the length rules and
    // the kind of State field for the whole form.
    const bool india = record.countryCode == "91";
    auto *form = new FormModel(parent);

    form->add(card(QStringLiteral("Business Logo [Best Fit 160px * 80px]"), "logo",
                   {field(QStringLiteral("profileImage"), QStringLiteral("Business Logo"),
                          FieldKind::imageUpload)
                        .set(QStringLiteral("uploadTarget"), QVariant::fromValue<QObject *>(logo))
                        .set(QStringLiteral("slot"), QStringLiteral("firstImage"))
                        .set(QStringLiteral("folder"), QStringLiteral("profilePicture"))
                        .span(CellSpans::full())}));

    FieldSpec contact =
        digits(QStringLiteral("businessContact"), QStringLiteral("Business Contact"));
    FieldSpec additional =
        digits(QStringLiteral("businessAdditionalContact"), QStringLiteral("Additional Contact"));
    // Only an upper limit: unlike the main contact, a shorter additional number is not refused for
    // its length.
    if (india)
        additional.maxLength(10);
    form->add(card(
        QStringLiteral("Business Information"), "businessInfo",
        {field(QStringLiteral("businessName"), QStringLiteral("Business Name")).required(),
         exactly(contact, 10, india), additional,
         field(QStringLiteral("businessWebsite"), QStringLiteral("Business Website")),
         field(QStringLiteral("businessEmail"), QStringLiteral("Business Email-Id"))
             .withHint(QStringLiteral("shop@example.com"))
             .required()
             .email(),
         field(QStringLiteral("ownerName"), QStringLiteral("Business Owner Name")).required()}));

    FieldSpec pinCode = digits(QStringLiteral("pinCode"), QStringLiteral("Postcode"));
    form->add(card(
        QStringLiteral("Address"), "address",
        {field(QStringLiteral("address"), QStringLiteral("Business Address")).required(),
         exactly(pinCode, 6, india),
         field(QStringLiteral("city"), QStringLiteral("City")).required(),
         stateField(QStringLiteral("state"), india),
         field(QStringLiteral("country"), QStringLiteral("Country")).required(),
         field(QStringLiteral("mapLocation"), QStringLiteral("Map Location - \"Location URL\""))
             .withHint(QStringLiteral("https://maps.google.com/?q=Kovanta"))}));

    form->add(card(QStringLiteral("Social"), "social",
                   {field(QStringLiteral("twitterBusiness"), QStringLiteral("Twitter"))
                        .withHint(QStringLiteral("https://twitter.com/")),
                    field(QStringLiteral("facebookBusiness"), QStringLiteral("Facebook"))
                        .withHint(QStringLiteral("https://facebook.com/")),
                    field(QStringLiteral("instagramBusiness"), QStringLiteral("Instagram"))
                        .withHint(QStringLiteral("https://instagram.com/")),
                    field(QStringLiteral("whatsappBusiness"), QStringLiteral("Whatsapp"))
                        .withHint(QStringLiteral("https://wa.me/919876543210"))}));

    // The minimum of one character refuses an empty stock age in the form already; formData could
    // not turn it into a number and would give no data at all.
    form->add(card(QStringLiteral("Helper"), "helper",
                   {digits(stockAgeKey, QStringLiteral("Stock Age"))
                        .minLength(1, QStringLiteral("Invalid Number")),
                    field(QStringLiteral("regPrefix"), QStringLiteral("Registration Prefix"))}));

    // The account type is the only required field of this card, and its choices are the two
    // entries of bankTypes.
    form->add(
        card(QStringLiteral("Bank Information"), "bank",
             {field(QStringLiteral("bankName"), QStringLiteral("Bank Name")),
              field(QStringLiteral("bankBranchName"), QStringLiteral("Bank Branch Name")),
              field(QStringLiteral("bankType"), QStringLiteral("Account Type"), FieldKind::dropDown)
                  .required()
                  .options(stringDropdownItems(bankTypes)),
              field(QStringLiteral("bankHolder"), QStringLiteral("Account Holder Name")),
              field(QStringLiteral("bankNumber"), QStringLiteral("Account Number")),
              field(QStringLiteral("bankIfsc"), QStringLiteral("Account IFSC"))}));

    form->add(card(QStringLiteral("Invoice Info"), "invoice",
                   {field(QStringLiteral("businessGst"), QStringLiteral("Business GST")),
                    field(QStringLiteral("invoiceWishes"), QStringLiteral("Wishes")),
                    field(QStringLiteral("businessTagline"), QStringLiteral("Business Tagline"))
                        .span(CellSpans::full()),
                    field(QStringLiteral("termsConditions"),
                          QStringLiteral("Terms and Conditions (use <br/> to break line)"),
                          FieldKind::multiLine)
                        .set(QStringLiteral("lines"), 6)
                        .span(CellSpans::full())}));

    // Runs after all cards are added, since only fields already in the form can take a value, and
    // before the validating listeners are connected, so that opening the form does not itself
    // bring up messages.
    form->fillFrom(record.toJson());
    // The upload state overrules the record's picture name, so the field shows what a save would
    // send. Without an upload target the record's name stays.
    if (logo)
        form->field(QStringLiteral("profileImage"))->setValue(logo->firstImageName());
    // Has to follow the fill, which sets the stored text whether or not it is offered. A stored
    // "Savings" is not among "Saving" and "Current", so it is cleared, and the required check then
    // asks for a new pick.
    clearUnlistedValue(form->field(QStringLiteral("bankType")));
    clearUnlistedValue(form->field(QStringLiteral("state")));
    // A field shows its message once the user has changed it.
    for (FormField *f : form->fields())
        QObject::connect(f, &FormField::valueChanged, f, [f] { f->validate(); });
    return form;
}

FormModel *presetsInfoForm(const BusinessInfo &record, QObject *parent)
{
    auto *form = new FormModel(parent);
    // Each switch is named by the record key it shows, so that the fill below finds its value.
    const auto toggle = [](const char *key, const char *label) {
        return field(QLatin1String(key), QLatin1String(label), FieldKind::toggle);
    };
    form->add(card(QStringLiteral("SMS Rules"), "sms",
                   {toggle("smsOnBirthday", "Automatic Birthday Wishes")}));
    form->add(card(QStringLiteral("EMAIL Rules"), "email",
                   {toggle("emailOnLogin", "Staff Login"),
                    toggle("emailOnRegister", "New Member Registration")}));
    form->add(card(QStringLiteral("PRINTING Rules"), "printing",
                   {toggle("printLogo", "Logo"), toggle("printBankDetails", "Bank Info")}));
    form->fillFrom(record.toJson());
    return form;
}

// Walks the form's fields in order and gives each value the JSON type the record expects. A single
// unreadable stock age drops the whole result, so callers must test it before building a body.
std::optional<nlohmann::ordered_json> formData(const FormModel &form, const QString &kind,
                                               const QString &logoName)
{
    // Starts as an explicit object, so a form without fields gives {} and not null. The ordered
    // type keeps the keys in the order they are added.
    nlohmann::ordered_json data = nlohmann::ordered_json::object();
    // The presets form has no picture, so its data leaves the key out and the save does not send a
    // logo name.
    if (kind == business)
        data["profileImage"] = logoName.toStdString();
    for (const FormField *f : form.fields()) {
        const std::string key = f->key().toStdString();
        if (f->kind() == FieldKind::imageUpload)
            continue; // the logo went first, from its upload state
        // Switches are sent as real booleans; the branches below would send their display text
        // instead.
        if (f->kind() == FieldKind::toggle || f->kind() == FieldKind::tickBox) {
            data[key] = f->value().toBool();
        } else if (f->key() == stockAgeKey) {
            // A whole number: the record refuses it as text or with a fraction.
            bool whole = false;
            // " 30 " gives 30, while "", "30.5" and a number too large for 64 bits leave `whole`
            // false.
            const qlonglong days = f->displayText().trimmed().toLongLong(&whole);
            if (!whole)
                return std::nullopt;
            data[key] = std::int64_t(days);
        } else {
            // All other kinds, drop-downs included, send their display text. An empty field is
            // sent as "", so clearing a text in the form reaches the record too.
            data[key] = f->displayText().toStdString();
        }
    }
    return data;
}

// Takes the data by value and moves it into the body, so a caller that is done with it can move it
// in and avoid a copy.
nlohmann::ordered_json saveBody(const QString &kind, nlohmann::ordered_json useData,
                                const std::string &recordId)
{
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body["useModel"] = "BusinessInfo";
    // The nested braces make an object, {"status": 1}, not an array.
    body["useWhere"] = {{"status", 1}};
    // The kind becomes part of the message: "Business" gives "Business Info" and "Presets" gives
    // "Presets Info".
    body["useMessage"] = (kind + QStringLiteral(" Info")).toStdString();
    body["useData"] = std::move(useData);
    // The bare id, not a condition object, names the record to update.
    body["useUpdateWhere"] = recordId;
    return body;
}

} // namespace businessForms
