#pragma once

#include <string>

namespace kovanta::devserver {

// Staff passwords are kept only as salted PBKDF2-SHA256 hashes:
// "pbkdf2_sha256$<iterations>$<salt hex>$<hash hex>".
std::string hashPassword(const std::string &password);
bool verifyPassword(const std::string &password, const std::string &storedHash);
bool isPasswordHash(const std::string &text);

} // namespace kovanta::devserver
