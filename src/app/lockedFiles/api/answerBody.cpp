#include "answerBody.h"

#include "apiErrorMessage.h"
#include "apiLog.h"
#include "app/dataModels/core/jsonDepth.h"
#include "app/lockedFiles/banners/banners.h"
#include "app/lockedFiles/utils/parallelParts.h"
#include "app/lockedFiles/utils/runAside.h"
#include "listDocsText.h"
#include "piecewiseParse.h"
#include "plainJsonReader.h"

#include <QCoro/QCoroFuture>
#include <memory>
#include <nlohmann/json.hpp>
#include <string_view>

namespace {
// What parsing gives: the answer, or why it cannot be read. Touches nothing but its own
// values, so it may run on any thread.
struct ParsedBody
{
    nlohmann::ordered_json answer;
    const char *refusal = nullptr;
    std::shared_ptr<const ListDocsText> docs; // a list answer's elements, unparsed
};

ParsedBody readParsed(nlohmann::ordered_json answer)
{
    if (!answer.is_object())
        return {{}, "not a JSON object"};
    return {std::move(answer), nullptr};
}

ParsedBody parseBody(const QByteArray &body)
{
    const std::string_view text(body.constData(), size_t(body.size()));
    if (!kovanta::records::jsonDepthWithin(text))
        return {{}, "nested too deep"};
    return readParsed(nlohmann::ordered_json::parse(text, nullptr, /*allow_exceptions=*/false));
}

// The same for a long answer: its records are parsed on several threads (see
// piecewiseParse.h), and its nesting is checked while they are. The parse itself does not
// recurse, only what walks its tree later does, so a deep text is refused once parsed.
ParsedBody parseLongBody(const QByteArray &body)
{
    const std::string_view text(body.constData(), size_t(body.size()));
    nlohmann::ordered_json answer;
    bool nestedWithin = true;
    runPartsInParallel(2, [&](std::size_t part) {
        if (part == 0)
            answer = parseAnswerPiecewise(text);
        else
            nestedWithin = kovanta::records::jsonDepthWithin(text);
    });
    if (!nestedWithin)
        return {{}, "nested too deep"};
    return readParsed(std::move(answer));
}

// A list answer: the outline around its docs parsed, the docs' elements only split. The
// nesting of the whole text is checked as it is split (in parallel when it is long).
ParsedBody splitListBody(const QByteArray &body)
{
    const std::string_view text(body.constData(), size_t(body.size()));
    std::optional<AnswerDocsSplit> split;
    bool nestedWithin = true;
    const auto work = [&](std::size_t part) {
        if (part == 0)
            split = splitAnswerDocs(text);
        else
            nestedWithin = kovanta::records::jsonDepthWithin(text);
    };
    if (body.size() < answerParsedAsideFromBytes) {
        work(0);
        work(1);
    } else {
        runPartsInParallel(2, work);
    }
    if (!nestedWithin)
        return {{}, "nested too deep"};
    if (!split)
        return readParsed(parseJsonText(text));
    ParsedBody parsed = readParsed(parseJsonText(answerOutline(text, *split)));
    if (!parsed.refusal) {
        auto docs = std::make_shared<ListDocsText>();
        docs->body = body;
        docs->elements = std::move(split->elements);
        parsed.docs = std::move(docs);
    }
    return parsed;
}

ApiResult resultOf(const QString &path, ParsedBody parsed, qint64 size)
{
    if (parsed.refusal)
        return unreadableAnswer(path, parsed.refusal, size);
    if (parsed.docs)
        return ApiResult::successWithDocs(std::move(parsed.answer), std::move(parsed.docs));
    return ApiResult::success(std::move(parsed.answer));
}
} // namespace

ApiResult readAnswerBody(const QString &path, const QByteArray &body)
{
    return resultOf(path, parseBody(body), body.size());
}

QCoro::Task<ApiResult> readAnswerBodyAside(QString path, QByteArray body, AnswerTextReader readText)
{
    if (body.size() < answerParsedAsideFromBytes) {
        nlohmann::ordered_json answer;
        if (readText && readText(std::string_view(body.constData(), size_t(body.size())), answer))
            co_return ApiResult::success(std::move(answer));
        co_return readAnswerBody(path, body);
    }
    auto parsed = std::make_shared<ParsedBody>();
    // Named, not a temporary of the co_await: g++ 12 destroys such temporaries twice.
    const QFuture<void> done = runAside([parsed, body, readText = std::move(readText)] {
        const std::string_view text(body.constData(), size_t(body.size()));
        if (!readText || !readText(text, parsed->answer))
            *parsed = parseLongBody(body);
    });
    co_await done;
    co_return resultOf(path, std::move(*parsed), body.size());
}

ApiResult readListAnswerBody(const QString &path, const QByteArray &body)
{
    return resultOf(path, splitListBody(body), body.size());
}

QCoro::Task<ApiResult> readListAnswerBodyAside(QString path, QByteArray body)
{
    if (body.size() < answerParsedAsideFromBytes)
        co_return readListAnswerBody(path, body);
    auto parsed = std::make_shared<ParsedBody>();
    // Named, not a temporary of the co_await: g++ 12 destroys such temporaries twice.
    const QFuture<void> done = runAside([parsed, body] { *parsed = splitListBody(body); });
    co_await done;
    co_return resultOf(path, std::move(*parsed), body.size());
}

ApiResult unreadableAnswer(const QString &path, const char *why, qint64 size)
{
    qCWarning(lcApi).noquote() << path << "answer refused:" << why << "," << size << "bytes";
    myMaterialBanner(unreadableAnswerMessage, QStringLiteral("error"));
    return ApiResult::failure(unreadableAnswerMessage);
}
