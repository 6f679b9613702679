#pragma once

#include "jsonValues.h"

#include <optional>
#include <string>

namespace kovanta::devserver {

std::string base64UrlEncode(const std::string &bytes);
std::optional<std::string> base64UrlDecode(const std::string &text);

// HS256 JSON Web Tokens: header {"alg":"HS256","typ":"JWT"}, the claims as given.
std::string signJsonWebToken(const Json &claims, const std::string &key);
// The claims of a token whose header and signature check out, else nothing.
std::optional<Json> verifyJsonWebToken(const std::string &token, const std::string &key);

} // namespace kovanta::devserver
