/*
 * Builds the billing side form in one pass, taking the start values from the current business and
 * the finance companies. The order of the add calls is the order of the fields. Without a global
 * controller the form still has all its fields, only with no companies to choose and no city or
 * state filled in.
 */
#include "saleSideForm.h"

#include "app/dynamicFiles/globalController.h"
#include "app/lockedFiles/dateTime/dateTimeHandler.h"
#include "app/lockedFiles/forms/commonFields.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/lockedFiles/utils/stdText.h"
#include "partyLookup.h"

FormModel *makeSaleSideForm(const GlobalController *global, const QString &memberType,
                            std::vector<FieldSpec> leading)
{
    // The conditional makes a temporary optional, which the reference keeps alive until the
    // function ends. It is empty both without a global controller and without a current business,
    // so one test covers both cases below.
    const auto &business = global ? global->currentBusiness() : std::nullopt;
    QVariantList companies;
    if (global) {
        for (const auto &company : global->financeCompanies())
            companies.append(dropDownItem(textOf(company.id), textOf(company.valueName)));
    }
    const CellSpans whole = CellSpans::full();
    // Created without a parent, so it leaks unless the caller hands it on;
    // ShoppingController::setSideFormFields makes itself the parent.
    auto *form = new FormModel;
    for (FieldSpec &first : leading)
        form->add(first.span(whole));
    form->add(field(QStringLiteral("invDate"), QStringLiteral("Sale Date"), FieldKind::date)
                  .withValue(myTodayDate())
                  .required()
                  .span(whole));
    form->add(
        field(QStringLiteral("financeCompany"), QStringLiteral("Finance"), FieldKind::dropDown)
            .withValue(QString())
            .options(companies)
            .span(whole));
    // Starts as false, which keeps the GST number optional: customerBillRefusal passes the flag on
    // as set only when this value is true.
    form->add(
        field(QStringLiteral("isGstBilling"), QStringLiteral("Gst Billing"), FieldKind::tickBox)
            .withValue(false)
            .span(whole));
    // The keys of these two boxes come from PartyLookup, whose attach later looks for them in the
    // finished form.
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
    // The code is compared as exact text: "91" counts as Indian, while "+91" or a missing business
    // does not.
    const bool indian = business && business->countryCode == "91";
    form->add(stateField(QStringLiteral("memberState"), indian)
                  .withValue(business ? textOf(business->state) : QString())
                  .span(whole));
    return form;
}
