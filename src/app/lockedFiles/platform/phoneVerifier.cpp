/*
 * Hands out the installed verifier, which its owner must keep alive until it is replaced, or else
 * a desktop one.
 */
#include "phoneVerifier.h"

#include "desktopPhoneVerifier.h"

namespace {
PhoneVerifier *installed = nullptr;
}

PhoneVerifier &phoneVerifier()
{
    static DesktopPhoneVerifier desktop;
    return installed ? *installed : desktop;
}

void setPhoneVerifier(PhoneVerifier *verifier)
{
    installed = verifier;
}
