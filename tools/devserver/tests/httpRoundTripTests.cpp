// The server over real loopback HTTP, as the app meets it.

#include "core/dateTimeText.h"
#include "core/devServer.h"
#include "testShop.h"

#include <httplib.h>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

using namespace kovanta::devserver;
using namespace kovanta::devserver::testing;

namespace {

// Runs a real server on its own thread for each test. The order of the members matters: the server
// is built from the shop's backend, the port comes from the server, and the thread and client need
// both to be ready.
struct Loopback : ::testing::Test
{
    TestShop shop;
    DevServer server{shop.backend};
    // Port 0 lets the system pick a free port, so that parallel runs do not collide. The client
    // needs the number returned here.
    int port = server.bindLoopback(0);
    std::thread thread{[this] { server.run(); }};
    httplib::Client client{"127.0.0.1", port};

    void SetUp() override
    {
        // The thread starts while the fixture is being constructed, so the test body has to wait
        // until the server reports that it is running.
        while (!server.isRunning())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void TearDown() override
    {
        // The stop has to come first: join waits for run() to return, and destroying a thread that
        // was not joined would end the whole test program.
        server.stop();
        thread.join();
    }

    // Returns the token, or an empty string when no answer came or it was not a 200. ASSERT macros
    // cannot be used in a function that returns a value, so the callers check for the empty
    // string.
    std::string signIn()
    {
        const auto account = shop.backend.demoAccount();
        const Json body = {{"deviceInfo", {{"devicePlatform", "Linux"}}},
                           {"loginType", "Admin"},
                           {"countryCode", "91"},
                           {"regContact", account.contact},
                           {"loginUserName", account.contact},
                           {"loginPassword", account.password}};
        const auto reply = client.Post("/kovanta/_api/entry/signIn", body.dump(),
                                       "application/json; charset=utf-8");
        return reply && reply->status == 200 ? Json::parse(reply->body)["data"].get<std::string>()
                                             : "";
    }
};

TEST_F(Loopback, SignInListUpdateAndUploadRoundTrip)
{
    const std::string token = signIn();
    ASSERT_FALSE(token.empty());
    const httplib::Headers auth = {{"authorization", "Bearer " + token}};

    // Two records per page with a next page expected means that the shop must hold at least three
    // product types with status 1.
    const Json query = {{"useModel", "ProductType"},
                        {"useSort", "typeName"},
                        {"useMessage", "Product Type"},
                        {"useWhere", {{"$and", {{{"status", 1}}}}}},
                        {"useLimit", 2},
                        {"usePage", 1}};
    const auto page =
        client.Post("/kovanta/_api/common/getAll", auth, query.dump(), "application/json");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
    EXPECT_EQ(page->get_header_value("Content-Type"), "application/json; charset=utf-8");
    const Json list = Json::parse(page->body)["data"];
    EXPECT_EQ(list["docs"].size(), 2u);
    EXPECT_EQ(list["hasNextPage"], true);
    EXPECT_EQ(list["nextPage"], 2);

    // Starts from the list query, so the update still carries its paging and filter fields. The
    // record to change is the one named in useUpdateWhere.
    Json update = query;
    update["useData"] = {{"hsn", "851770"}};
    update["useUpdateWhere"] = list["docs"][0]["_id"];
    const auto updated =
        client.Put("/kovanta/_api/common/updateOne", auth, update.dump(), "application/json");
    ASSERT_TRUE(updated);
    EXPECT_EQ(updated->status, 200);
    EXPECT_EQ(Json::parse(updated->body)["data"]["hsn"], "851770");

    // The space after \xE0 is needed: a hex escape takes in every hex digit that follows, so an
    // "a" directly after it would become part of the escape.
    const std::string jpeg = "\xFF\xD8\xFF\xE0 a tiny picture";
    const httplib::MultipartFormDataItems form = {
        {"mediaFile", jpeg, "picture.jpg", "application/octet-stream"}};
    const auto upload = client.Post("/kovanta/_api/common/media/profilePicture", auth, form);
    ASSERT_TRUE(upload);
    ASSERT_EQ(upload->status, 200);
    // The server chooses the stored name, so the picture has to be fetched by the name in the
    // answer. It comes back as image/jpeg although it was sent as application/octet-stream.
    const std::string name = Json::parse(upload->body)["data"];

    const auto image = client.Get("/kovanta/_media/kovantaDemo/profilePicture/" + name);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->status, 200);
    EXPECT_EQ(image->body, jpeg);
    EXPECT_EQ(image->get_header_value("Content-Type"), "image/jpeg");
}

TEST_F(Loopback, RefusalsCarryTheMessageForm)
{
    const auto noToken =
        client.Post("/kovanta/_api/custom/dashboardData", "{}", "application/json");
    ASSERT_TRUE(noToken);
    EXPECT_EQ(noToken->status, 401);
    EXPECT_EQ(Json::parse(noToken->body)["message"], "JsonWebTokenError: Invalid Token");

    // The first path hides its slashes as %2F and the second has plain "..", so both the decoded
    // and the literal form must end in a 404 with a JSON message.
    for (const std::string path :
         {"/kovanta/_media/kovantaDemo/profilePicture/..%2F..%2Fetc%2Fpasswd",
          "/kovanta/_media/kovantaDemo/../../etc/passwd", "/"}) {
        const auto reply = client.Get(path);
        ASSERT_TRUE(reply) << path;
        EXPECT_EQ(reply->status, 404) << path;
        EXPECT_TRUE(
            Json::parse(reply->body)["message"].get<std::string>().starts_with("NotFoundError: "));
    }
}

// Every answer tells the server's clock in its "Date" header, the one its records' ids are
// made by: the app dates a record it may have added by it.
TEST_F(Loopback, AnswersTellTheClockThatMakesTheRecordIds)
{
    const std::string token = signIn();
    ASSERT_FALSE(token.empty());
    *shop.now += std::chrono::seconds(37);
    // The shop's clock stands at 12:00:00 until the test moves it by 37 seconds, so the header can
    // be compared with a fixed text.
    const std::string date = "Tue, 15 Dec 2026 12:00:37 GMT";
    const auto version =
        client.Post("/kovanta/_api/common/getSoftwareVersion", "{}", "application/json");
    ASSERT_TRUE(version);
    EXPECT_EQ(version->get_header_value("Date"), date);
    EXPECT_EQ(version->get_header_value_count("Date"), 1u);
    // An unknown path and a missing token are tried as well, because the header must also be on
    // answers that report a failure.
    const auto unknown = client.Get("/nowhere");
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->status, 404);
    EXPECT_EQ(unknown->get_header_value("Date"), date);
    const auto noToken =
        client.Post("/kovanta/_api/custom/dashboardData", "{}", "application/json");
    ASSERT_TRUE(noToken);
    EXPECT_EQ(noToken->status, 401);
    EXPECT_EQ(noToken->get_header_value("Date"), date);

    const Json brand = {{"useModel", "SingleValue"},
                        {"useData", {{"valueType", "brand"}, {"valueName", "Lumen"}}}};
    const auto added =
        client.Post("/kovanta/_api/common/insertOne", {{"authorization", "Bearer " + token}},
                    brand.dump(), "application/json");
    ASSERT_TRUE(added);
    ASSERT_EQ(added->status, 200) << added->body;
    EXPECT_EQ(added->get_header_value("Date"), date);
    const std::string id = Json::parse(added->body)["data"]["_id"];
    // The first eight hex digits of an id are its time in seconds since 1970. For this clock they
    // are 6b212be5, which is 1797336037 and formats back to 12:00:37 on 15 December 2026.
    const auto made =
        std::chrono::sys_seconds{std::chrono::seconds{std::stoll(id.substr(0, 8), nullptr, 16)}};
    EXPECT_EQ(httpDateText(made), date);
}

TEST_F(Loopback, OversizedBodiesAreRefused)
{
    // Five mebibytes, 5242880 bytes, must be over the server's limit. The client still has to
    // receive the 413 and not just a dropped connection.
    const std::string huge(5 * 1024 * 1024, ' ');
    const auto reply = client.Post("/kovanta/_api/entry/signIn", huge, "application/json");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 413);
}

// A loopback connection that sends the start of a request and then nothing more.
int halfSentConnection(int port)
{
    // The leading :: is needed because the new variable hides the function of the same name.
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    if (socket < 0 ||
        connect(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        // A socket that was opened but could not connect is closed here, so -1 never leaves a
        // descriptor behind.
        if (socket >= 0)
            close(socket);
        return -1;
    }
    // The empty line that ends the headers is left out, so the server is still waiting for headers
    // and never gets to the promised 100 bytes.
    const std::string start = "POST /kovanta/_api/common/getAll HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                              "Content-Length: 100\r\n";
    // MSG_NOSIGNAL makes a closed connection an error result; otherwise SIGPIPE could end the test
    // program.
    send(socket, start.data(), start.size(), MSG_NOSIGNAL);
    return socket;
}

TEST_F(Loopback, HalfSentIdleConnectionsDoNotHoldUpARequest)
{
    std::vector<int> idle;
    for (int i = 0; i < 40; ++i)
        idle.push_back(halfSentConnection(port));
    // Far longer than an answer takes, far shorter than the idle connections could hold it.
    httplib::Client fresh("127.0.0.1", port);
    fresh.set_connection_timeout(15, 0);
    fresh.set_read_timeout(15, 0);
    const auto reply =
        fresh.Post("/kovanta/_api/common/getSoftwareVersion", "{}", "application/json");
    // The sockets are closed before the assertions, since a failed ASSERT_TRUE leaves the function
    // at once and would skip this.
    for (const int socket : idle) {
        if (socket >= 0)
            close(socket);
    }
    // With a failed connection among the 40 the server would be under less load than intended, so
    // a single -1 fails the test.
    EXPECT_EQ(std::count(idle.begin(), idle.end(), -1), 0);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
}

TEST_F(Loopback, DeeplyNestedBodiesAreRefusedOverHttp)
{
    const std::string token = signIn();
    // The brackets balance, so the text is valid JSON of about 200 kB and is refused for its
    // depth, not for its syntax. The token is sent so that the answer is not a 401.
    const std::string body = R"({"useModel": "SingleValue", "useWhere": )" +
                             std::string(100000, '[') + std::string(100000, ']') + "}";
    const auto reply =
        client.Post("/kovanta/_api/common/getAll", {{"authorization", "Bearer " + token}}, body,
                    "application/json");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 400);
    EXPECT_EQ(Json::parse(reply->body)["message"], "ValidationError: Request Nested Too Deep");
}

} // namespace
