#pragma once

#include "phoneVerifier.h"

// Desktop builds have no verification service: every request is refused (and logged), so
// the pages return their button to idle. The sign-in page keeps users from these pages.
class DesktopPhoneVerifier final : public PhoneVerifier
{
public:
    QCoro::Task<bool> verifyPhoneNumber(QString phoneNumber,
                                        PhoneVerificationCallbacks callbacks) override;
    QCoro::Task<bool> signInWithCredential(PhoneCredential credential) override;
};
