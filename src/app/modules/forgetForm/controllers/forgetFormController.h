#pragma once

#include "app/lockedFiles/forms/formValidation.h"
#include "app/modules/entryShared/controllers/entryButton.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// Password reset, new-password page: the new password twice. "Set New Password" posts
// "entry/saveForgotPassword" with the reset map and ends on the sign-in page.
class ForgetFormController : public SingleFormController
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(EntryButton *button READ button CONSTANT)
    Q_PROPERTY(bool isPasswordHidden READ isPasswordHidden NOTIFY isPasswordHiddenChanged)
    Q_PROPERTY(QString newPassword READ newPassword NOTIFY newPasswordChanged)
    // "Password Mis-Match" under "Confirm Password" once it was typed in or submitted.
    Q_PROPERTY(QString confirmMessage READ confirmMessage NOTIFY confirmMessageChanged)
public:
    explicit ForgetFormController(QObject *parent = nullptr);

    // The reset map; opened without it the page goes back at once.
    Q_INVOKABLE void start(const QVariantMap &arguments);
    Q_INVOKABLE void onReady();
    Q_INVOKABLE void togglePasswordHidden();
    // The confirmation was typed in: its comparison shows from now on.
    Q_INVOKABLE void confirmEdited();
    void saveFormData() override;
    Q_INVOKABLE void signIn();

    EntryButton *button() const { return m_button; }
    bool isPasswordHidden() const { return m_isPasswordHidden; }
    QString newPassword() const { return m_newPassword; }
    QString confirmMessage() const;
    const QVariantMap &args() const { return m_args; }

signals:
    void isPasswordHiddenChanged();
    void newPasswordChanged();
    void confirmMessageChanged();

private:
    QCoro::Task<> saveNewPassword();
    bool confirmationMatches() const;

    EntryButton *m_button;
    QVariantMap m_args;
    bool m_isPasswordHidden = true;
    QString m_newPassword;
    bool m_showConfirmCheck = false;
    bool m_saving = false;
};
