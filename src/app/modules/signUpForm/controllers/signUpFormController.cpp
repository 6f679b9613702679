/*
 * Builds the sign-up form for the country in the arguments, posts it and opens the login page once
 * the server has accepted it. start must run before a save, since it fills both the form and the
 * arguments that signUp reads. A save joins three sources into one body: the stored OTP id, the
 * form's texts, and the country code and contact from the arguments.
 */
#include "signUpFormController.h"

#include "app/lockedFiles/banners/banners.h"
#include "app/lockedFiles/forms/buttonState.h"
#include "app/lockedFiles/storage/myStorage.h"
#include "app/lockedFiles/utils/stateList.h"
#include "app/modules/entryShared/controllers/entryNavigation.h"
#include "app/modules/entryShared/controllers/entryRequest.h"
#include "app/routes/navigator.h"

#include <QPointer>
#include <nlohmann/json.hpp>

namespace {
// Both variants use the key "businessState", so the save needs no case for the country; only the
// label and the way of entry differ.
FieldSpec stateField(bool isIndia)
{
    if (!isIndia)
        return field(QStringLiteral("businessState"), QStringLiteral("Business State")).required();
    QVariantList states;
    for (const QString &state : stateList())
        states.append(state);
    return field(QStringLiteral("businessState"), QStringLiteral("State"), FieldKind::dropDown)
        .options(states)
        .required();
}
} // namespace

SignUpFormController::SignUpFormController(QObject *parent)
    : SingleFormController(parent)
    , m_button(new EntryButton(this))
{}

void SignUpFormController::start(const QVariantMap &arguments)
{
    // The form's own fields serve as the flag: a second start would add each of them again.
    if (!builderFormKey()->fields().empty())
        return; // started once
    m_args = arguments;
    // "91" gives the list of states and the country "India"; any other code, or none, gives a free
    // text field and an empty country.
    const bool isIndia =
        m_args.value(QStringLiteral("countryCode")).toString() == QLatin1String("91");
    FormModel &form = *builderFormKey();
    form.add(field(QStringLiteral("businessName"), QStringLiteral("Business Name")).required());
    form.add(field(QStringLiteral("businessEmail"), QStringLiteral("Business Email-Id"))
                 .withHint(QStringLiteral("shop@example.com"))
                 .required()
                 .email());
    form.add(
        field(QStringLiteral("businessAddress"), QStringLiteral("Business Address")).required());
    form.add(stateField(isIndia));
    form.add(field(QStringLiteral("businessCountry"), QStringLiteral("Business Country"))
                 .withValue(isIndia ? QStringLiteral("India") : QString())
                 .required());
    form.add(field(QStringLiteral("referralCode"), QStringLiteral("Referral Code"))
                 .withValue(QString()));
    // Without arguments signUp would send an empty country code and contact, so the page is left
    // again.
    if (m_args.isEmpty())
        goBackSoon(this);
}

void SignUpFormController::onReady()
{
    m_button->reset();
}

void SignUpFormController::saveFormData()
{
    // signUp sets m_saving before it first waits, so a second press during the request finds it
    // set and does nothing.
    if (!m_saving)
        signUp();
}

void SignUpFormController::signIn()
{
    if (Navigator *navigator = Navigator::instance())
        navigator->replaceAll(QStringLiteral("/login"));
}

QCoro::Task<> SignUpFormController::signUp()
{
    prepareButtonState(QStringLiteral("loading"));
    nlohmann::ordered_json body;
    // The body keeps the order of insertion: the OTP id, then the form's texts, then the two
    // arguments.
    body["otpId"] = getMyStorage(QStringLiteral("otpId")).toString().toStdString();
    appendFormTexts(body, *builderFormKey());
    body["countryCode"] = m_args.value(QStringLiteral("countryCode")).toString().toStdString();
    body["regContact"] = m_args.value(QStringLiteral("regContact")).toString().toStdString();

    // The page may be destroyed while the request runs, so self is tested before m_saving is
    // written again.
    QPointer<SignUpFormController> self(this);
    m_saving = true;
    const bool saved = co_await postEntryForm(QStringLiteral("entry/signUp"), std::move(body));
    if (!self)
        co_return;
    // Cleared after a failure too, so the user can correct the form and save again.
    m_saving = false;
    if (saved)
        signIn();
}
