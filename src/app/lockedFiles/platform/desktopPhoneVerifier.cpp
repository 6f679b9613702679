/*
 * Answers both verification requests with false after logging a line. The callbacks are never
 * called, so a caller must act on the returned value.
 */
#include "desktopPhoneVerifier.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcPhoneVerifier, "kovanta.phoneVerifier")

QCoro::Task<bool> DesktopPhoneVerifier::verifyPhoneNumber(QString, PhoneVerificationCallbacks)
{
    qCInfo(lcPhoneVerifier) << "phone verification is not supported on this platform";
    co_return false;
}

QCoro::Task<bool> DesktopPhoneVerifier::signInWithCredential(PhoneCredential)
{
    qCInfo(lcPhoneVerifier) << "phone verification is not supported on this platform";
    co_return false;
}
