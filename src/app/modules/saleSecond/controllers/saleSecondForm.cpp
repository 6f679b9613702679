/*
 * Builds the form that sells, holds or corrects one pre-owned unit, fills it from a unit, checks
 * it and turns it into the body of the save request. build sets the field keys that the other
 * functions look up by string, so a key renamed there has to be renamed in them too. Given a unit,
 * it prefills the form for a correction; without one, the user finds a unit by SKU and showUnit
 * puts it into the form. refusal and saveBody both read the typed contact, name and city, so the
 * texts that are checked are the ones that are sent.
 */
#include "saleSecondForm.h"

#include "app/lockedFiles/forms/commonFields.h"
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/lockedFiles/utils/decimalText.h"
#include "app/modules/purchaseSecond/controllers/preOwnedUnits.h"
#include "app/modules/shopping/controllers/partyLookup.h"

#include <QDate>
#include <nlohmann/json.hpp>

namespace saleSecondForm {

namespace {
using Json = nlohmann::ordered_json;
using kovanta::records::MemberInfo;
using kovanta::records::SecondStock;
using preOwned::text;

// The least length, not the exact one: refusal turns down shorter texts and lets longer ones pass.
constexpr qsizetype contactLength = 10;

// The first 10 characters are as long as a "yyyy-MM-dd" day, so a time after it is cut off.
QString dayOf(const kovanta::records::DateTime &day)
{
    return preOwned::serverText(day).left(10);
}

// A key the form lacks gives an empty text, which refusal then treats as a contact that is too
// short.
QString typedText(const FormModel &form, const char *key)
{
    const FormField *f = form.field(QString::fromLatin1(key));
    return f ? f->text() : QString();
}

// Without anchors the typed text may stand anywhere in the SKU, and "i" ignores case: "ab3456"
// also finds "12AB345678".
Json regexOf(const QString &typed)
{
    return {{"$regex", typed.toStdString()}, {"$options", "i"}};
}
} // namespace

// The form is made with plain new and returned as a raw pointer, so the caller has to give it an
// owner.
FormModel *build(const Input &input)
{
    const SecondStock *unit = input.unit;
    // Points into the unit itself, so it holds only while input.unit lives; null for a new sale
    // and for a unit without a sale member.
    const MemberInfo *buyer = unit && unit->saleMember ? &*unit->saleMember : nullptr;
    // A paid sale keeps its price and customer.
    const bool locked = unit && unit->isPaymentReceived;
    // Taking a pointer to member lets one lambda serve each customer text; without a buyer the
    // text is empty.
    const auto buyerText = [buyer](std::string MemberInfo::*member) {
        return buyer ? text(buyer->*member) : QString();
    };
    const CellSpans whole = CellSpans::full();
    auto *form = new FormModel;
    // Disabled when a unit is given, so a correction cannot be moved to another unit.
    form->add(field(QStringLiteral("skuHelp"), QStringLiteral("Search SKU"), FieldKind::typeAhead)
                  .withHint(QStringLiteral("-"))
                  .required()
                  .minLength(6, QStringLiteral("Invalid SKU"))
                  .withValue(unit ? text(unit->sku) : QString())
                  .disabled(unit != nullptr)
                  .typeAhead({QStringLiteral("sku"), QStringLiteral("SecondStock"), 6, 300,
                              [](const QString &typed) {
                                  // Only units with "inStock" and status 1 are offered, which
                                  // keeps held and sold ones from being picked for a second sale.
                                  return Json{{"$and", Json::array({{{"sku", regexOf(typed)}},
                                                                    {{"currentStatus", "inStock"}},
                                                                    {{"status", 1}}})}};
                              }}));
    form->add(field(QStringLiteral("brand"), QStringLiteral("Brand"))
                  .withHint(QStringLiteral("-"))
                  .readOnly()
                  .withValue(unit ? text(unit->brand.valueName) : QString()));
    form->add(field(QStringLiteral("model"), QStringLiteral("Model"))
                  .withHint(QStringLiteral("-"))
                  .readOnly()
                  .withValue(unit ? text(unit->modelName) : QString()));
    form->add(field(QStringLiteral("sku"), QStringLiteral("SKU"))
                  .withHint(QStringLiteral("-"))
                  .readOnly()
                  .withValue(unit ? text(unit->sku) : QString()));
    // For a new sale today's date is only a filler until showUnit sets the unit's own; saveBody
    // drops the field, so the filler is not sent.
    form->add(
        field(QStringLiteral("warrantyDate"), QStringLiteral("Warranty Date"), FieldKind::date)
            .required()
            .disabled()
            .withValue(unit ? dayOf(unit->warrantyDate) : input.today));
    // A price must be a number and never negative.
    form->add(field(QStringLiteral("sellingPrice"), QStringLiteral("Sale Price"))
                  .required()
                  .number()
                  .amount()
                  .set(QStringLiteral("decimalKeyboard"), true)
                  .disabled(locked)
                  .withValue(unit ? decimalText(unit->sellingPrice) : QString()));
    // Neither the remarks nor the sale date below depend on locked, so both can still be corrected
    // on a paid sale.
    form->add(field(QStringLiteral("saleRemarks"), QStringLiteral("Remarks"))
                  .set(QStringLiteral("capitalize"), QStringLiteral("words"))
                  .withValue(unit ? text(unit->saleRemarks) : QString()));
    form->add(field(QStringLiteral("saleDate"), QStringLiteral("Sale Date"), FieldKind::date)
                  .required()
                  .withValue(unit ? dayOf(unit->saleDate) : input.today));

    // City and state test the unit, not the buyer: a new sale starts with the shop's own, while a
    // correction without a buyer shows them empty instead of passing the shop's off as the
    // customer's.
    const QString customer = QStringLiteral("Customer");
    form->add(
        group(QStringLiteral("Customer Info"),
              {PartyLookup::contactField(customer)
                   .withValue(buyerText(&MemberInfo::memberContact))
                   .disabled(locked)
                   .span(whole),
               PartyLookup::nameField(customer)
                   .withValue(buyerText(&MemberInfo::memberName))
                   .disabled(locked)
                   .span(whole),
               field(QStringLiteral("memberEmail"), QStringLiteral("Email-Id"))
                   .withHint(QStringLiteral("name@example.com"))
                   .email()
                   .withValue(buyerText(&MemberInfo::memberEmail))
                   .disabled(locked)
                   .span(whole),
               field(QStringLiteral("memberAddress"), QStringLiteral("Address"))
                   .required()
                   .withValue(buyerText(&MemberInfo::memberAddress))
                   .disabled(locked)
                   .span(whole),
               PartyLookup::cityField(unit ? buyerText(&MemberInfo::memberCity) : input.shopCity)
                   .disabled(locked)
                   .span(whole),
               stateField(QStringLiteral("memberState"), input.indianShop)
                   .withValue(unit ? buyerText(&MemberInfo::memberState) : input.shopState)
                   .disabled(locked)
                   .span(whole)}));
    return form;
}

// The fields are used without a null check, so the form must be one made by build. Price, remarks
// and customer stay as the user typed them.
void showUnit(FormModel &form, const SecondStock &unit)
{
    form.field(QStringLiteral("brand"))->setValue(text(unit.brand.valueName));
    form.field(QStringLiteral("model"))->setValue(text(unit.modelName));
    form.field(QStringLiteral("sku"))->setValue(text(unit.sku));
    form.field(QStringLiteral("warrantyDate"))->setValue(dayOf(unit.warrantyDate));
}

// The first failed check wins: a 5-character contact with no name reports only the contact. An
// empty optional means the save may go on.
std::optional<QString> refusal(const FormModel &form)
{
    if (typedText(form, "memberContactHelp").size() < contactLength)
        return QStringLiteral("Invalid Contact Number");
    if (isMissingText(typedText(form, "memberNameHelp")))
        return QStringLiteral("Name is Missing");
    if (isMissingText(typedText(form, "memberCityHelp")))
        return QStringLiteral("City is Missing");
    return std::nullopt;
}

Json saveBody(const FormModel &form, const QString &unitId, const QString &saleStatus, bool editing)
{
    Json values = form.heldValuesJson();
    // These fields only show the unit, which travels as its id in "selectedModel"; erasing a key
    // that is absent does nothing.
    for (const char *key : {"skuHelp", "brand", "model", "sku", "warrantyDate"})
        values.erase(key);
    // Cuts a date to its day, so "2024-03-05T10:00:00" becomes "2024-03-05"; a text that does not
    // parse is left as it was.
    if (const auto day = values.find("saleDate"); day != values.end() && day->is_string()) {
        const QDate picked =
            QDate::fromString(QString::fromStdString(*day).left(10), QStringLiteral("yyyy-MM-dd"));
        if (picked.isValid())
            *day = picked.toString(QStringLiteral("yyyy-MM-dd")).toStdString();
    }
    // An email that is blank or not a string is left out of the body altogether.
    const auto email = values.find("memberEmail");
    if (email != values.end() &&
        (!email->is_string() || isMissingText(QString::fromStdString(*email))))
        values.erase(email);
    // Set after the erasures and taken from the typed texts, so these replace values already held
    // under the same keys.
    values["memberContact"] = typedText(form, "memberContactHelp").toStdString();
    values["memberName"] = typedText(form, "memberNameHelp").toStdString();
    values["memberCity"] = typedText(form, "memberCityHelp").toStdString();

    Json body = Json::object();
    body["skipMiddleWare"] = true;
    body["selectedModel"] = unitId.toStdString();
    body["currentStatus"] = saleStatus.toStdString();
    body["isEditing"] = editing;
    // Copied last, so a form value named like one of the four keys above would overwrite it.
    for (auto &[key, value] : values.items())
        body[key] = value;
    return body;
}

} // namespace saleSecondForm
