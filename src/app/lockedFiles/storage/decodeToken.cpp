#include "decodeToken.h"

#include "myStorage.h"

#include <QByteArray>
#include <QList>
#include <nlohmann/json.hpp>

DecodedToken DecodedToken::withClaims(nlohmann::ordered_json claims)
{
    DecodedToken token;
    token.m_claims = std::make_shared<const nlohmann::ordered_json>(std::move(claims));
    return token;
}

DecodedToken DecodedToken::failure(QString text)
{
    DecodedToken token;
    token.m_errorText = std::move(text);
    return token;
}

const nlohmann::ordered_json &DecodedToken::claims() const
{
    static const nlohmann::ordered_json none;
    return m_claims ? *m_claims : none;
}

QString DecodedToken::textClaim(const char *name) const
{
    const auto &all = claims();
    if (!all.is_object())
        return {};
    const auto found = all.find(name);
    if (found == all.end() || !found->is_string())
        return {};
    return QString::fromStdString(found->get<std::string>());
}

DecodedToken decodeTokenText(const QString &token)
{
    const QList<QByteArray> parts = token.toUtf8().split('.');
    if (parts.size() != 3)
        return DecodedToken::failure(QStringLiteral("Invalid token"));
    const auto invalidPayload = [] {
        return DecodedToken::failure(QStringLiteral("Invalid payload"));
    };

    QByteArray payload = parts.at(1);
    if (payload.size() % 4 == 1)
        return invalidPayload();
    while (payload.size() % 4 != 0)
        payload.append('=');
    const auto decoded = QByteArray::fromBase64Encoding(
        payload, QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return invalidPayload();
    auto claims =
        nlohmann::ordered_json::parse(decoded.decoded.constBegin(), decoded.decoded.constEnd(),
                                      nullptr, /*allow_exceptions=*/false);
    if (!claims.is_object())
        return invalidPayload();
    return DecodedToken::withClaims(std::move(claims));
}

DecodedToken decodeToken()
{
    return decodeTokenText(getMyStorage(QStringLiteral("token")).toString());
}
