#pragma once

#include "app/modules/entryShared/controllers/otpCodeController.h"

#include <QtQml/qqmlregistration.h>

// Password reset, code page: a confirmed code opens the new-password page with this page's
// arguments unchanged, "verificationId" included.
class ForgetOtpController : public OtpCodeController
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit ForgetOtpController(QObject *parent = nullptr)
        : OtpCodeController(parent)
    {}

protected:
    QString nextRoute() const override { return QStringLiteral("/forget-form"); }
    QVariantMap nextArguments() const override { return args(); }
};
