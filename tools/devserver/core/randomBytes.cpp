/*
 * Draws random bytes from OpenSSL and writes them as lower-case hexadecimal, which together form
 * the 24-digit record ids that isRecordId recognises.
 */
#include "randomBytes.h"

#include <openssl/rand.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace kovanta::devserver {

std::string randomBytes(std::size_t count)
{
    std::string bytes(count, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char *>(bytes.data()), static_cast<int>(count)) != 1)
        throw std::runtime_error("no random source");
    return bytes;
}

std::string toHex(const std::string &bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (const unsigned char byte : bytes) {
        hex.push_back(digits[byte >> 4]);
        hex.push_back(digits[byte & 0x0f]);
    }
    return hex;
}

std::string newRecordId(long long secondsSinceEpoch)
{
    // The mask keeps the low 32 bits, so the time fills exactly 8 digits (1700000000 gives
    // "6553f100") and the 8 random bytes add 16 more. A wider value would push the id past the 24
    // characters isRecordId asks for.
    char seconds[16];
    std::snprintf(seconds, sizeof seconds, "%08llx", secondsSinceEpoch & 0xffffffffLL);
    return seconds + toHex(randomBytes(8));
}

bool isRecordId(const std::string &text)
{
    return text.size() == 24 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

} // namespace kovanta::devserver
