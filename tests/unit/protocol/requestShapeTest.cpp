/*
 * Sends requests to a scripted local server and compares what arrives there byte for byte. A test
 * scripts the answer for a command, sends, then inspects the recorded request, so the script has
 * to be in place before the send. JSON commands run from a table of verb, token and content type,
 * while the upload tests check the multipart body and the progress values reported along the way.
 */
#include "protocolFixture.h"

#include <QPointer>
#include <cmath>

namespace {
struct CommandKind
{
    const char *name;
    const char *command;
    const char *method;
    // Picks both how the request is sent and what is expected: true wants the bearer header, false
    // wants no authorization header at all.
    bool useToken;
    const char *contentType;
};

const CommandKind commandKinds[] = {
    {"TokenPost", "common/getAll", "POST", true, "application/json"},
    {"TokenPut", "common/updateOne", "PUT", true, "application/json"},
    {"NoTokenPost", "entry/signIn", "POST", false, "application/json; charset=utf-8"},
};

// ProtocolTest already brings in the gtest base class, so the parameter comes from
// WithParamInterface; TestWithParam would bring that base in a second time.
class CommandRequest : public ProtocolTest, public ::testing::WithParamInterface<CommandKind>
{};

TEST_P(CommandRequest, SendsTheExactHeadersAndUtf8Body)
{
    const CommandKind &row = GetParam();
    server.answer(row.command, ScriptedAnswer::json(R"({"message":"ok"})"));
    // Keeps keys in insertion order, which the literal below relies on; plain nlohmann::json would
    // sort them and put amount first.
    nlohmann::ordered_json body;
    body["useModel"] = "SingleValue";
    // The rupee sign takes three bytes in UTF-8, so a length counted in characters would come out
    // two short.
    body["useWhere"] = {{"valueName", "₹ Plan"}, {"status", 1}};
    body["amount"] = 1100.0;
    body["isDelete"] = true;

    ASSERT_TRUE(send(row.command, body, row.useToken, row.method).ok());

    ASSERT_EQ(server.requestCount(), 1u);
    const RecordedRequest sent = server.lastRequest();
    const std::string expectedBody =
        R"({"useModel":"SingleValue","useWhere":{"valueName":"₹ Plan","status":1},)"
        R"("amount":1100.0,"isDelete":true})";
    EXPECT_EQ(sent.method, row.method);
    EXPECT_EQ(sent.path, std::string("/kovanta/_api/") + row.command);
    EXPECT_EQ(sent.body, expectedBody);
    EXPECT_EQ(sent.header("content-length"), std::to_string(expectedBody.size())); // bytes
    EXPECT_EQ(sent.headerCount("content-type"), 1u);
    EXPECT_EQ(sent.header("content-type"), row.contentType);
    if (row.useToken)
        EXPECT_EQ(sent.header("authorization"), "Bearer " + storedToken.toStdString());
    else
        EXPECT_FALSE(sent.hasHeader("authorization"));
}

INSTANTIATE_TEST_SUITE_P(Table, CommandRequest, ::testing::ValuesIn(commandKinds),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ProtocolTest, UploadIsOneMediaFilePartNamedPictureJpg)
{
    server.answer("common/media/documents", ScriptedAnswer::json(R"({"data":"f.pdf"})"));
    // The payload holds a NUL, bytes above 0x7f and a line starting with two dashes, so treating
    // it as text would change it. QByteArrayLiteral takes its length from the literal and keeps
    // the NUL.
    const QByteArray pdf = QByteArrayLiteral("%PDF-1.4\n%\xe2\xe3\xcf\xd3\n\x00\x01\r\n--x\n%%EOF");
    auto result =
        waitForTask(BasicApiProvider::formApi(QStringLiteral("common/media/documents"), pdf, {}));

    ASSERT_TRUE(result && result->ok());
    const RecordedRequest sent = server.lastRequest();
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.path, "/kovanta/_api/common/media/documents");
    EXPECT_EQ(sent.header("authorization"), "Bearer " + storedToken.toStdString());
    const std::string contentType = sent.header("content-type");
    const std::string prefix = "multipart/form-data; boundary=\"";
    ASSERT_EQ(contentType.rfind(prefix, 0), 0u) << contentType;
    // Reads the boundary back from the header that was sent, since the expected body must use the
    // same one; the final 1 drops the closing quote.
    const std::string boundary =
        contentType.substr(prefix.size(), contentType.size() - prefix.size() - 1);
    const std::string expectedBody =
        "--" + boundary + "\r\n" +
        "Content-Disposition: form-data; name=\"mediaFile\"; filename=\"picture.jpg\"\r\n"
        "Content-Type: application/octet-stream\r\n"
        "\r\n" +
        pdf.toStdString() + "\r\n--" + boundary + "--\r\n";
    EXPECT_EQ(sent.body, expectedBody);
    EXPECT_EQ(sent.header("content-length"), std::to_string(sent.body.size()));
}

TEST_F(ProtocolTest, UploadProgressArrivesInWholePercents)
{
    BasicApiProvider::setTransferTimeout(10s); // the server takes a moment over 4 MiB
    server.answer("common/media/profilePicture", ScriptedAnswer::json("{}"));
    std::vector<double> seen;

    auto result = waitForTask(
        BasicApiProvider::formApi(QStringLiteral("common/media/profilePicture"),
                                  QByteArray(4 << 20, 'x'), [&](double p) { seen.push_back(p); }));

    ASSERT_TRUE(result && result->ok()) << (result ? result->errorText().toStdString() : "");
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), 100.0);
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i], std::round(seen[i])) << i;
        EXPECT_GE(seen[i], 0.0);
        if (i > 0)
            EXPECT_GT(seen[i], seen[i - 1]); // only changes are signalled
    }
}

TEST_F(ProtocolTest, UploadOutlivingWhatShowsItsProgressStillFinishes)
{
    BasicApiProvider::setTransferTimeout(10s);
    server.answer("common/media/profilePicture", ScriptedAnswer::json("{}"));
    auto *shown = new QObject;
    QPointer<QObject> guard(shown);
    int heard = 0;
    UploadProgress progress = [guard, &heard](double) {
        if (!guard)
            return;
        ++heard;
        // Deletion happens once control is back in the event loop; from then on the guard is null
        // and later progress calls return early, which keeps heard at 1.
        guard->deleteLater();
    };

    auto result = waitForTask(BasicApiProvider::formApi(
        QStringLiteral("common/media/profilePicture"), QByteArray(4 << 20, 'x'), progress));

    EXPECT_TRUE(result && result->ok());
    EXPECT_EQ(heard, 1);
}
} // namespace
