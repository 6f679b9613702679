#pragma once

#include <stdexcept>
#include <string>

namespace kovanta::devserver {

// A refusal in the shop server's own message form ("Kind: text"), with its HTTP status.
class ApiError : public std::runtime_error
{
public:
    ApiError(int status, std::string kind, const std::string &text)
        : std::runtime_error(kind + ": " + text)
        , m_status(status)
        , m_kind(std::move(kind))
    {}
    int status() const { return m_status; }
    const std::string &kind() const { return m_kind; }

private:
    int m_status;
    std::string m_kind;
};

inline ApiError validationError(const std::string &text)
{
    return ApiError(400, "ValidationError", text);
}
inline ApiError notFoundError(const std::string &text)
{
    return ApiError(404, "NotFoundError", text);
}
inline ApiError invalidTokenError()
{
    return ApiError(401, "JsonWebTokenError", "Invalid Token");
}

} // namespace kovanta::devserver
