#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <functional>

// The phone-number verification service (an SMS code, or a confirmation the service makes
// by itself). It exists on Android and iOS; desktop builds have the unsupported one below.

// Proof that the number was verified: the service's own (automatic confirmation), or one
// made from a verification id and the code the user typed.
struct PhoneCredential
{
    QString verificationId;
    QString smsCode;
};

struct PhoneVerificationError
{
    QString code; // "invalid-phone-number", ...
    QString message;
};

// How a started verification ends; every callback may come after the page that started it
// has gone.
struct PhoneVerificationCallbacks
{
    std::function<void(QString verificationId)> codeSent;
    std::function<void(PhoneCredential credential)> verificationCompleted;
    std::function<void(PhoneVerificationError error)> verificationFailed;
    std::function<void(QString verificationId)> codeAutoRetrievalTimeout;
};

class PhoneVerifier
{
public:
    virtual ~PhoneVerifier() = default;

    // Asks for a code for phoneNumber ("+91 9876543210"). True once the service has taken
    // the request (the outcome follows through the callbacks), false when it refused it.
    virtual QCoro::Task<bool> verifyPhoneNumber(QString phoneNumber,
                                                PhoneVerificationCallbacks callbacks) = 0;
    // True when the service accepts the credential; false for a wrong or expired code.
    virtual QCoro::Task<bool> signInWithCredential(PhoneCredential credential) = 0;

    static PhoneCredential credential(QString verificationId, QString smsCode)
    {
        return {std::move(verificationId), std::move(smsCode)};
    }
};

// The verifier in use: the platform's unless a test installed another.
PhoneVerifier &phoneVerifier();
// Installs verifier (not owned); nullptr brings back the platform's.
void setPhoneVerifier(PhoneVerifier *verifier);
