#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <type_traits>
#include <utility>

// JSON text of answer["data"]["docs"] (docs = true) or answer["data"]; "null" when the
// answer has no such part, so the record reader refuses it instead of anything crashing.
std::string answerDataText(const nlohmann::ordered_json &answer, bool docs);

// Hands a list answer's "data" -> "docs" to a record-list reader (any callable taking the
// JSON text) and returns what the reader makes of it.
template <typename Reader>
auto apiJsonHelper(Reader &&reader, const nlohmann::ordered_json &answer)
    -> std::invoke_result_t<Reader, std::string>
{
    return std::forward<Reader>(reader)(answerDataText(answer, /*docs=*/true));
}

// Hands a one-record answer's "data" to a one-record reader.
template <typename Reader>
auto apiSingleJsonHelper(Reader &&reader, const nlohmann::ordered_json &answer)
    -> std::invoke_result_t<Reader, std::string>
{
    return std::forward<Reader>(reader)(answerDataText(answer, /*docs=*/false));
}
