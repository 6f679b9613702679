#pragma once

#include "clock.h"
#include "jsonValues.h"

#include <map>
#include <optional>
#include <string>

namespace kovanta::devserver {

struct Session
{
    std::string staffId;
    std::string newDbName;
    std::string sessionId;
};

// Issues and checks sign-in tokens. The signing key is drawn anew at every start, so tokens
// of an earlier run are refused; sign-out and "remove all logins" end sessions at once.
class SessionRegistry
{
public:
    explicit SessionRegistry(Clock clock);

    // Claims, in order: "_id" (the staff record), "newDbName" (the media folder), "sid",
    // "iat", "exp".
    std::string open(const std::string &staffId, const std::string &newDbName);
    std::optional<Session> check(const std::string &token) const;
    void close(const std::string &sessionId);
    void closeAllOf(const std::string &staffId);

private:
    Clock m_clock;
    std::string m_key;
    std::map<std::string, std::string> m_staffBySession;
};

} // namespace kovanta::devserver
