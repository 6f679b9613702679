#pragma once

#include "app/modules/entryShared/controllers/otpCodeController.h"

#include <QtQml/qqmlregistration.h>

// Sign-up, code page: a confirmed code opens the business form with the verified contact.
class SignUpOtpController : public OtpCodeController
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit SignUpOtpController(QObject *parent = nullptr)
        : OtpCodeController(parent)
    {}

protected:
    QString nextRoute() const override { return QStringLiteral("/sign-up-form"); }
    QVariantMap nextArguments() const override
    {
        return {{QStringLiteral("countryCode"), args().value(QStringLiteral("countryCode"))},
                {QStringLiteral("regContact"), args().value(QStringLiteral("regContact"))}};
    }
};
