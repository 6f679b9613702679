/*
 * Checks the chain that a signed-in request depends on: base64url text, tokens signed over JSON
 * claims, the registry that opens and closes sessions, and password hashes. A session must be
 * known to the registry and still in time, so a correctly signed token can be refused. The session
 * tests drive time through a clock they hold themselves.
 */
#include "core/jsonWebToken.h"
#include "core/passwordHash.h"
#include "core/sessionRegistry.h"
#include "testShop.h"

#include <gtest/gtest.h>

using namespace kovanta::devserver;
using namespace kovanta::devserver::testing;

namespace {

TEST(Base64Url, RoundTripsWithoutPaddingOrUnsafeCharacters)
{
    // One to four bytes cover each remainder by three, where padding would differ. The last value
    // produces the two characters in which base64url departs from plain base64.
    for (const std::string bytes : {"", "f", "fo", "foo", "foob", "\xfb\xff\xfe"}) {
        const std::string text = base64UrlEncode(bytes);
        EXPECT_EQ(text.find_first_of("+/="), std::string::npos) << text;
        EXPECT_EQ(base64UrlDecode(text), bytes);
    }
    // The bits 111110 111111 111100 are 62, 63 and 60, which give "-", "_" and "8".
    EXPECT_EQ(base64UrlEncode("\xfb\xff"), "-_8");
    EXPECT_FALSE(base64UrlDecode("a*b="));
}

TEST(JsonWebToken, SignedClaimsVerifyWithTheSameKeyOnly)
{
    const Json claims = {{"_id", "abc"}, {"newDbName", "shop"}};
    const std::string token = signJsonWebToken(claims, "key-one");
    ASSERT_EQ(verifyJsonWebToken(token, "key-one"), claims);
    EXPECT_FALSE(verifyJsonWebToken(token, "key-two"));
}

TEST(JsonWebToken, RefusesTamperedOrMalformedTokens)
{
    const std::string key = "key";
    const std::string token = signJsonWebToken({{"_id", "abc"}}, key);
    // The two dots split the token into header, claims and signature, and the forged tokens below
    // are put together from these parts.
    const auto firstDot = token.find('.');
    const auto secondDot = token.rfind('.');
    const std::string forgedClaims = base64UrlEncode(R"({"_id":"someone-else"})");
    const std::string noneHeader = base64UrlEncode(R"({"alg":"none","typ":"JWT"})");
    // In order: new claims under the old signature, a header that asks for no signature, a token
    // with its signature cut off, one with a fourth part, and two texts without any parts.
    for (const std::string &bad : {
             token.substr(0, firstDot + 1) + forgedClaims + token.substr(secondDot),
             noneHeader + token.substr(firstDot, secondDot - firstDot) + ".",
             token.substr(0, secondDot),
             token + ".extra",
             std::string("not a token"),
             std::string(""),
         })
        EXPECT_FALSE(verifyJsonWebToken(bad, key)) << bad;
}

struct SessionsFixture : ::testing::Test
{
    // Declared before the registry, whose clock reads it through the captured this. Changing it
    // moves the registry's time at once.
    std::chrono::system_clock::time_point now = seedNoon();
    SessionRegistry sessions{[this] { return now; }};
};

TEST_F(SessionsFixture, TokenCarriesTheClaimsTheAppReads)
{
    const std::string token = sessions.open("staff-1", "kovantaDemo");
    const Json claims = claimsOf(token);
    EXPECT_EQ(claims["_id"], "staff-1");
    EXPECT_EQ(claims["newDbName"], "kovantaDemo");
    EXPECT_EQ(claims.begin().key(), "_id");
    const auto session = sessions.check(token);
    ASSERT_TRUE(session);
    EXPECT_EQ(session->staffId, "staff-1");
}

TEST_F(SessionsFixture, ClosedAndExpiredSessionsAreRefused)
{
    const std::string first = sessions.open("staff-1", "db");
    const std::string second = sessions.open("staff-1", "db");
    const std::string other = sessions.open("staff-2", "db");
    // Closing takes the session id, not the token, so the token is checked first to obtain it.
    sessions.close(sessions.check(first)->sessionId);
    EXPECT_FALSE(sessions.check(first));
    EXPECT_TRUE(sessions.check(second));
    sessions.closeAllOf("staff-1");
    EXPECT_FALSE(sessions.check(second));
    EXPECT_TRUE(sessions.check(other));
    // From noon this reaches 13:00 on the next day. The session of staff-2 was valid just before,
    // so time alone ends it.
    now += std::chrono::hours(25);
    EXPECT_FALSE(sessions.check(other));
}

TEST(SessionRegistryKeys, TokensOfAnotherRunAreRefused)
{
    SessionRegistry firstRun(systemClock());
    SessionRegistry secondRun(systemClock());
    EXPECT_FALSE(secondRun.check(firstRun.open("staff-1", "db")));
}

TEST(PasswordHash, VerifiesOnlyTheHashedPassword)
{
    const std::string hash = hashPassword("9876543210");
    EXPECT_TRUE(isPasswordHash(hash));
    EXPECT_EQ(hash.find("9876543210"), std::string::npos);
    EXPECT_TRUE(verifyPassword("9876543210", hash));
    EXPECT_FALSE(verifyPassword("9876543211", hash));
    // A plain password in place of a hash must not match itself.
    EXPECT_FALSE(verifyPassword("9876543210", "9876543210"));
    EXPECT_NE(hashPassword("9876543210"), hash); // salted
}

} // namespace
