#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QVariantMap>
#include <nlohmann/json.hpp>

#include <functional>

// The verification step of sign-up and password reset: asks the verification service for a
// code and moves on by its answer. codeArguments go to the code page (with "verificationId"
// added), formArguments to the form page when the service confirms the number by itself.
struct VerificationSteps
{
    QString codeRoute;
    QVariantMap codeArguments;
    QString formRoute;
    QVariantMap formArguments;
};

// False when the service refused the request (the caller's button fails); the callbacks
// come later and work whatever page is open by then.
QCoro::Task<bool> startPhoneVerification(QString dialCode, QString nationalNumber,
                                         VerificationSteps steps);

// The first page of sign-up and password reset: path opens the attempt on the server, then
// the service is asked for a code. keepAnswer reads what the attempt needs from the server's
// answer (false: the attempt stops). Any refusal fails the button; false then.
struct VerificationRequest
{
    QString path;
    nlohmann::ordered_json body;
    std::function<bool(const nlohmann::ordered_json &)> keepAnswer;
    QString dialCode;
    QString nationalNumber;
    VerificationSteps steps;
};
QCoro::Task<bool> requestVerification(VerificationRequest request);

// The code page's and the automatic confirmation's sign-in: true when the service took the
// credential, and then all pages are replaced by route with arguments.
QCoro::Task<bool> signInAndOpen(QString verificationId, QString code, QString route,
                                QVariantMap arguments);
