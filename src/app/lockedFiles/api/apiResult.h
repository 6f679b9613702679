#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

struct ListDocsText;

// The outcome of one server request: the decoded answer, or a failure text.
// Failures have already been shown to the user (error banner) where that applies;
// callers only reset their busy state.
class ApiResult
{
public:
    ApiResult(); // a failure with no text (needed by QCoro::waitFor and containers)

    static ApiResult success(nlohmann::ordered_json answer);
    // A list answer read for its list: the answer with an empty "data" -> "docs", whose
    // elements come as their texts.
    static ApiResult successWithDocs(nlohmann::ordered_json outline,
                                     std::shared_ptr<const ListDocsText> docs);
    static ApiResult failure(QString text, bool startedSignOut = false);

    bool ok() const { return m_answer != nullptr; }
    explicit operator bool() const { return ok(); }

    // The decoded answer (a JSON object) on success; null on failure.
    const nlohmann::ordered_json &answer() const;
    // The same answer, shared: what points into it can keep it alive (null on failure).
    const std::shared_ptr<const nlohmann::ordered_json> &sharedAnswer() const { return m_answer; }
    // The elements of "data" -> "docs", when they came as texts (see successWithDocs).
    const std::shared_ptr<const ListDocsText> &docsText() const { return m_docsText; }
    // On failure, the message shown to the user (or the reason, when nothing was shown).
    const QString &errorText() const { return m_errorText; }
    // True when this failure already started the local sign-out ("Invalid Login!",
    // "Invalid Token" on a request made with the token).
    bool startedSignOut() const { return m_startedSignOut; }

private:
    std::shared_ptr<const nlohmann::ordered_json> m_answer;
    std::shared_ptr<const ListDocsText> m_docsText;
    QString m_errorText;
    bool m_startedSignOut = false;
};

// Reads a taken answer's text in place of its tree, into what its caller keeps (typed
// records, say): true when it read the text, setting `answer` to what the result is to hold
// (the answer's other keys, for instance); false leaves the text to the tree as usual. A long
// answer's reader runs on a worker thread, so it touches nothing but what it owns.
using AnswerTextReader = std::function<bool(std::string_view text, nlohmann::ordered_json &answer)>;
