/*
 * Builds request outcomes whose success is decided by m_answer alone: success always sets it, even
 * for an empty answer, and failure leaves it null.
 */
#include "apiResult.h"

#include "listDocsText.h"

#include <nlohmann/json.hpp>

ApiResult::ApiResult() = default;

ApiResult ApiResult::success(nlohmann::ordered_json answer)
{
    ApiResult result;
    result.m_answer = std::make_shared<const nlohmann::ordered_json>(std::move(answer));
    return result;
}

ApiResult ApiResult::successWithDocs(nlohmann::ordered_json outline,
                                     std::shared_ptr<const ListDocsText> docs)
{
    ApiResult result = success(std::move(outline));
    result.m_docsText = std::move(docs);
    return result;
}

ApiResult ApiResult::failure(QString text, bool startedSignOut)
{
    ApiResult result;
    result.m_errorText = std::move(text);
    result.m_startedSignOut = startedSignOut;
    return result;
}

const nlohmann::ordered_json &ApiResult::answer() const
{
    // One null value shared by all failures, so the returned reference stays valid without an
    // answer to point into.
    static const nlohmann::ordered_json none;
    return m_answer ? *m_answer : none;
}
