/*
 * Runs the last page of a password reset, where the new password is typed twice. start() keeps the
 * reset map handed over as page arguments, and the field signals keep the typed password and the
 * mismatch text current. saveFormData() lets saveNewPassword() run only when both entries agree;
 * that posts them together with the map and, on success, goes on to signIn().
 */
#include "forgetFormController.h"

#include "app/lockedFiles/banners/banners.h"
#include "app/lockedFiles/forms/buttonState.h"
#include "app/lockedFiles/forms/formField.h"
#include "app/modules/entryShared/controllers/entryNavigation.h"
#include "app/modules/entryShared/controllers/entryRequest.h"
#include "app/modules/forgetInit/controllers/resetRequest.h"
#include "app/routes/navigator.h"

#include <QPointer>
#include <nlohmann/json.hpp>

namespace {
const QString newKey = QStringLiteral("resetPasswordNew");
const QString confirmKey = QStringLiteral("resetPasswordConfirm");
} // namespace

ForgetFormController::ForgetFormController(QObject *parent)
    : SingleFormController(parent)
    , m_button(new EntryButton(this))
{
    FormModel &form = *builderFormKey();
    form.add(field(newKey, QStringLiteral("New Password"), FieldKind::password)
                 .withHint(QStringLiteral("******"))
                 .required()
                 .minLength(6, QStringLiteral("Minimum 6 Characters Required")));
    form.add(field(confirmKey, QStringLiteral("Confirm Password"), FieldKind::password)
                 .withHint(QStringLiteral("******"))
                 .required());
    // confirmMessage() depends on both fields, so a change in either one has to announce it.
    // m_newPassword is the copy that confirmationMatches() compares with, and it is updated here
    // before the signals go out.
    connect(form.field(newKey), &FormField::valueChanged, this, [this] {
        m_newPassword = builderFormKey()->field(newKey)->value().toString();
        emit newPasswordChanged();
        emit confirmMessageChanged();
    });
    connect(form.field(confirmKey), &FormField::valueChanged, this,
            &ForgetFormController::confirmMessageChanged);
}

void ForgetFormController::start(const QVariantMap &arguments)
{
    m_args = arguments;
    if (m_args.isEmpty())
        goBackSoon(this);
}

void ForgetFormController::onReady()
{
    m_button->reset();
}

void ForgetFormController::togglePasswordHidden()
{
    m_isPasswordHidden = !m_isPasswordHidden;
    emit isPasswordHiddenChanged();
}

void ForgetFormController::confirmEdited()
{
    if (m_showConfirmCheck)
        return;
    m_showConfirmCheck = true;
    emit confirmMessageChanged();
}

QString ForgetFormController::confirmMessage() const
{
    // The mismatch text appears only when the check is switched on and the field has no error of
    // its own.
    const FormField *confirm = builderFormKey()->field(confirmKey);
    if (!m_showConfirmCheck || !confirm->error().isEmpty())
        return {}; // its own message ("This is Required") shows first
    return confirmationMatches() ? QString() : QStringLiteral("Password Mis-Match");
}

bool ForgetFormController::confirmationMatches() const
{
    return builderFormKey()->field(confirmKey)->value().toString() == m_newPassword;
}

void ForgetFormController::saveFormData()
{
    if (!confirmationMatches()) {
        confirmEdited();
        // confirmEdited() returns without a signal when the check is already on, so the message is
        // announced here as well.
        emit confirmMessageChanged();
        return;
    }
    // A second submit while the first post is still waiting is dropped.
    if (!m_saving)
        saveNewPassword();
}

void ForgetFormController::signIn()
{
    if (Navigator *navigator = Navigator::instance())
        navigator->replaceAll(QStringLiteral("/login"));
}

QCoro::Task<> ForgetFormController::saveNewPassword()
{
    prepareButtonState(QStringLiteral("loading"));
    nlohmann::ordered_json body;
    appendFormTexts(body, *builderFormKey());
    appendResetMap(body, m_args);

    // The page can be destroyed during the wait, so members are touched again only after this
    // pointer is checked.
    QPointer<ForgetFormController> self(this);
    m_saving = true;
    const bool saved =
        co_await postEntryForm(QStringLiteral("entry/saveForgotPassword"), std::move(body));
    if (!self)
        co_return;
    // Cleared after a failure too, so the user can submit again.
    m_saving = false;
    if (saved)
        signIn();
}
