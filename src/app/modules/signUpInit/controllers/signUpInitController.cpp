/*
 * Checks the typed phone number, then hands one prepared request to the shared verification flow.
 * saveFormData guards against a second send and starts the sendOtp coroutine, which builds the
 * request with keepOtpId as its answer handler. That handler puts the server's id in storage,
 * where it outlives this controller, and returns false when the answer holds none.
 */
#include "signUpInitController.h"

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
    // find on anything but a JSON object gives end(), so an answer that is an array or plain text
    // also ends in the empty return.
    const auto data = answer.find("data");
    if (data == answer.end() || !data->is_object())
        return {};
    const auto id = data->find("_id");
    if (id == data->end() || id->is_null())
        return {};
    // A number such as 42 becomes "42" through dump(); a string is read with get, as dump() would
    // keep its quotes.
    return QString::fromStdString(id->is_string() ? id->get<std::string>() : id->dump());
}

// The sign-up's id on the server goes with every later step.
bool keepOtpId(const nlohmann::ordered_json &answer)
{
    const QString otpId = otpIdOf(answer);
    // An id stored by an earlier attempt is left as it was here.
    if (otpId.isEmpty()) {
        myMaterialBanner(QStringLiteral("Could not read the server's answer"),
                         QStringLiteral("error"));
        return false;
    }
    setMyStorage(QStringLiteral("otpId"), otpId);
    return true;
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
    // sendOtp runs at once up to its first suspension, so m_sending is already set when a second
    // tap arrives during the wait.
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
    // Read once, so the request body and both pages' arguments carry the same number even if the
    // field is edited during the wait.
    const QString countryCode = m_phone->countryCode();
    const QString regContact = m_phone->regContact();
    const QVariantMap verified{{QStringLiteral("countryCode"), countryCode},
                               {QStringLiteral("regContact"), regContact}};
    // Named, not a temporary of the co_await expression (GCC 12 mishandles those).
    VerificationRequest request{
        QStringLiteral("entry/createOtp"),
        {{"countryCode", countryCode.toStdString()}, {"regContact", regContact.toStdString()}},
        keepOtpId,
        countryCode,
        regContact,
        {QStringLiteral("/sign-up-otp"), verified, QStringLiteral("/sign-up-form"), verified}};

    // The controller may be destroyed during the wait; m_sending must not be written then.
    QPointer<SignUpInitController> self(this);
    m_sending = true;
    co_await requestVerification(std::move(request));
    if (self)
        m_sending = false;
}
