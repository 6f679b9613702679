/*
 * Holds a typed password, derives its error message on demand and runs the save as a coroutine.
 * The button's entry point starts the task and drops its result, so QML learns the outcome from
 * the signals and the banner.
 */
#include "changePasswordController.h"

#include "app/lockedFiles/api/basicApiProvider.h"
#include "app/lockedFiles/banners/banners.h"

#include <QPointer>
#include <nlohmann/json.hpp>

ChangePasswordController::ChangePasswordController(QObject *parent)
    : QObject(parent)
{}

void ChangePasswordController::setNewPassword(const QString &password)
{
    if (password == m_newPassword)
        return;
    m_newPassword = password;
    emit newPasswordChanged();
}

// Blanks are trimmed only for the first test. The length counts the text as typed, which is also
// what is sent: three letters and three spaces make 6 and pass.
QString ChangePasswordController::errorText() const
{
    if (m_newPassword.trimmed().isEmpty())
        return QStringLiteral("This is Required");
    if (m_newPassword.size() < minimumLength)
        return QStringLiteral("Minimum 6 Characters Required");
    return {};
}

void ChangePasswordController::changePassword()
{
    changePasswordTask();
}

QCoro::Task<bool> ChangePasswordController::changePasswordTask()
{
    if (m_busy || !errorText().isEmpty())
        co_return false;

    const nlohmann::ordered_json body = {
        {"useModel", "AdminStaff"},
        {"useForPassword", "staffPassword"},
        {"useNewPassword", m_newPassword.toStdString()},
        {"skipMiddleWare", true},
        {"useMessage", "Staff "},
    };
    // The sheet may be destroyed while the request is under way; this pointer then turns null, and
    // no member may be touched after the await.
    QPointer<ChangePasswordController> self(this);
    setBusy(true);
    const ApiResult result = co_await BasicApiProvider::jsonApi(
        QStringLiteral("entry/changePassword"), QStringLiteral("POST"), body, true);
    if (!self)
        co_return result.ok();
    setBusy(false);
    if (!result)
        co_return false; // the error banner is up; the sheet stays open
    myMaterialBanner(QStringLiteral("Password Changed"), QStringLiteral("success"));
    emit succeeded();
    co_return true;
}

void ChangePasswordController::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    emit busyChanged();
}
