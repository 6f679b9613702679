#include "signUpInitController.h"

#include "app/lockedFiles/api/basicApiProvider.h"
#include "app/lockedFiles/banners/banners.h"
#include "app/lockedFiles/forms/buttonState.h"
#include "app/lockedFiles/storage/myStorage.h"
#include "app/modules/entryShared/controllers/phoneVerificationFlow.h"
#include "app/routes/navigator.h"

#include <QPointer>
#include <nlohmann/json.hpp>

namespace {
// "data" then "_id" as text; empty when the answer holds none.
QString otpIdOf(const nlohmann::ordered_json &answer)
{
    const auto data = answer.find("data");
    if (data == answer.end() || !data->is_object())
        return {};
    const auto id = data->find("_id");
    if (id == data->end() || id->is_null())
        return {};
    return QString::fromStdString(id->is_string() ? id->get<std::string>() : id->dump());
}
} // namespace

SignUpInitController::SignUpInitController(QObject *parent)
    : QObject(parent)
    , m_phone(new PhoneNumberInput(this))
    , m_button(new EntryButton(this))
{}

void SignUpInitController::onReady()
{
    m_button->reset();
}

void SignUpInitController::saveFormData()
{
    if (!m_sending)
        sendOtp();
}

void SignUpInitController::signIn()
{
    if (Navigator *navigator = Navigator::instance())
        navigator->back();
}

QCoro::Task<> SignUpInitController::sendOtp()
{
    prepareButtonState(QStringLiteral("loading"));
    if (!m_phone->isValidMobile()) {
        myMaterialBanner(QStringLiteral("Invalid Contact"), QStringLiteral("error"));
        apiFailButtonWork(QStringLiteral("Save"));
        co_return;
    }
    const QString countryCode = m_phone->countryCode();
    const QString regContact = m_phone->regContact();
    const nlohmann::ordered_json body{{"countryCode", countryCode.toStdString()},
                                      {"regContact", regContact.toStdString()}};

    QPointer<SignUpInitController> self(this);
    m_sending = true;
    const ApiResult created = co_await BasicApiProvider::jsonApi(
        QStringLiteral("entry/createOtp"), QStringLiteral("POST"), body, false);
    if (!self)
        co_return;
    const QString otpId = created ? otpIdOf(created.answer()) : QString();
    if (created && otpId.isEmpty())
        myMaterialBanner(QStringLiteral("Could not read the server's answer"),
                         QStringLiteral("error"));
    if (otpId.isEmpty()) {
        m_sending = false;
        apiFailButtonWork(QStringLiteral("Save"));
        co_return;
    }
    setMyStorage(QStringLiteral("otpId"), otpId);

    const QVariantMap verified{{QStringLiteral("countryCode"), countryCode},
                               {QStringLiteral("regContact"), regContact}};
    // Named, not a temporary of the co_await expression (GCC 12 mishandles those).
    VerificationSteps steps{QStringLiteral("/sign-up-otp"), verified,
                            QStringLiteral("/sign-up-form"), verified};
    const bool taken = co_await startPhoneVerification(countryCode, regContact, std::move(steps));
    if (!self)
        co_return;
    m_sending = false;
    if (!taken)
        apiFailButtonWork(QStringLiteral("Save"));
}
