#pragma once

#include "app/lockedFiles/forms/formValidation.h"
#include "app/lockedFiles/utils/phoneNumberInput.h"
#include "app/modules/entryShared/controllers/entryButton.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The sign-in page: the shop's master contact (outside the form), the staff member's
// "loginUserName" and "loginPassword". A sign-in stores the token, starts the start-up
// loading and replaces all pages by the dashboard.
class LoginController : public SingleFormController
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PhoneNumberInput *phoneController READ phoneController CONSTANT)
    Q_PROPERTY(bool isPasswordHidden READ isPasswordHidden NOTIFY isPasswordHiddenChanged)
    Q_PROPERTY(EntryButton *button READ button CONSTANT)
public:
    explicit LoginController(QObject *parent = nullptr);

    PhoneNumberInput *phoneController() const { return m_phone; }
    bool isPasswordHidden() const { return m_isPasswordHidden; }
    EntryButton *button() const { return m_button; }

    // The page is on screen.
    Q_INVOKABLE void onReady();
    Q_INVOKABLE void togglePasswordHidden();
    // Run by outerPageValidation once the form is valid.
    void saveFormData() override;
    // "Let's Try Demo!": fills the demo account and submits, whatever the button shows.
    Q_INVOKABLE void demoCredentials();
    // "Register Your Business?" and "Forgot Password?".
    Q_INVOKABLE void openSignUp();
    Q_INVOKABLE void openForgotPassword();

    // The demo account of this build (KOVANTA_DEMO_CONTACT / KOVANTA_DEMO_PASSWORD).
    void setDemoAccount(const QString &contact, const QString &password);
    // True while a sign-in request runs.
    bool isSigningIn() const { return m_signingIn; }

signals:
    void isPasswordHiddenChanged();

private:
    QCoro::Task<> signIn();

    PhoneNumberInput *m_phone;
    EntryButton *m_button;
    bool m_isPasswordHidden = true;
    bool m_signingIn = false;
    QString m_demoContact;
    QString m_demoPassword;
};
