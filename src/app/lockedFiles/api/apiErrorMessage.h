#pragma once

#include <QByteArray>
#include <QString>

// Texts of the failed exchanges.
inline const QString noAnswerMessage = QStringLiteral("Server Not Available!");
inline const QString invalidLoginMessage = QStringLiteral("Invalid Login!");
inline const QString invalidTokenMessage = QStringLiteral("Invalid Token");
// An error answer without a readable "message" (not JSON, no such key, empty).
inline const QString unreadableErrorMessage = QStringLiteral("Something went wrong!");
// A success answer that is not a JSON object.
inline const QString unreadableAnswerMessage = QStringLiteral("Could not read the server's answer");

// A request not sent because the server's certificate failed its checks; reason: the first
// check that failed ("The certificate is self-signed, and untrusted").
QString certificateRefusedMessage(const QString &reason);

// The text shown for an error answer (a status outside 200-299) with this body.
// "message" is split at every ": ": one part is shown whole, a first part
// "UnauthorizedError" shows "Invalid Login!", otherwise the second part is shown.
QString errorMessageFromAnswer(const QByteArray &body);

// Messages that mean the sign-in is no longer valid.
bool isSignOutMessage(const QString &message);
