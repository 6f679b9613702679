#pragma once

#include <stdexcept>
#include <string>

namespace kovanta::devserver {

// The text with every ": " written as a colon and a no-break space. The app shows an error
// message's text between its first and second ": ", so the text itself must hold none; the
// no-break space reads the same.
inline std::string wholeText(std::string text)
{
    for (auto at = text.find(": "); at != std::string::npos; at = text.find(": ", at + 3))
        text.replace(at, 2, ":\xC2\xA0"); // U+00A0 in UTF-8
    return text;
}

// A refusal in the shop server's own message form ("Kind: text"), with its HTTP status. Any
// text (one quoting a SKU, a name or a filter key) reads whole through the app's rule.
class ApiError : public std::runtime_error
{
public:
    ApiError(int status, std::string kind, const std::string &text)
        : std::runtime_error(kind + ": " + wholeText(text))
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
