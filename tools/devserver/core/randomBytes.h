#pragma once

#include <cstddef>
#include <string>

namespace kovanta::devserver {

// Cryptographically strong random bytes (token keys, salts, ids); throws when none can be had.
std::string randomBytes(std::size_t count);
std::string toHex(const std::string &bytes);

// A new record id in the server's form: 24 hexadecimal digits, the first 8 the creation
// time in seconds (the app shows a record's creation time from them).
std::string newRecordId(long long secondsSinceEpoch);
bool isRecordId(const std::string &text);

} // namespace kovanta::devserver
