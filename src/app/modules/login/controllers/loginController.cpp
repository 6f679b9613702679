/*
 * Collects the sign-in details, sends them and moves the user on to the dashboard. A submit passes
 * the form's validation and reaches saveFormData, which starts the signIn coroutine; the demo link
 * fills the same inputs and takes the same path. m_signingIn spans the request and keeps a second
 * one from starting. Once the button shows loading, each failure that the living controller sees
 * must put it back through apiFailButtonWork.
 */
#include "loginController.h"

#include "app/dynamicFiles/globalController.h"
#include "app/lockedFiles/api/basicApiProvider.h"
#include "app/lockedFiles/banners/banners.h"
#include "app/lockedFiles/forms/buttonState.h"
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/listPage/appGlobal.h"
#include "app/lockedFiles/storage/decodeToken.h"
#include "app/lockedFiles/storage/myStorage.h"
#include "app/modules/entryShared/controllers/entryRequest.h"
#include "app/routes/navigator.h"
#include "app/theme/myDeviceInfo.h"
#include "demoAccount.h"

#include <QPointer>
#include <nlohmann/json.hpp>

namespace {
const QString indiaRegion = QStringLiteral("IN");

// The token's text form; empty when the answer holds none.
QString tokenOf(const nlohmann::ordered_json &answer)
{
    // A missing or null "data" gives an empty token. A value that is not a string is taken as its
    // JSON text, so a number 42 becomes "42"; signIn then decides whether the form is acceptable.
    const auto data = answer.find("data");
    if (data == answer.end() || data->is_null())
        return {};
    const QString token =
        QString::fromStdString(data->is_string() ? data->get<std::string>() : data->dump());
    return token.trimmed();
}
} // namespace

LoginController::LoginController(QObject *parent)
    : SingleFormController(parent)
    , m_phone(new PhoneNumberInput(this))
    , m_button(new EntryButton(this))
    , m_demoContact(QStringLiteral(KOVANTA_DEMO_CONTACT))
    , m_demoPassword(QStringLiteral(KOVANTA_DEMO_PASSWORD))
{
    // demoCredentials looks both fields up by the names given here, so a rename has to be made
    // there too.
    const QString sample = QStringLiteral("9876543210");
    builderFormKey()->add(
        field(QStringLiteral("loginUserName"), QStringLiteral("User Contact"), FieldKind::number)
            .withHint(sample)
            .number()
            .minLength(6, QStringLiteral("Invalid Number")));
    builderFormKey()->add(
        field(QStringLiteral("loginPassword"), QStringLiteral("Password"), FieldKind::password)
            .withHint(QStringLiteral("******"))
            .required());
}

void LoginController::onReady()
{
    m_button->reset();
}

void LoginController::togglePasswordHidden()
{
    m_isPasswordHidden = !m_isPasswordHidden;
    emit isPasswordHiddenChanged();
}

void LoginController::saveFormData()
{
    if (m_signingIn)
        return; // the demo link can be pressed while a sign-in runs
    // The returned task is dropped on purpose: a QCoro task starts at once and runs on without its
    // handle. signIn sets m_signingIn before it first suspends, so the check above cannot miss a
    // running request.
    signIn();
}

void LoginController::demoCredentials()
{
    // Both halves are needed; with either one empty the inputs are left untouched.
    if (m_demoContact.isEmpty() || m_demoPassword.isEmpty()) {
        myMaterialBanner(QStringLiteral("No demo account in this build"),
                         QStringLiteral("warning"));
        return;
    }
    // The inputs must be filled before validation, which submits what they hold. During a running
    // sign-in they are still overwritten, but saveFormData then returns without a second request.
    m_phone->fill(indiaRegion, m_demoContact);
    builderFormKey()->field(QStringLiteral("loginUserName"))->setValue(m_demoContact);
    builderFormKey()->field(QStringLiteral("loginPassword"))->setValue(m_demoPassword);
    outerPageValidation(*this);
}

void LoginController::openSignUp()
{
    if (!phoneVerificationAvailable) {
        myMaterialBanner(QStringLiteral("SignUp is Supported on Mobile Apps only"),
                         QStringLiteral("warning"));
        return;
    }
    // The navigator may be absent, in which case the call does nothing.
    if (Navigator *navigator = Navigator::instance())
        navigator->push(QStringLiteral("/sign-up-init"));
}

void LoginController::openForgotPassword()
{
    if (!phoneVerificationAvailable) {
        myMaterialBanner(QStringLiteral("Forgot Password is Supported on Mobile Apps only"),
                         QStringLiteral("warning"));
        return;
    }
    if (Navigator *navigator = Navigator::instance())
        navigator->push(QStringLiteral("/forget-init"));
}

void LoginController::setDemoAccount(const QString &contact, const QString &password)
{
    // Replaces the values the constructor took from the build; the next demoCredentials call uses
    // them.
    m_demoContact = contact;
    m_demoPassword = password;
}

QCoro::Task<> LoginController::signIn()
{
    prepareButtonState(QStringLiteral("loading"));
    // The contact lies outside the form, so the form's own validation has not covered it. This
    // check comes before m_signingIn is set, so leaving here needs no clean-up of the flag.
    if (!m_phone->isValidMobile()) {
        myMaterialBanner(QStringLiteral("Invalid Master Contact"), QStringLiteral("error"));
        apiFailButtonWork(QStringLiteral("Save"));
        co_return;
    }
    // The device description comes first, before any other key is set.
    nlohmann::ordered_json body;
    body["deviceInfo"] = MyDeviceInfo::initPlatformState();
    // An ordered_json keeps keys in the order they are set, so moving these lines changes the
    // request's text.
    body["loginType"] = "Admin";
    body["countryCode"] = m_phone->countryCode().toStdString();
    body["regContact"] = m_phone->regContact().toStdString();
    appendFormTexts(body, *builderFormKey());

    // The controller can be destroyed while the request is awaited. After the await, self must be
    // tested before any member is touched.
    QPointer<LoginController> self(this);
    m_signingIn = true;
    const ApiResult result = co_await BasicApiProvider::jsonApi(
        QStringLiteral("entry/signIn"), QStringLiteral("POST"), std::move(body), false);
    if (!self)
        co_return;
    // Cleared before the result is looked at, so success and each failure below leave the form
    // ready for another submit.
    m_signingIn = false;
    if (!result) {
        apiFailButtonWork(QStringLiteral("Save")); // the form keeps its values
        co_return;
    }
    const QString token = tokenOf(result.answer());
    if (!isWellFormedToken(token)) {
        // A sign-in without a token would only lead to a dashboard that cannot load, and
        // one with stray characters would be sent as a header with every request.
        myMaterialBanner(QStringLiteral("Could not read the server's answer"),
                         QStringLiteral("error"));
        apiFailButtonWork(QStringLiteral("Save"));
        co_return;
    }
    prepareButtonState(QStringLiteral("success"));
    // The token is stored before the loading starts and before the dashboard opens, so that
    // requests made from either can find it.
    setMyStorage(QStringLiteral("token"), token);
    if (GlobalController *global = appGlobal())
        global->startFetchInitData();
    if (Navigator *navigator = Navigator::instance())
        navigator->replaceAll(QStringLiteral("/dashboard"));
}
