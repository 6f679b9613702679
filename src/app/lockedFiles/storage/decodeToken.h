#pragma once

#include <QString>
#include <memory>
#include <nlohmann/json_fwd.hpp>

// The claims of a sign-in token (a JSON Web Token, signature not examined), or why they
// could not be read: "Invalid token" (not three parts) or "Invalid payload".
class DecodedToken
{
public:
    static DecodedToken withClaims(nlohmann::ordered_json claims);
    static DecodedToken failure(QString text);

    bool ok() const { return m_claims != nullptr; }
    explicit operator bool() const { return ok(); }
    const QString &errorText() const { return m_errorText; }

    // The claims object; null on failure.
    const nlohmann::ordered_json &claims() const;
    // A text claim ("_id", "newDbName"); empty when absent or not text.
    QString textClaim(const char *name) const;

private:
    std::shared_ptr<const nlohmann::ordered_json> m_claims;
    QString m_errorText;
};

// The claims of the stored "token".
DecodedToken decodeToken();
// The claims of the given token text.
DecodedToken decodeTokenText(const QString &token);

// True for a token of the form a sign-in answer must have: three non-empty base64url parts
// joined by ".". Anything else (blanks, CR/LF, other characters) is not a token.
bool isWellFormedToken(const QString &token);
