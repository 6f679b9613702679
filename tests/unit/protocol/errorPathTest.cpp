#include "protocolFixture.h"

#include "app/lockedFiles/api/answerBody.h"

#include <QTcpServer>

namespace {
enum class Reach { Answer, RefusedPort };

struct FailureCase
{
    const char *name;
    ScriptedAnswer answer;
    bool useToken;
    std::string banner;
    bool signsOut;
    Reach reach = Reach::Answer;
};

ScriptedAnswer message(int status, const std::string &text)
{
    return ScriptedAnswer::error(status, text);
}

// A long list answer, valid JSON, whose one record nests deeper than any reader walks.
ScriptedAnswer longListWithADeepRecord()
{
    std::string docs = std::string(300, '[') + std::string(300, ']');
    while (docs.size() < (400 << 10))
        docs += R"(,{"_id":"a","staffName":"Ravi"})";
    return ScriptedAnswer::json(R"({"message":"List","data":{"docs":[)" + docs +
                                R"(],"hasNextPage":false}})");
}

const FailureCase failureCases[] = {
    {"WholeMessage", message(400, "Stock is empty"), true, "Stock is empty", false},
    {"WholeInvalidToken", message(401, "Invalid Token"), true, "Invalid Token", true},
    {"WholeInvalidLogin", message(401, "Invalid Login!"), true, "Invalid Login!", true},
    {"UnauthorizedKind", message(401, "UnauthorizedError: jwt expired: at 10"), true,
     "Invalid Login!", true},
    {"SecondPart", message(422, "ValidationError: Name is required"), true, "Name is required",
     false},
    {"MiddleOfTwoSeparators", message(500, "MongoError: E11000 duplicate: key"), true,
     "E11000 duplicate", false},
    {"SecondPartInvalidToken", message(403, "JsonWebTokenError: Invalid Token"), true,
     "Invalid Token", true},
    {"SecondPartInvalidLogin", message(403, "Error: Invalid Login!: again"), true, "Invalid Login!",
     true},
    {"ErrorBodyNotJson", ScriptedAnswer::text(502, "<html>Bad gateway</html>", "text/html"), true,
     "Something went wrong!", false},
    {"ErrorWithoutMessage", ScriptedAnswer::json(R"({"error":"boom"})", 500), true,
     "Something went wrong!", false},
    {"EmptyErrorMessage", message(500, ""), true, "Something went wrong!", false},
    {"CloseWithoutAnswer", ScriptedAnswer::closeConnection(), true, "Server Not Available!", false},
    {"StallBeyondTimeout", ScriptedAnswer::json("{}").after(2s), true, "Server Not Available!",
     false},
    {"RefusedConnection", ScriptedAnswer{}, true, "Server Not Available!", false,
     Reach::RefusedPort},
    {"SuccessNotJson", ScriptedAnswer::text(200, "OK"), true, "Could not read the server's answer",
     false},
    {"SuccessNotAnObject", ScriptedAnswer::json("[1,2]"), true,
     "Could not read the server's answer", false},
    // Past the size from which bodies are parsed on a worker thread: refused alike.
    {"LargeSuccessNotJson", ScriptedAnswer::text(200, std::string(400 << 10, 'x')), true,
     "Could not read the server's answer", false},
    {"LargeSuccessNestedTooDeep", ScriptedAnswer::json(std::string(400 << 10, '[')), true,
     "Could not read the server's answer", false},
    {"LargeListWithADeepRecord", longListWithADeepRecord(), true,
     "Could not read the server's answer", false},
    // Without a token there is no session to end: the banner only.
    {"NoTokenInvalidToken", message(401, "Invalid Token"), false, "Invalid Token", false},
    {"NoTokenUnauthorized", message(401, "UnauthorizedError: Wrong password"), false,
     "Invalid Login!", false},
};

// A port where nothing listens: bound, then closed again.
int closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

class FailedExchange : public ProtocolTest, public ::testing::WithParamInterface<FailureCase>
{};

TEST_P(FailedExchange, ShowsOneErrorBannerAndFails)
{
    const FailureCase &row = GetParam();
    server.answer("common/getAll", row.answer);
    if (row.reach == Reach::RefusedPort)
        qputenv("KOVANTA_SERVER_URL",
                QByteArray("http://127.0.0.1:") + QByteArray::number(closedPort()));

    const ApiResult result =
        send(QStringLiteral("common/getAll"), {{"useModel", "Brand"}}, row.useToken);

    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.errorText().toStdString(), row.banner);
    EXPECT_EQ(result.startedSignOut(), row.signsOut);
    EXPECT_EQ(banners.shown(), (std::vector<Banner>{{"error", row.banner}}));
    if (row.signsOut) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return hooks->splashCount() == 1; }, 2000));
        EXPECT_FALSE(getMyStorage(QStringLiteral("token")).isValid());
    } else {
        QTest::qWait(50); // room for a sign-out that must not come
        EXPECT_TRUE(hooks->calls().empty());
        EXPECT_EQ(getMyStorage(QStringLiteral("token")).toString(), storedToken);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, FailedExchange, ::testing::ValuesIn(failureCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ProtocolTest, SuccessAnswerComesBackWhole)
{
    const std::string answer =
        R"({"message":"Saved","data":{"zeta":1,"alpha":[1.5,"₹"]},"hasNextPage":false})";
    server.answer("common/insertOne", ScriptedAnswer::json(answer, 201));

    const ApiResult result =
        send(QStringLiteral("common/insertOne"), {{"useModel", "Brand"}}, true);

    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.answer().dump(), answer);
    EXPECT_TRUE(banners.shown().empty());
    EXPECT_TRUE(hooks->calls().empty());
}

TEST_F(ProtocolTest, LargeAnswerParsedAsideComesBackWhole)
{
    nlohmann::ordered_json docs = nlohmann::ordered_json::array();
    for (int i = 0; i < 12000; ++i)
        docs.push_back({{"zeta", i}, {"alpha", "₹ " + std::to_string(i)}, {"amount", 1.5 * i}});
    const nlohmann::ordered_json answer = {{"message", "List"},
                                           {"data", {{"docs", docs}, {"hasNextPage", false}}}};
    ASSERT_GT(answer.dump().size(), size_t(answerParsedAsideFromBytes));
    ScriptedAnswer whole = ScriptedAnswer::json(answer.dump());
    // Plain "application/json" is compressed by the test server, slowly at this size.
    whole.contentType = "application/json; charset=utf-8";
    server.answer("common/getAll", whole);

    const ApiResult result = send(QStringLiteral("common/getAll"), {{"useModel", "Brand"}}, true);

    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.answer().dump(), answer.dump());
    EXPECT_TRUE(banners.shown().empty());
}

TEST_F(ProtocolTest, BodyThatCannotBeEncodedIsNotSent)
{
    const ApiResult result =
        send(QStringLiteral("common/getAll"), {{"name", std::string("\xff\xfe")}}, true);

    EXPECT_FALSE(result.ok());
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_TRUE(banners.shown().empty());
}

TEST_F(ProtocolTest, RedirectToAnotherOriginIsNotFollowed)
{
    TestServer elsewhere;
    qputenv("KOVANTA_SERVER_URL", server.origin().toUtf8());
    elsewhere.answer("common/getAll", ScriptedAnswer::json("{}"));
    ScriptedAnswer redirect = ScriptedAnswer::text(307, "");
    redirect.headers = {
        {"Location", elsewhere.origin().toStdString() + "/kovanta/_api/common/getAll"}};
    server.answer("common/getAll", redirect);

    const ApiResult result = send(QStringLiteral("common/getAll"), {{"useModel", "Brand"}}, true);

    EXPECT_FALSE(result.ok());
    EXPECT_EQ(elsewhere.requestCount(), 0u);
    EXPECT_EQ(banners.shown(), (std::vector<Banner>{{"error", "Server Not Available!"}}));
}

} // namespace

namespace {
// Qt sends a request again by itself when its connection closes before any answer, as long
// as it can rewind the body. One press must make at most one request: the server reads the
// body and closes, and the user sees "Server Not Available!" once.
struct OnceCase
{
    const char *name;
    bool upload;
};

class SentOnce : public ProtocolTest, public ::testing::WithParamInterface<OnceCase>
{};

TEST_P(SentOnce, ARequestWhoseAnswerNeverCameIsNotSentAgain)
{
    const std::string command = GetParam().upload ? "common/media/documents" : "common/insertOne";
    server.answer(command, ScriptedAnswer::closeConnection());

    std::optional<ApiResult> result;
    if (GetParam().upload)
        result = waitForTask(BasicApiProvider::formApi(QString::fromStdString(command),
                                                       QByteArray(70'000, 'p'), {}));
    else
        result = waitForTask(BasicApiProvider::jsonApi(
            QString::fromStdString(command), QStringLiteral("POST"),
            {{"useModel", "Brand"}, {"useData", {{"valueName", "Orbit"}}}}, true));
    QTest::qWait(200); // room for a second send

    ASSERT_TRUE(result);
    EXPECT_FALSE(result->ok());
    ASSERT_EQ(server.requestsTo(command).size(), 1u);
    EXPECT_FALSE(server.requestsTo(command).front().body.empty()); // the body was read
    EXPECT_EQ(banners.shown(), (std::vector<Banner>{{"error", "Server Not Available!"}}));
}

INSTANTIATE_TEST_SUITE_P(Kinds, SentOnce,
                         ::testing::Values(OnceCase{"Insert", false}, OnceCase{"Upload", true}),
                         [](const auto &info) { return std::string(info.param.name); });

// The idle limit alone never ends an answer that trickles in; the overall deadline does.
TEST_F(ProtocolTest, DeadlineEndsARequestWhoseAnswerKeepsComing)
{
    BasicApiProvider::setTransferTimeout(10s);
    BasicApiProvider::setRequestDeadline(300ms);
    server.answer("common/getAll", ScriptedAnswer::json("{}").after(3s));

    const ApiResult result = send(QStringLiteral("common/getAll"), {{"useModel", "Brand"}}, true);
    BasicApiProvider::setRequestDeadline(60s);

    EXPECT_FALSE(result.ok());
    EXPECT_EQ(banners.shown(), (std::vector<Banner>{{"error", "Server Not Available!"}}));
    EXPECT_EQ(server.requestCount(), 1u);
}
} // namespace

namespace {
// A redirect the server asks for is followed (same origin), with the same method and body.
TEST_F(ProtocolTest, SameOriginRedirectIsFollowedWithTheBody)
{
    ScriptedAnswer redirect = ScriptedAnswer::text(307, "");
    redirect.headers = {{"Location", server.origin().toStdString() + "/kovanta/_api/moved"}};
    server.answer("common/insertOne", redirect);
    server.answer("moved", ScriptedAnswer::json(R"({"message":"Saved"})"));

    const ApiResult result =
        send(QStringLiteral("common/insertOne"), {{"useModel", "Brand"}}, true);

    ASSERT_TRUE(result.ok()) << result.errorText().toStdString();
    ASSERT_EQ(server.requestCount(), 2u);
    EXPECT_EQ(server.requests()[1].command, "moved");
    EXPECT_EQ(server.requests()[1].method, "POST");
    EXPECT_EQ(server.requests()[1].body, R"({"useModel":"Brand"})");
}
} // namespace
