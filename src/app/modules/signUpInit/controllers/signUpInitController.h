#pragma once

#include "app/lockedFiles/utils/phoneNumberInput.h"
#include "app/modules/entryShared/controllers/entryButton.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// Sign-up, first page: the new shop's master contact. "Send OTP" opens a sign-up on the
// server ("entry/createOtp", its id kept as "otpId") and asks for a code by SMS.
class SignUpInitController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PhoneNumberInput *phoneController READ phoneController CONSTANT)
    Q_PROPERTY(EntryButton *button READ button CONSTANT)
public:
    explicit SignUpInitController(QObject *parent = nullptr);

    PhoneNumberInput *phoneController() const { return m_phone; }
    EntryButton *button() const { return m_button; }

    Q_INVOKABLE void onReady();
    // "Send OTP" (no form to validate first).
    Q_INVOKABLE void saveFormData();
    // "SIGN IN": back to the sign-in page underneath.
    Q_INVOKABLE void signIn();

private:
    QCoro::Task<> sendOtp();

    PhoneNumberInput *m_phone;
    EntryButton *m_button;
    bool m_sending = false;
};
