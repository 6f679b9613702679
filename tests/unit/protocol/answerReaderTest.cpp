#include "protocolFixture.h"

#include "app/lockedFiles/api/answerBody.h"

#include <QThread>
#include <atomic>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>

namespace {
using Json = nlohmann::ordered_json;

// A list answer of this many records; past answerParsedAsideFromBytes from about 9,000 on.
std::string listAnswer(int records)
{
    Json docs = Json::array();
    for (int i = 0; i < records; ++i)
        docs.push_back({{"_id", "id" + std::to_string(i)}, {"name", "Unit " + std::to_string(i)}});
    return Json{{"message", "List"}, {"data", std::move(docs)}}.dump();
}

// What a reader was given and where it ran.
struct Seen
{
    std::mutex lock;
    std::string text;
    int calls = 0;
    bool onWindowThread = false;
};

// Takes the text when `takes`, answering with {"read": <bytes>}.
AnswerTextReader recordingReader(std::shared_ptr<Seen> seen, bool takes)
{
    QThread *window = QThread::currentThread();
    return [seen, takes, window](std::string_view text, Json &answer) {
        std::lock_guard guard(seen->lock);
        seen->text.assign(text);
        ++seen->calls;
        seen->onWindowThread = QThread::currentThread() == window;
        if (!takes)
            return false;
        answer = {{"read", text.size()}};
        return true;
    };
}

struct ReaderCase
{
    const char *name;
    int records;
    bool takes;
    bool readAside;
};

class ReaderTest : public ProtocolTest
{
protected:
    ApiResult sendWith(AnswerTextReader reader)
    {
        auto result = waitForTask(
            BasicApiProvider::jsonApi(QStringLiteral("common/getAll"), QStringLiteral("POST"),
                                      {{"useModel", "Brand"}}, true, std::move(reader)));
        EXPECT_TRUE(result.has_value());
        return result.value_or(ApiResult());
    }
};

class AnswerReader : public ReaderTest, public ::testing::WithParamInterface<ReaderCase>
{};

// The reader gets the whole answer's bytes (a long one on a worker thread, gathered as it
// came); what it takes is never parsed, and what it declines is parsed as usual.
TEST_P(AnswerReader, GetsTheWholeTextAndItsAnswerStands)
{
    const ReaderCase &row = GetParam();
    const std::string text = listAnswer(row.records);
    ASSERT_EQ(text.size() >= size_t(answerParsedAsideFromBytes), row.readAside);
    ScriptedAnswer answer = ScriptedAnswer::json(text);
    // Plain "application/json" is compressed by the test server, slowly at this size.
    answer.contentType = "application/json; charset=utf-8";
    server.answer("common/getAll", answer);
    auto seen = std::make_shared<Seen>();

    const ApiResult result = sendWith(recordingReader(seen, row.takes));

    ASSERT_TRUE(result.ok());
    EXPECT_EQ(seen->calls, 1);
    EXPECT_TRUE(seen->text == text) << "the reader was given " << seen->text.size() << " bytes";
    EXPECT_EQ(seen->onWindowThread, !row.readAside);
    const Json taken = {{"read", text.size()}};
    EXPECT_EQ(result.answer().dump(), row.takes ? taken.dump() : Json::parse(text).dump());
    EXPECT_TRUE(banners.shown().empty());
}

INSTANTIATE_TEST_SUITE_P(Answers, AnswerReader,
                         ::testing::Values(ReaderCase{"ShortTaken", 3, true, false},
                                           ReaderCase{"ShortDeclined", 3, false, false},
                                           ReaderCase{"LongTaken", 12000, true, true},
                                           ReaderCase{"LongDeclined", 12000, false, true}),
                         [](const auto &info) { return std::string(info.param.name); });

struct RefusedCase
{
    const char *name;
    ScriptedAnswer answer;
    bool readerCalled;
    std::string banner;
};

class RefusedAnswer : public ReaderTest, public ::testing::WithParamInterface<RefusedCase>
{};

// An answer the server refused never reaches the reader; one the reader declines is refused
// as any other.
TEST_P(RefusedAnswer, FailsWithItsBanner)
{
    const RefusedCase &row = GetParam();
    server.answer("common/getAll", row.answer);
    auto seen = std::make_shared<Seen>();

    const ApiResult result = sendWith(recordingReader(seen, false));

    EXPECT_FALSE(result.ok());
    EXPECT_EQ(seen->calls, row.readerCalled ? 1 : 0);
    EXPECT_EQ(banners.shown(), (std::vector<Banner>{{"error", row.banner}}));
}

INSTANTIATE_TEST_SUITE_P(
    Answers, RefusedAnswer,
    ::testing::Values(RefusedCase{"ServerError", ScriptedAnswer::error(500, "Stock is empty"),
                                  false, "Stock is empty"},
                      RefusedCase{"NotJson", ScriptedAnswer::text(200, "OK"), true,
                                  "Could not read the server's answer"},
                      RefusedCase{"LongNotJson",
                                  ScriptedAnswer::text(200, std::string(400 << 10, 'x')), true,
                                  "Could not read the server's answer"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
