/*
 * Signs a token that lasts 24 hours and accepts it later only while its session id is still in a
 * map held in memory. Opening a session adds an entry and closing one removes it, so a login can
 * end before its token expires.
 */
#include "sessionRegistry.h"

#include "jsonWebToken.h"
#include "randomBytes.h"

#include <chrono>
#include <iterator>

namespace kovanta::devserver {

namespace {

constexpr auto tokenLifetime = std::chrono::hours(24);

long long secondsOf(std::chrono::system_clock::time_point when)
{
    return std::chrono::duration_cast<std::chrono::seconds>(when.time_since_epoch()).count();
}

} // namespace

SessionRegistry::SessionRegistry(Clock clock)
    : m_clock(std::move(clock))
    , m_key(randomBytes(32))
{}

std::string SessionRegistry::open(const std::string &staffId, const std::string &newDbName)
{
    const std::string sessionId = toHex(randomBytes(16));
    const auto now = m_clock();
    Json claims;
    claims["_id"] = staffId;
    claims["newDbName"] = newDbName;
    claims["sid"] = sessionId;
    claims["iat"] = secondsOf(now);
    claims["exp"] = secondsOf(now + tokenLifetime);
    m_staffBySession[sessionId] = staffId;
    return signJsonWebToken(claims, m_key);
}

std::optional<Session> SessionRegistry::check(const std::string &token) const
{
    const auto claims = verifyJsonWebToken(token, m_key);
    if (!claims)
        return std::nullopt;
    const auto text = [&](const char *key) -> std::string {
        const auto found = claims->find(key);
        return found != claims->end() && found->is_string() ? found->get<std::string>() : "";
    };
    const auto expiry = claims->find("exp");
    // The expiry second itself is already too late: a token issued at second 1000 is refused from
    // 87400 on.
    if (expiry == claims->end() || !expiry->is_number_integer() ||
        expiry->get<long long>() <= secondsOf(m_clock()))
        return std::nullopt;
    Session session{text("_id"), text("newDbName"), text("sid")};
    // A good signature is not enough; the session must still be open and belong to the staff
    // member named in the token.
    const auto open = m_staffBySession.find(session.sessionId);
    if (open == m_staffBySession.end() || open->second != session.staffId)
        return std::nullopt;
    return session;
}

void SessionRegistry::close(const std::string &sessionId)
{
    m_staffBySession.erase(sessionId);
}

void SessionRegistry::closeAllOf(const std::string &staffId)
{
    // The map is keyed by session, so one person's several logins are found by walking all
    // entries.
    std::erase_if(m_staffBySession, [&](const auto &entry) { return entry.second == staffId; });
}

} // namespace kovanta::devserver
