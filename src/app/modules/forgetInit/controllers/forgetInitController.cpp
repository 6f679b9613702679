/*
 * Collects the shop's phone number and the staff contact, then starts the code check of a password
 * reset. saveFormData() lets one sendOtp() run at a time; it validates the phone, builds the reset
 * map and hands everything to requestVerification(), along with the two routes that follow.
 */
#include "forgetInitController.h"

#include "app/lockedFiles/banners/banners.h"
#include "app/lockedFiles/forms/buttonState.h"
#include "app/lockedFiles/forms/formField.h"
#include "app/modules/entryShared/controllers/phoneVerificationFlow.h"
#include "app/routes/navigator.h"
#include "resetRequest.h"

#include <QPointer>
#include <nlohmann/json.hpp>

ForgetInitController::ForgetInitController(QObject *parent)
    : SingleFormController(parent)
    , m_phone(new PhoneNumberInput(this))
    , m_button(new EntryButton(this))
{
    builderFormKey()->add(
        field(QStringLiteral("staffContact"), QStringLiteral("User Contact"), FieldKind::number)
            .withHint(QStringLiteral("9876543210"))
            .number()
            .minLength(6, QStringLiteral("Invalid Number")));
}

void ForgetInitController::onReady()
{
    m_button->reset();
}

void ForgetInitController::saveFormData()
{
    if (!m_sending)
        sendOtp();
}

void ForgetInitController::back()
{
    if (Navigator *navigator = Navigator::instance())
        navigator->back();
}

QCoro::Task<> ForgetInitController::sendOtp()
{
    prepareButtonState(QStringLiteral("loading"));
    // The phone input is not a field of the form model, so its number is checked here. The button
    // is already set to loading by then, which is why this exit reports the failure itself.
    if (!m_phone->isValidMobile()) {
        myMaterialBanner(QStringLiteral("Invalid Master Contact"), QStringLiteral("error"));
        apiFailButtonWork(QStringLiteral("Save"));
        co_return;
    }
    const QString countryCode = m_phone->countryCode();
    const QString regContact = m_phone->regContact();
    // One map serves three uses: the request body and the arguments of both following pages.
    const QVariantMap resetMap{
        {QStringLiteral("skipMiddleWare"), true},
        {QStringLiteral("countryCode"), countryCode},
        {QStringLiteral("regContact"), regContact},
        {QStringLiteral("staffContact"),
         builderFormKey()->field(QStringLiteral("staffContact"))->value().toString()}};
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    appendResetMap(body, resetMap);
    // Named, not a temporary of the co_await expression (GCC 12 mishandles those).
    VerificationRequest request{
        QStringLiteral("entry/createForgotOtp"),
        std::move(body),
        {},
        countryCode,
        regContact,
        {QStringLiteral("/forget-otp"), resetMap, QStringLiteral("/forget-form"), resetMap}};

    // The page may be gone when the wait ends; the flag is reset only if it still exists, whatever
    // the outcome.
    QPointer<ForgetInitController> self(this);
    m_sending = true;
    co_await requestVerification(std::move(request));
    if (self)
        m_sending = false;
}
