/*
 * Turns a password into a self-describing text and checks passwords against such texts. The
 * iteration count and salt are stored beside the hash, so verifyPassword can repeat the same
 * derivation even after defaultIterations changes. It tests the format with isPasswordHash before
 * decoding anything, because the number and hex parsing rely on that test.
 */
#include "passwordHash.h"

#include "randomBytes.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <sstream>
#include <stdexcept>
#include <vector>

namespace kovanta::devserver {

namespace {

constexpr int defaultIterations = 60000;
constexpr int hashLength = 32;
const std::string scheme = "pbkdf2_sha256";

std::string derive(const std::string &password, const std::string &salt, int iterations)
{
    std::string key(hashLength, '\0');
    // OpenSSL returns 1 on success; without the throw, a failure could pass off the zero-filled
    // buffer as a hash.
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                          reinterpret_cast<const unsigned char *>(salt.data()),
                          static_cast<int>(salt.size()), iterations, EVP_sha256(), hashLength,
                          reinterpret_cast<unsigned char *>(key.data())) != 1)
        throw std::runtime_error("password hashing failed");
    return key;
}

std::vector<std::string> splitAtDollar(const std::string &text)
{
    std::vector<std::string> parts;
    std::istringstream stream(text);
    for (std::string part; std::getline(stream, part, '$');)
        parts.push_back(part);
    return parts;
}

std::string fromHex(const std::string &hex)
{
    std::string bytes;
    // std::stoi throws on a pair that does not start as hex, so callers check the digits first.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

} // namespace

std::string hashPassword(const std::string &password)
{
    // A new salt for each call makes two hashes of one password differ, so compare through
    // verifyPassword, not by text.
    const std::string salt = randomBytes(16);
    return scheme + "$" + std::to_string(defaultIterations) + "$" + toHex(salt) + "$" +
           toHex(derive(password, salt, defaultIterations));
}

bool isPasswordHash(const std::string &text)
{
    const auto parts = splitAtDollar(text);
    // At most seven digits keeps the count within int, so std::stoi cannot overflow later.
    return parts.size() == 4 && parts[0] == scheme && !parts[1].empty() &&
           parts[1].find_first_not_of("0123456789") == std::string::npos && parts[1].size() < 8 &&
           parts[2].size() % 2 == 0 && parts[3].size() == hashLength * 2 &&
           parts[2].find_first_not_of("0123456789abcdef") == std::string::npos &&
           parts[3].find_first_not_of("0123456789abcdef") == std::string::npos;
}

bool verifyPassword(const std::string &password, const std::string &storedHash)
{
    if (!isPasswordHash(storedHash))
        return false;
    const auto parts = splitAtDollar(storedHash);
    const int iterations = std::stoi(parts[1]);
    // "0" passes the format test but is no usable iteration count.
    if (iterations < 1)
        return false;
    const std::string expected = fromHex(parts[3]);
    const std::string actual = derive(password, fromHex(parts[2]), iterations);
    // Both sides are 32 bytes, since the format test demands 64 hex digits. CRYPTO_memcmp takes
    // the same time wherever the bytes differ.
    return CRYPTO_memcmp(expected.data(), actual.data(), expected.size()) == 0;
}

} // namespace kovanta::devserver
