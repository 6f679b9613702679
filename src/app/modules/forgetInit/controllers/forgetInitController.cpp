#include "forgetInitController.h"

#include "app/lockedFiles/api/basicApiProvider.h"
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
    if (!m_phone->isValidMobile()) {
        myMaterialBanner(QStringLiteral("Invalid Master Contact"), QStringLiteral("error"));
        apiFailButtonWork(QStringLiteral("Save"));
        co_return;
    }
    const QString countryCode = m_phone->countryCode();
    const QString regContact = m_phone->regContact();
    const QVariantMap resetMap{
        {QStringLiteral("skipMiddleWare"), true},
        {QStringLiteral("countryCode"), countryCode},
        {QStringLiteral("regContact"), regContact},
        {QStringLiteral("staffContact"),
         builderFormKey()->field(QStringLiteral("staffContact"))->value().toString()}};
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    appendResetMap(body, resetMap);

    QPointer<ForgetInitController> self(this);
    m_sending = true;
    const ApiResult created = co_await BasicApiProvider::jsonApi(
        QStringLiteral("entry/createForgotOtp"), QStringLiteral("POST"), std::move(body), false);
    if (!self)
        co_return;
    if (!created) {
        m_sending = false;
        apiFailButtonWork(QStringLiteral("Save"));
        co_return;
    }
    // Named, not a temporary of the co_await expression (GCC 12 mishandles those).
    VerificationSteps steps{QStringLiteral("/forget-otp"), resetMap, QStringLiteral("/forget-form"),
                            resetMap};
    const bool taken = co_await startPhoneVerification(countryCode, regContact, std::move(steps));
    if (!self)
        co_return;
    m_sending = false;
    if (!taken)
        apiFailButtonWork(QStringLiteral("Save"));
}
