#include "jsonWebToken.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <array>
#include <stdexcept>

namespace kovanta::devserver {

namespace {

const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

std::string hmacSha256(const std::string &key, const std::string &message)
{
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
             reinterpret_cast<const unsigned char *>(message.data()), message.size(), digest.data(),
             &length) == nullptr)
        throw std::runtime_error("token signing failed");
    return std::string(reinterpret_cast<const char *>(digest.data()), length);
}

const Json &expectedHeader()
{
    static const Json header = {{"alg", "HS256"}, {"typ", "JWT"}};
    return header;
}

} // namespace

std::string base64UrlEncode(const std::string &bytes)
{
    std::string text;
    unsigned int buffer = 0;
    int bits = 0;
    for (const unsigned char byte : bytes) {
        buffer = (buffer << 8) | byte;
        bits += 8;
        while (bits >= 6) {
            bits -= 6;
            text.push_back(alphabet[(buffer >> bits) & 0x3f]);
        }
    }
    if (bits > 0)
        text.push_back(alphabet[(buffer << (6 - bits)) & 0x3f]);
    return text;
}

std::optional<std::string> base64UrlDecode(const std::string &text)
{
    if (text.size() % 4 == 1)
        return std::nullopt;
    std::string bytes;
    unsigned int buffer = 0;
    int bits = 0;
    for (const char c : text) {
        const auto value = alphabet.find(c);
        if (value == std::string::npos)
            return std::nullopt;
        buffer = (buffer << 6) | static_cast<unsigned int>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<char>((buffer >> bits) & 0xff));
        }
    }
    return bytes;
}

std::string signJsonWebToken(const Json &claims, const std::string &key)
{
    const std::string signingInput =
        base64UrlEncode(expectedHeader().dump()) + "." + base64UrlEncode(claims.dump());
    return signingInput + "." + base64UrlEncode(hmacSha256(key, signingInput));
}

std::optional<Json> verifyJsonWebToken(const std::string &token, const std::string &key)
{
    const auto firstDot = token.find('.');
    const auto secondDot = token.find('.', firstDot == std::string::npos ? 0 : firstDot + 1);
    if (firstDot == std::string::npos || secondDot == std::string::npos ||
        token.find('.', secondDot + 1) != std::string::npos)
        return std::nullopt;
    const std::string signingInput = token.substr(0, secondDot);
    const auto signature = base64UrlDecode(token.substr(secondDot + 1));
    const std::string expected = hmacSha256(key, signingInput);
    if (!signature || signature->size() != expected.size() ||
        CRYPTO_memcmp(signature->data(), expected.data(), expected.size()) != 0)
        return std::nullopt;
    const auto header = base64UrlDecode(token.substr(0, firstDot));
    const auto payload = base64UrlDecode(token.substr(firstDot + 1, secondDot - firstDot - 1));
    if (!header || !payload)
        return std::nullopt;
    const Json headerJson = Json::parse(*header, nullptr, false);
    Json claims = Json::parse(*payload, nullptr, false);
    if (headerJson != expectedHeader() || !claims.is_object())
        return std::nullopt;
    return claims;
}

} // namespace kovanta::devserver
