/*
 * Turns an error answer's body into the text to show, and tells which texts end the sign-in.
 * isSignOutMessage compares whole texts, so rewording what errorMessageFromAnswer returns can stop
 * a sign-out.
 */
#include "apiErrorMessage.h"

#include "app/dataModels/core/jsonDepth.h"

#include <QStringList>
#include <nlohmann/json.hpp>

namespace {
QString messageText(const QByteArray &body)
{
    // Checked before parsing, because dump() below recurses through whatever tree was built.
    if (!kovanta::records::jsonDepthWithin(std::string_view(body.constData(), size_t(body.size()))))
        return {};
    const auto answer = nlohmann::ordered_json::parse(body.constBegin(), body.constEnd(), nullptr,
                                                      /*allow_exceptions=*/false);
    if (!answer.is_object())
        return {};
    const auto found = answer.find("message");
    if (found == answer.end() || found->is_null())
        return {};
    // A message of another type is shown as its JSON text: the number 42 becomes "42".
    return QString::fromStdString(found->is_string() ? found->get<std::string>() : found->dump());
}
} // namespace

QString certificateRefusedMessage(const QString &reason)
{
    return QStringLiteral("The server's certificate was refused (%1). Nothing was sent.")
        .arg(reason);
}

QString errorMessageFromAnswer(const QByteArray &body)
{
    const QString message = messageText(body);
    if (message.isEmpty())
        return unreadableErrorMessage;
    const QStringList parts = message.split(QStringLiteral(": "));
    if (parts.size() == 1)
        return message;
    if (parts.first() == QLatin1String("UnauthorizedError"))
        return invalidLoginMessage;
    // "ValidationError: name: too short" shows "name"; "Error: Invalid Token" shows "Invalid
    // Token", which isSignOutMessage then matches.
    return parts.at(1);
}

bool isSignOutMessage(const QString &message)
{
    return message == invalidLoginMessage || message == invalidTokenMessage;
}
