/*
 * Runs a phone verification from the opening request to the page that follows it.
 * requestVerification asks the server first and the verification service second. The service then
 * answers through callbacks: a sent code opens the code page, while a number confirmed by itself
 * signs in and opens the form page. A typed code comes back through signInAndOpen.
 */
#include "phoneVerificationFlow.h"

#include "app/lockedFiles/api/basicApiProvider.h"
#include "app/lockedFiles/banners/banners.h"
#include "app/lockedFiles/forms/buttonState.h"
#include "app/lockedFiles/platform/phoneVerifier.h"
#include "app/lockedFiles/utils/phoneNumber.h"
#include "app/routes/navigator.h"

namespace {
void openReplacingAll(const QString &route, const QVariantMap &arguments)
{
    if (Navigator *navigator = Navigator::instance())
        navigator->replaceAll(route, arguments);
}

// Takes its arguments by value because the callback that starts it does not wait for it: the
// coroutine must own what it uses after the sign-in. A refused credential leaves the open page in
// place.
QCoro::Task<> openOnceSignedIn(PhoneCredential credential, QString route, QVariantMap arguments)
{
    if (co_await phoneVerifier().signInWithCredential(std::move(credential)))
        openReplacingAll(route, arguments);
}
} // namespace

QCoro::Task<bool> startPhoneVerification(QString dialCode, QString nationalNumber,
                                         VerificationSteps steps)
{
    PhoneVerificationCallbacks callbacks;
    // The steps are captured by copy, since this may run after startPhoneVerification has returned
    // and its own parameters are gone.
    callbacks.codeSent = [steps](QString verificationId) {
        prepareButtonState(QStringLiteral("success"));
        // Copied because the captured steps are const here; the insert then adds the id that the
        // code page needs to build its credential.
        QVariantMap arguments = steps.codeArguments;
        arguments.insert(QStringLiteral("verificationId"), verificationId);
        openReplacingAll(steps.codeRoute, arguments);
    };
    callbacks.verificationCompleted = [steps](PhoneCredential credential) {
        openOnceSignedIn(std::move(credential), steps.formRoute, steps.formArguments);
    };
    callbacks.verificationFailed = [](PhoneVerificationError error) {
        // Only an invalid number gets a banner here; any other error code just sets the button
        // back to idle.
        if (error.code == QLatin1String("invalid-phone-number"))
            myMaterialBanner(QStringLiteral("The provided phone number is not valid"),
                             QStringLiteral("error"));
        // The attempt is over: the button works again for the next one.
        prepareButtonState(QStringLiteral("idle"));
    };
    // The timeout changes nothing: a code can still be typed by hand.
    callbacks.codeAutoRetrievalTimeout = [](QString) {};
    QString number = verificationPhoneNumber(dialCode, nationalNumber);
    // True means only that the request was taken. Whether a code was sent or the attempt failed is
    // told by the callbacks.
    const bool taken =
        co_await phoneVerifier().verifyPhoneNumber(std::move(number), std::move(callbacks));
    co_return taken;
}

QCoro::Task<bool> signInAndOpen(QString verificationId, QString code, QString route,
                                QVariantMap arguments)
{
    PhoneCredential credential =
        PhoneVerifier::credential(std::move(verificationId), std::move(code));
    const bool accepted = co_await phoneVerifier().signInWithCredential(std::move(credential));
    // The pages are replaced before the caller resumes, so a caller that belongs to a page must
    // check that it still exists.
    if (accepted)
        openReplacingAll(route, arguments);
    co_return accepted;
}

QCoro::Task<bool> requestVerification(VerificationRequest request)
{
    const ApiResult opened = co_await BasicApiProvider::jsonApi(
        request.path, QStringLiteral("POST"), std::move(request.body), false);
    // keepAnswer is called only after the server accepted, and an unset one counts as agreement.
    // If it returns false, the service is not asked for a code.
    bool taken = opened && (!request.keepAnswer || request.keepAnswer(opened.answer()));
    if (taken)
        taken = co_await startPhoneVerification(std::move(request.dialCode),
                                                std::move(request.nationalNumber),
                                                std::move(request.steps));
    // One place for all three refusals: by the server, by keepAnswer and by the service.
    if (!taken)
        apiFailButtonWork(QStringLiteral("Save"));
    co_return taken;
}
