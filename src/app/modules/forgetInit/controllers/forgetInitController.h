#pragma once

#include "app/lockedFiles/forms/formValidation.h"
#include "app/lockedFiles/utils/phoneNumberInput.h"
#include "app/modules/entryShared/controllers/entryButton.h"

#include <QCoro/QCoroTask>
#include <QtQml/qqmlregistration.h>

// Password reset, first page: the shop's master contact and the staff member's contact
// ("staffContact"). "Send OTP" posts "entry/createForgotOtp", then asks for a code by SMS.
class ForgetInitController : public SingleFormController
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PhoneNumberInput *phoneController READ phoneController CONSTANT)
    Q_PROPERTY(EntryButton *button READ button CONSTANT)
public:
    explicit ForgetInitController(QObject *parent = nullptr);

    PhoneNumberInput *phoneController() const { return m_phone; }
    EntryButton *button() const { return m_button; }

    Q_INVOKABLE void onReady();
    void saveFormData() override;
    // The app bar's back arrow.
    Q_INVOKABLE void back();

private:
    QCoro::Task<> sendOtp();

    PhoneNumberInput *m_phone;
    EntryButton *m_button;
    bool m_sending = false;
};
