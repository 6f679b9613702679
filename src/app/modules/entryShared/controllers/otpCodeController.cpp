/*
 * Collects the code and hands it to signInAndOpen, together with the verificationId from the
 * page's arguments and the route and arguments a subclass supplies. start has to run before a code
 * is submitted, as it stores those arguments. A full code and the continue button both go through
 * saveFormData, which lets one submission run at a time.
 */
#include "otpCodeController.h"

#include "app/lockedFiles/forms/buttonState.h"
#include "app/routes/navigator.h"
#include "entryNavigation.h"
#include "phoneVerificationFlow.h"

#include <QPointer>

OtpCodeController::OtpCodeController(QObject *parent)
    : QObject(parent)
    , m_button(new EntryButton(this))
{}

void OtpCodeController::start(const QVariantMap &arguments)
{
    m_args = arguments;
    if (m_args.isEmpty())
        goBackSoon(this);
}

void OtpCodeController::onReady()
{
    m_button->reset();
}

void OtpCodeController::setOtpCode(const QString &code)
{
    if (code == m_otpCode)
        return;
    m_otpCode = code;
    emit otpCodeChanged();
    // Only the length is tested, so a pasted text of six characters submits just as the sixth
    // typed one does.
    if (m_otpCode.size() == codeLength)
        saveFormData();
}

void OtpCodeController::saveFormData()
{
    if (m_submitting)
        return; // the code on its way is answered first
    submit();
}

void OtpCodeController::signIn()
{
    if (Navigator *navigator = Navigator::instance())
        navigator->replaceAll(QStringLiteral("/login"));
}

QCoro::Task<> OtpCodeController::submit()
{
    prepareButtonState(QStringLiteral("loading"));
    if (m_otpCode.size() != codeLength) {
        // An incomplete code sends nothing; the button must stay usable.
        prepareButtonState(QStringLiteral("idle"));
        co_return;
    }
    // An accepted code replaces all pages before the await below returns, so this controller may
    // be gone by then; no member may be touched until self is checked.
    QPointer<OtpCodeController> self(this);
    m_submitting = true;
    // Named, not temporaries of the co_await expression (GCC 12 mishandles those).
    QString verificationId = m_args.value(QStringLiteral("verificationId")).toString();
    QString route = nextRoute();
    QVariantMap arguments = nextArguments();
    const bool accepted = co_await signInAndOpen(std::move(verificationId), m_otpCode,
                                                 std::move(route), std::move(arguments));
    if (!self)
        co_return;
    // Cleared after a refusal as well, so that a corrected code can be sent.
    m_submitting = false;
    if (!accepted)
        apiFailButtonWork(QStringLiteral("Save"));
}
