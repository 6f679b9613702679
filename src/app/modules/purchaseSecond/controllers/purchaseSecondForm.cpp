/*
 * Builds the purchase form of a pre-owned unit, checks it before saving and turns it into the body
 * of the save request. The same builder serves new and opened units: with a unit the fields start
 * from its values, without one from today's date and the shop's city and state. Several fields
 * carry a key ending in "Help" that differs from the record's name, so the check reads them by
 * that key and the body copies their text under the record's name. Photo, proofs, reference and
 * transaction aren't taken from the fields but handed in by the caller.
 */
#include "purchaseSecondForm.h"

#include "app/lockedFiles/forms/commonFields.h"
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/lockedFiles/uploads/multiUploadTarget.h"
#include "app/lockedFiles/uploads/uploadTarget.h"
#include "app/lockedFiles/utils/decimalText.h"
#include "app/modules/shopping/controllers/partyLookup.h"
#include "preOwnedUnits.h"

#include <nlohmann/json.hpp>

namespace purchaseSecondForm {

namespace {
using Json = nlohmann::ordered_json;

const QString isoDay = QStringLiteral("yyyy-MM-dd");

// A record day as the date field holds it.
QString dayOf(const kovanta::records::DateTime &day)
{
    // Ten characters are the length of "yyyy-MM-dd", so a text such as "2024-03-05T00:00:00Z"
    // leaves "2024-03-05".
    return preOwned::serverText(day).left(10);
}

// A key with no field gives an empty text, which the check below treats like a field left blank.
QString typedText(const FormModel &form, const char *key)
{
    const FormField *f = form.field(QString::fromLatin1(key));
    return f ? f->text() : QString();
}

// A MongoDB pattern condition that ignores case and may match anywhere in the value, so "phone"
// finds "iPhone 12".
Json regexOf(const QString &text)
{
    return {{"$regex", text.toStdString()}, {"$options", "i"}};
}
} // namespace

// The form is created without a parent, so the caller has to take it over. The unit is read only
// during this call, but the two upload targets are kept as pointers in the fields and must outlive
// the form.
FormModel *build(const Input &input)
{
    using preOwned::text;
    const kovanta::records::SecondStock *unit = input.unit;
    const kovanta::records::MemberInfo *seller = unit ? &unit->purchaseMember : nullptr;
    // Takes a pointer to a text member and gives that member's value, or an empty text for a new
    // unit. The next lambda does the same for the customer who sold it.
    const auto unitText = [unit](auto member) { return unit ? text(unit->*member) : QString(); };
    const auto sellerText = [seller](auto member) {
        return seller ? text(seller->*member) : QString();
    };
    const CellSpans whole = CellSpans::full();
    auto *form = new FormModel;
    // The slot name must stay the same as the one the controller uses when it removes the photo of
    // an earlier form.
    form->add(field(QStringLiteral("profileImage"), QStringLiteral("Photo"), FieldKind::imageUpload)
                  .set(QStringLiteral("uploadTarget"), QVariant::fromValue<QObject *>(input.photo))
                  .set(QStringLiteral("slot"), QStringLiteral("firstImage"))
                  .set(QStringLiteral("folder"), QStringLiteral("profilePicture"))
                  .span(whole));
    form->add(
        field(QStringLiteral("purchaseDate"), QStringLiteral("Purchase Date"), FieldKind::date)
            .required()
            .withValue(unit ? dayOf(unit->purchaseDate) : input.today));
    // The value is the id of the type, not its name, since the choices carry ids as values. The
    // brand below works the same way.
    form->add(
        field(QStringLiteral("productType"), QStringLiteral("Product Type"), FieldKind::dropDown)
            .required()
            .options(input.productTypes)
            .withValue(unit ? text(unit->productType.id) : QString()));
    form->add(field(QStringLiteral("brand"), QStringLiteral("Brand"), FieldKind::dropDown)
                  .required()
                  .options(input.brands)
                  .withValue(unit ? text(unit->brand.id) : QString()));
    // Suggestions come from the model names of the units already in stock records, but free text
    // is kept as well, as the save reads whatever the field holds as text.
    form->add(field(QStringLiteral("productModelHelp"), QStringLiteral("Model Details"),
                    FieldKind::typeAhead)
                  .withHint(QStringLiteral("-"))
                  .withValue(unitText(&kovanta::records::SecondStock::modelName))
                  .typeAhead({QStringLiteral("modelName"), QStringLiteral("SecondStock"), 3, 300,
                              [](const QString &typed) {
                                  return Json{{"modelName", regexOf(typed)}};
                              }}));
    // Codes shorter than six characters are turned down with "Invalid SKU".
    form->add(field(QStringLiteral("sku"), QStringLiteral("SKU"))
                  .withHint(QStringLiteral("IMEI/Unique Code"))
                  .required()
                  .minLength(6, QStringLiteral("Invalid SKU"))
                  .set(QStringLiteral("capitalize"), QStringLiteral("words"))
                  .withValue(unitText(&kovanta::records::SecondStock::sku)));
    // A price must be a number and never negative.
    form->add(field(QStringLiteral("costPrice"), QStringLiteral("Purchase Price"))
                  .required()
                  .number()
                  .amount()
                  .set(QStringLiteral("decimalKeyboard"), true)
                  .withValue(unit ? decimalText(unit->costPrice) : QString()));
    form->add(
        field(QStringLiteral("validWarranty"), QStringLiteral("Valid Warranty"), FieldKind::tickBox)
            .withValue(unit ? unit->validWarranty : false));
    // Required even when the warranty box is not ticked; a new unit starts with today's date,
    // which counts as 0 days left.
    form->add(field(QStringLiteral("warrantyDate"), QStringLiteral("Warranty Valid Till"),
                    FieldKind::date)
                  .required()
                  .withValue(unit ? dayOf(unit->warrantyDate) : input.today));
    form->add(field(QStringLiteral("purchaseRemarks"), QStringLiteral("Remarks"))
                  .withValue(unitText(&kovanta::records::SecondStock::purchaseRemarks))
                  .set(QStringLiteral("capitalize"), QStringLiteral("words")));

    // The controller attaches the customer look-up to this form with the same word, so the two
    // must be changed together.
    const QString customer = QStringLiteral("Customer");
    // An opened unit shows the seller's own city and state, even if they are empty. The shop's are
    // only a starting point for a new unit.
    GroupSpec customerInfo = group(
        QStringLiteral("Customer Info"),
        {PartyLookup::contactField(customer)
             .withValue(sellerText(&kovanta::records::MemberInfo::memberContact))
             .span(whole),
         PartyLookup::nameField(customer)
             .withValue(sellerText(&kovanta::records::MemberInfo::memberName))
             .span(whole),
         field(QStringLiteral("memberEmail"), QStringLiteral("Email-Id"))
             .withHint(QStringLiteral("name@example.com"))
             .email()
             .withValue(sellerText(&kovanta::records::MemberInfo::memberEmail))
             .span(whole),
         field(QStringLiteral("memberAddress"), QStringLiteral("Address"))
             .required()
             .withValue(sellerText(&kovanta::records::MemberInfo::memberAddress))
             .span(whole),
         PartyLookup::cityField(seller ? text(seller->memberCity) : input.shopCity).span(whole),
         stateField(QStringLiteral("memberState"), input.indianShop)
             .withValue(seller ? text(seller->memberState) : input.shopState)
             .span(whole)});
    form->add(std::move(customerInfo));
    GroupSpec proofs = group(
        QStringLiteral(" ID Proof"),
        {field(QStringLiteral("proofMedia"), QStringLiteral(" ID Proof"), FieldKind::imageList)
             .set(QStringLiteral("uploadTarget"), QVariant::fromValue<QObject *>(input.proofs))
             .set(QStringLiteral("folder"), QStringLiteral("documents"))
             .span(whole)});
    form->add(std::move(proofs));
    return form;
}

// Returns the message of the first check that fails, or nothing when all pass. The order of the
// table decides which one is shown: with contact and city both blank, the user sees "Contact
// Number is Missing" first.
std::optional<QString> refusal(const FormModel &form)
{
    const std::pair<const char *, const char *> checks[] = {
        {"productModelHelp", "Model Details Missing"},
        {"memberContactHelp", "Contact Number is Missing"},
        {"memberNameHelp", "Name is Missing"},
        {"memberCityHelp", "City is Missing"}};
    for (const auto &[key, message] : checks) {
        if (isMissingText(typedText(form, key)))
            return QString::fromLatin1(message);
    }
    return std::nullopt;
}

// Works on a copy of the held values, so the form itself stays as it is if the save fails.
Json saveBody(const FormModel &form, const QString &photoName, const QStringList &proofs,
              const QString &reference, const std::optional<Json> &transaction)
{
    Json values = form.heldValuesJson();
    // A date that is absent or not a string is skipped, because reading it as a string would
    // throw. One that can be read is cut to its day; any other text is sent as held.
    for (const char *key : {"warrantyDate", "purchaseDate"}) {
        const auto held = values.find(key);
        if (held == values.end() || !held->is_string())
            continue;
        const QDate day = QDate::fromString(QString::fromStdString(*held).left(10), isoDay);
        if (day.isValid())
            *held = day.toString(QStringLiteral("yyyy-MM-dd")).toStdString();
    }
    // A blank email is left out of the body altogether instead of being sent as an empty text. The
    // string test comes first, since converting another kind of value would throw.
    const auto email = values.find("memberEmail");
    if (email != values.end() &&
        (!email->is_string() || isMissingText(QString::fromStdString(*email))))
        values.erase(email);
    // These four are set after the held values were taken, so they replace whatever those held
    // under the same names.
    values["modelName"] = typedText(form, "productModelHelp").toStdString();
    values["memberContact"] = typedText(form, "memberContactHelp").toStdString();
    values["memberName"] = typedText(form, "memberNameHelp").toStdString();
    values["memberCity"] = typedText(form, "memberCityHelp").toStdString();

    Json body = Json::object();
    body["skipMiddleWare"] = true;
    body["profileImage"] = photoName.toStdString();
    Json names = Json::array();
    for (const QString &name : proofs)
        names.push_back(name.toStdString());
    body["proofMedia"] = std::move(names);
    // The form's values are copied after the fixed keys, so a value held under the same key would
    // replace the one set above.
    for (auto &[key, value] : values.items())
        body[key] = value;
    // Only an existing unit has an id to send. Its transaction goes along just when the opened
    // unit had one, so a body for a new unit has neither key.
    if (reference != QLatin1String("0")) {
        body["stockId"] = reference.toStdString();
        if (transaction)
            body["transId"] = *transaction;
    }
    return body;
}

} // namespace purchaseSecondForm
