/*
 * Splits a token at its dots, decodes the middle part from base64url and parses it as JSON, giving
 * either a claims object or an error text. The first step that fails ends the work, so each later
 * step sees only input the earlier ones accepted. Copies of a result share one immutable claims
 * object. isWellFormedToken stands apart: it checks the characters of all three parts and decodes
 * nothing.
 */
#include "decodeToken.h"

#include "myStorage.h"

#include "app/dataModels/core/jsonDepth.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <algorithm>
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
    // A shared null value lets a failed result still return a valid reference.
    static const nlohmann::ordered_json none;
    return m_claims ? *m_claims : none;
}

QString DecodedToken::textClaim(const char *name) const
{
    const auto &all = claims();
    if (!all.is_object())
        return {};
    const auto found = all.find(name);
    // A claim of another type, such as a number, counts as absent; get<std::string>() would throw
    // on it.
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
    // Four base64 characters carry three bytes, so one character left over cannot encode a whole
    // byte.
    if (payload.size() % 4 == 1)
        return invalidPayload();
    // Token parts usually come without padding: a length of 10 gets two "=" to reach 12, a length
    // of 11 gets one.
    while (payload.size() % 4 != 0)
        payload.append('=');
    const auto decoded = QByteArray::fromBase64Encoding(
        payload, QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return invalidPayload();
    // Must come before the parse, so that text nested too deeply never reaches the parser.
    if (!kovanta::records::jsonDepthWithin(
            std::string_view(decoded.decoded.constData(), size_t(decoded.decoded.size()))))
        return invalidPayload();
    auto claims =
        nlohmann::ordered_json::parse(decoded.decoded.constBegin(), decoded.decoded.constEnd(),
                                      nullptr, /*allow_exceptions=*/false);
    // With exceptions off, broken JSON comes back as a discarded value, which is no object either;
    // this one test refuses it along with valid arrays, numbers and null.
    if (!claims.is_object())
        return invalidPayload();
    return DecodedToken::withClaims(std::move(claims));
}

DecodedToken decodeToken()
{
    return decodeTokenText(getMyStorage(QStringLiteral("token")).toString());
}

bool isWellFormedToken(const QString &token)
{
    const QStringList parts = token.split(QLatin1Char('.'));
    if (parts.size() != 3)
        return false;
    const auto base64UrlChar = [](QChar c) {
        return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
               (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
               (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-') ||
               c == QLatin1Char('_');
    };
    return std::all_of(parts.begin(), parts.end(), [&](const QString &part) {
        // std::all_of is true for an empty range, so without the isEmpty test "a..b" would pass.
        return !part.isEmpty() && std::all_of(part.begin(), part.end(), base64UrlChar);
    });
}
