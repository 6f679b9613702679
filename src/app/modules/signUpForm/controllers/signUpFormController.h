#pragma once

#include "app/lockedFiles/forms/formValidation.h"
#include "app/modules/entryShared/controllers/entryButton.h"

#include <QCoro/QCoroTask>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// Sign-up, business form: name, e-mail, address, state, country and referral code of the
// new shop. "SIGN UP" posts "entry/signUp" and ends on the sign-in page.
class SignUpFormController : public SingleFormController
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(EntryButton *button READ button CONSTANT)
public:
    explicit SignUpFormController(QObject *parent = nullptr);

    // The verified "countryCode" and "regContact"; opened without them the page goes back.
    // The state field is a drop-down of Indian states for "91", a text field otherwise.
    Q_INVOKABLE void start(const QVariantMap &arguments);
    Q_INVOKABLE void onReady();
    void saveFormData() override;
    Q_INVOKABLE void signIn();

    EntryButton *button() const { return m_button; }
    const QVariantMap &args() const { return m_args; }

private:
    QCoro::Task<> signUp();

    EntryButton *m_button;
    QVariantMap m_args;
    bool m_saving = false;
};
