#pragma once

#include "app/lockedFiles/platform/phoneVerifier.h"

#include <QString>
#include <QStringList>
#include <vector>

// A verification service the test drives: it records each request and credential, and
// fires the callbacks of the latest request when told to. Installed for its lifetime.
class FakePhoneVerifier final : public PhoneVerifier
{
public:
    FakePhoneVerifier() { setPhoneVerifier(this); }
    ~FakePhoneVerifier() override { setPhoneVerifier(nullptr); }

    QCoro::Task<bool> verifyPhoneNumber(QString phoneNumber,
                                        PhoneVerificationCallbacks callbacks) override
    {
        requestedNumbers.append(phoneNumber);
        m_callbacks = std::move(callbacks);
        co_return takesRequests;
    }
    QCoro::Task<bool> signInWithCredential(PhoneCredential credential) override
    {
        credentials.push_back(credential);
        co_return credential.smsCode == acceptedCode || credential.smsCode.isEmpty();
    }

    void sendCode(const QString &verificationId) { m_callbacks.codeSent(verificationId); }
    // The service confirmed the number by itself (a credential without a typed code).
    void complete() { m_callbacks.verificationCompleted(PhoneVerifier::credential({}, {})); }
    void fail(const QString &code) { m_callbacks.verificationFailed({code, "refused"}); }
    void timeOut() { m_callbacks.codeAutoRetrievalTimeout(QStringLiteral("vid-1")); }

    bool takesRequests = true;
    QString acceptedCode = QStringLiteral("123456");
    QStringList requestedNumbers;
    std::vector<PhoneCredential> credentials;

private:
    PhoneVerificationCallbacks m_callbacks;
};
