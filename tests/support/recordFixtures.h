#pragma once

// Records as the server lists them, for list and form tests.

#include "support/testServer.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace support {

// An access level ("AccessLevel"); status 2 is an administrator level.
nlohmann::ordered_json
levelRecord(const std::string &id, const std::string &name, int status = 1,
            nlohmann::ordered_json pageControls = nlohmann::ordered_json::object(),
            nlohmann::ordered_json activityControls = nlohmann::ordered_json::object());
// A staff login ("AdminStaff") with its whole access level (an administrator level "a1"
// unless given), a stored password and an OTP code.
nlohmann::ordered_json staffRecord(const std::string &id, const std::string &name,
                                   const nlohmann::ordered_json &level = levelRecord("a1", "Admin",
                                                                                     2),
                                   const std::string &profileImage = "");
// A list answer: {"message", "data": {"docs", "hasNextPage"[, "nextPage"]}}.
ScriptedAnswer listAnswer(const std::vector<nlohmann::ordered_json> &docs, bool hasNextPage = false,
                          int nextPage = 2);
// The answer of "custom/dashboardData": the home page's figures, with no chart points.
ScriptedAnswer dashboardFiguresAnswer();

} // namespace support
