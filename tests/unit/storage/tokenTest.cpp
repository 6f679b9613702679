/*
 * Tests three separate judgements on a token: whether its claims can be decoded, whether it counts
 * as signed in, and whether it has the form of a token. decodeTokenText() and isWellFormedToken()
 * take the text directly, while decodeToken() and isLoggedIn() read it from the store, so their
 * tests create a TemporaryLocalStore first. The judgements can disagree: "not-a-jwt" with blanks
 * around it counts as signed in, though it has only one part.
 */
#include "app/lockedFiles/storage/decodeToken.h"
#include "app/lockedFiles/storage/myStorage.h"
#include "support/sessionDoubles.h"
#include "support/taskWait.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {
// Leaves out the trailing "=" signs, as token parts do, and uses "-" and "_" in place of "+" and
// "/".
QString base64Url(const char *text)
{
    return QString::fromLatin1(
        QByteArray(text).toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// The payload goes in unchecked between a fixed header and signature, so a case can pass a broken
// one.
QString token(const QString &payload)
{
    return QStringLiteral("eyJhbGciOiJIUzI1NiJ9.") + payload + QStringLiteral(".c2lnbmF0dXJl");
}

struct TokenCase
{
    const char *name;
    QString token;
    const char *error; // "" when the claims are read
    const char *claims;
};

// A wrong number of parts gives "Invalid token"; three parts with an unusable middle one give
// "Invalid payload". "eyJfa" has 5 characters, and 5 mod 4 = 1 leaves a single character of 6
// bits, too few for a byte. The array and the quoted text are valid JSON but not objects, so they
// hold no claims.
const TokenCase tokenCases[] = {
    // 34 bytes of payload: base64 would need "==" padding, which tokens leave out.
    {"NoPadding", token(base64Url(R"({"_id":"65a1","newDbName":"shop7"})")), "",
     R"({"_id":"65a1","newDbName":"shop7"})"},
    // "?>" and "~~" encode to "_" and "-" in base64url.
    {"UrlAlphabet", token(base64Url(R"({"n":"?>~~","v":1})")), "", R"({"n":"?>~~","v":1})"},
    {"Utf8Claim", token(base64Url(R"({"name":"₹ शॉप"})")), "", R"({"name":"₹ शॉप"})"},
    {"TwoParts", QStringLiteral("eyJhbGciOiJIUzI1NiJ9.") + base64Url(R"({"_id":"1"})"),
     "Invalid token", ""},
    {"FourParts", token(base64Url(R"({"_id":"1"})")) + QStringLiteral(".x"), "Invalid token", ""},
    {"Empty", QString(), "Invalid token", ""},
    {"BadBase64", token(QStringLiteral("eyJfaWQi*OiIxIn0")), "Invalid payload", ""},
    {"ImpossibleLength", token(QStringLiteral("eyJfa")), "Invalid payload", ""},
    {"ArrayPayload", token(base64Url("[1,2]")), "Invalid payload", ""},
    {"TextPayload", token(base64Url(R"("claims")")), "Invalid payload", ""},
    {"NotJson", token(base64Url("_id=1")), "Invalid payload", ""},
    {"EmptyPayload", token(QString()), "Invalid payload", ""},
};

class TokenDecoding : public ::testing::TestWithParam<TokenCase>
{};

TEST_P(TokenDecoding, ReadsTheClaimsOrNamesTheFault)
{
    const DecodedToken decoded = decodeTokenText(GetParam().token);
    EXPECT_EQ(decoded.errorText().toStdString(), GetParam().error);
    EXPECT_EQ(decoded.ok(), std::string(GetParam().error).empty());
    // dump() writes compact JSON and keeps non-ASCII text as UTF-8, so the result can be compared
    // with the payload text itself.
    if (decoded.ok())
        EXPECT_EQ(decoded.claims().dump(), GetParam().claims);
}

INSTANTIATE_TEST_SUITE_P(Table, TokenDecoding, ::testing::ValuesIn(tokenCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(TokenDecoding, StoredTokenGivesItsClaims)
{
    TemporaryLocalStore store;
    setMyStorage(QStringLiteral("token"), token(base64Url(R"({"_id":"65a1","newDbName":"s7"})")));
    const DecodedToken decoded = decodeToken();
    EXPECT_EQ(decoded.textClaim("_id"), QStringLiteral("65a1"));
    EXPECT_EQ(decoded.textClaim("newDbName"), QStringLiteral("s7"));
    EXPECT_EQ(decoded.textClaim("missing"), QString());
}

struct LoginCase
{
    const char *name;
    // nullopt stores nothing at all, while an empty QString is stored as the token; neither counts
    // as signed in.
    std::optional<QString> token;
    bool signedIn;
};

const LoginCase loginCases[] = {
    {"Absent", std::nullopt, false},          {"Empty", QString(), false},
    {"Spaces", QStringLiteral("   "), false}, {"MixedBlanks", QStringLiteral(" \t\n\r "), false},
    {"AnyText", QStringLiteral("x"), true},   {"PaddedText", QStringLiteral("  not-a-jwt  "), true},
};

class SignedIn : public ::testing::TestWithParam<LoginCase>
{};

TEST_P(SignedIn, OnlyWhenTheTokenHoldsMoreThanBlanks)
{
    TemporaryLocalStore store;
    if (GetParam().token)
        setMyStorage(QStringLiteral("token"), *GetParam().token);
    EXPECT_EQ(isLoggedIn(), GetParam().signedIn);
}

INSTANTIATE_TEST_SUITE_P(Table, SignedIn, ::testing::ValuesIn(loginCases),
                         [](const auto &info) { return std::string(info.param.name); });
} // namespace

namespace {
struct FormCase
{
    const char *name;
    QString token;
    bool wellFormed;
};

// Counting the parts is not enough: "a.b.c\r\nX-Injected: 1" still splits at its dots into three,
// and only the character check refuses it. Each part must be non-empty and stay within the
// base64url alphabet, which also rules out the "+", "/" and "=" of standard base64.
const FormCase formCases[] = {
    {"ThreeParts", QStringLiteral("eyJhbGciOiJIUzI1NiJ9.eyJfaWQiOiIxIn0.c2ln-_x"), true},
    {"Short", QStringLiteral("a.b.c"), true},
    {"LineBreakInjectsAHeader", QStringLiteral("a.b.c\r\nX-Injected: 1"), false},
    {"LineFeedInside", QStringLiteral("a.b\n.c"), false},
    {"Blank", QStringLiteral("a. .c"), false},
    {"EmptyPart", QStringLiteral("a..c"), false},
    {"TwoParts", QStringLiteral("a.b"), false},
    {"FourParts", QStringLiteral("a.b.c.d"), false},
    {"StandardBase64", QStringLiteral("a+b.c/d.e="), false},
    {"NotAscii", QStringLiteral("a.b.\u00e9"), false},
    {"Empty", QString(), false},
};

class TokenForm : public ::testing::TestWithParam<FormCase>
{};

TEST_P(TokenForm, OnlyThreeBase64UrlPartsAreAToken)
{
    // Only the form is judged, not the content: "a.b.c" passes, although a one-character part is
    // too short to hold a byte.
    EXPECT_EQ(isWellFormedToken(GetParam().token), GetParam().wellFormed);
}

INSTANTIATE_TEST_SUITE_P(Cases, TokenForm, ::testing::ValuesIn(formCases),
                         [](const auto &info) { return std::string(info.param.name); });
} // namespace
