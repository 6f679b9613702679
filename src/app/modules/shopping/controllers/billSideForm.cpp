/*
 * Builds the billing form shown beside the cart, as a flat list of fields whose order of adding is
 * their order in the form. makeSaleSideForm only assembles the sale's own fields and passes them
 * to makeBillSideForm, which appends the party's fields for every kind of bill. Both work without
 * a global controller: the shop's values then start blank.
 */
#include "billSideForm.h"

#include "app/dynamicFiles/globalController.h"
#include "app/lockedFiles/dateTime/dateTimeHandler.h"
#include "app/lockedFiles/forms/commonFields.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/lockedFiles/utils/stdText.h"
#include "partyLookup.h"

FormModel *makeBillSideForm(const GlobalController *global, const QString &memberType,
                            std::vector<FieldSpec> billFields)
{
    // The conditional makes a temporary optional, which the const reference keeps alive until the
    // function ends. Without a controller it is empty, so each later read of the shop tests it
    // first.
    const auto &business = global ? global->currentBusiness() : std::nullopt;
    const CellSpans whole = CellSpans::full();
    auto *form = new FormModel;
    for (FieldSpec &own : billFields)
        form->add(own.span(whole));
    form->add(PartyLookup::contactField(memberType).span(whole));
    form->add(PartyLookup::nameField(memberType).span(whole));
    form->add(field(QStringLiteral("memberEmail"), QStringLiteral("Email-Id"))
                  .withHint(QStringLiteral("name@example.com"))
                  .withValue(QString())
                  .email()
                  .set(QStringLiteral("email"), true)
                  .span(whole));
    form->add(field(QStringLiteral("memberGst"), QStringLiteral("GST Number"))
                  .withValue(QString())
                  .set(QStringLiteral("capitalise"), true)
                  .span(whole));
    form->add(field(QStringLiteral("memberAddress"), QStringLiteral("Address"))
                  .withValue(QString())
                  .required()
                  .set(QStringLiteral("capitalise"), true)
                  .span(whole));
    form->add(PartyLookup::cityField(business ? textOf(business->city) : QString()).span(whole));
    // The country code is compared as text, and a missing shop counts as not Indian.
    const bool indian = business && business->countryCode == "91";
    form->add(stateField(QStringLiteral("memberState"), indian)
                  .withValue(business ? textOf(business->state) : QString())
                  .span(whole));
    return form;
}

FormModel *makeSaleSideForm(const GlobalController *global, const QString &memberType,
                            std::vector<FieldSpec> leading)
{
    // Without a controller the list stays empty, but the finance box is still added.
    QVariantList companies;
    if (global) {
        for (const auto &company : global->financeCompanies())
            companies.append(dropDownItem(textOf(company.id), textOf(company.valueName)));
    }
    // The given fields must go in first to stay on top. One leading field makes four own fields
    // here, and the seven party fields then bring the form to eleven.
    std::vector<FieldSpec> billFields = std::move(leading);
    billFields.push_back(
        field(QStringLiteral("invDate"), QStringLiteral("Sale Date"), FieldKind::date)
            .withValue(myTodayDate())
            .required());
    billFields.push_back(
        field(QStringLiteral("financeCompany"), QStringLiteral("Finance"), FieldKind::dropDown)
            .withValue(QString())
            .options(companies));
    billFields.push_back(
        field(QStringLiteral("isGstBilling"), QStringLiteral("Gst Billing"), FieldKind::tickBox)
            .withValue(false));
    return makeBillSideForm(global, memberType, std::move(billFields));
}
