#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The change-password sheet's state and its save. The typed password lives here, with
// the sheet, and nowhere else; it is never logged.
class ChangePasswordController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString newPassword READ newPassword WRITE setNewPassword NOTIFY newPasswordChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY newPasswordChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
public:
    static constexpr int minimumLength = 6;

    explicit ChangePasswordController(QObject *parent = nullptr);

    QString newPassword() const { return m_newPassword; }
    void setNewPassword(const QString &password);
    // The field's message: "This is Required", "Minimum 6 Characters Required" or empty.
    QString errorText() const;
    bool busy() const { return m_busy; }

    // "Update": sends the new password unless it is too short or a save is running.
    Q_INVOKABLE void changePassword();
    // The same as a task: true when the server took the new password.
    QCoro::Task<bool> changePasswordTask();

signals:
    void newPasswordChanged();
    void busyChanged();
    // The server took the new password; the sheet closes.
    void succeeded();

private:
    void setBusy(bool busy);

    QString m_newPassword;
    bool m_busy = false;
};
