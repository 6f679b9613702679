#pragma once

#include "entryButton.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The code page of sign-up and password reset: the six-digit code, confirmed with the
// verification service; a confirmed code opens the next page, replacing all pages.
class OtpCodeController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Base of the code-page controllers")
    Q_PROPERTY(QString otpCode READ otpCode WRITE setOtpCode NOTIFY otpCodeChanged)
    Q_PROPERTY(EntryButton *button READ button CONSTANT)
public:
    static constexpr int codeLength = 6;

    explicit OtpCodeController(QObject *parent = nullptr);

    // The page's arguments; opened without any, the page goes back at once.
    Q_INVOKABLE void start(const QVariantMap &arguments);
    // The page is on screen.
    Q_INVOKABLE void onReady();

    QString otpCode() const { return m_otpCode; }
    // Every change of the code field; the sixth digit submits by itself.
    void setOtpCode(const QString &code);
    // "CONTINUE".
    Q_INVOKABLE void saveFormData();
    // "SIGN IN": all pages replaced by the sign-in page.
    Q_INVOKABLE void signIn();

    EntryButton *button() const { return m_button; }
    const QVariantMap &args() const { return m_args; }
    // True while a code is being confirmed.
    bool isSubmitting() const { return m_submitting; }

signals:
    void otpCodeChanged();

protected:
    // Where a confirmed code leads, and with which arguments.
    virtual QString nextRoute() const = 0;
    virtual QVariantMap nextArguments() const = 0;

private:
    QCoro::Task<> submit();

    EntryButton *m_button;
    QVariantMap m_args;
    QString m_otpCode;
    bool m_submitting = false;
};
