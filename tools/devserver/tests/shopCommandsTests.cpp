#include "testShop.h"

#include <gtest/gtest.h>

using namespace kovanta::devserver;
using namespace kovanta::devserver::testing;

namespace {

struct Commands : ::testing::Test
{
    TestShop shop;
    std::string token = shop.signInDemo();

    Json catalogueQuery(const char *valueType, const char *sort) const
    {
        return Json{{"useModel", "SingleValue"},
                    {"useWhere", {{"$and", {{{"valueType", valueType}}, {{"status", 1}}}}}},
                    {"useSort", sort}};
    }
};

TEST_F(Commands, SoftwareVersionNeedsNoTokenAndMatchesTheApp)
{
    const auto answer = shop.post("common/getSoftwareVersion", Json::object());
    ASSERT_EQ(answer.status, 200);
    EXPECT_EQ(answer.body["data"]["softVersion"], KOVANTA_APP_VERSION);
    EXPECT_EQ(answer.body["data"]["forceUpdate"], false);
}

struct RefusalCase
{
    const char *name;
    const char *method;
    const char *command;
    const char *authorization; // "TOKEN" is replaced by the demo token
    std::string body;
    int status;
    const char *message;
};

// A body whose `inner` sits `depth` times inside `open` ... `close`.
std::string nestedBody(const std::string &head, const std::string &open, const std::string &inner,
                       const std::string &close, int depth, const std::string &tail)
{
    std::string body = head;
    for (int i = 0; i < depth; ++i)
        body += open;
    body += inner;
    for (int i = 0; i < depth; ++i)
        body += close;
    return body + tail;
}

class Refusals : public Commands, public ::testing::WithParamInterface<RefusalCase>
{};

TEST_P(Refusals, AnswerTheServersMessageFormWithAnErrorStatus)
{
    std::string authorization = GetParam().authorization;
    if (const auto at = authorization.find("TOKEN"); at != std::string::npos)
        authorization.replace(at, 5, token);
    const auto answer = shop.backend.handle(
        {GetParam().method, GetParam().command, authorization, GetParam().body, std::nullopt});
    EXPECT_EQ(answer.status, GetParam().status);
    const Json expected = {{"message", GetParam().message}};
    EXPECT_EQ(answer.body.dump(), expected.dump());
}

INSTANTIATE_TEST_SUITE_P(
    Errors, Refusals,
    ::testing::Values(
        RefusalCase{"NoToken", "POST", "common/getAll", "", R"({"useModel": "SingleValue"})", 401,
                    "JsonWebTokenError: Invalid Token"},
        RefusalCase{"NotBearer", "POST", "common/getAll", "TOKEN", "{}", 401,
                    "JsonWebTokenError: Invalid Token"},
        RefusalCase{"ForgedToken", "POST", "custom/dashboardData",
                    "Bearer eyJhbGciOiJIUzI1NiIsInR5cCI6IkpXVCJ9.e30.c2lnbmF0dXJl", "{}", 401,
                    "JsonWebTokenError: Invalid Token"},
        RefusalCase{"UploadWithoutToken", "POST", "common/media/documents", "", "", 401,
                    "JsonWebTokenError: Invalid Token"},
        RefusalCase{
            "WrongPassword", "POST", "entry/signIn", "",
            R"({"deviceInfo": {}, "loginType": "Admin", "countryCode": "91", "regContact": "9876543210", "loginUserName": "9876543210", "loginPassword": "1234567890"})",
            400, "ValidationError: Invalid Password"},
        RefusalCase{
            "UnknownUser", "POST", "entry/signIn", "",
            R"({"deviceInfo": {}, "loginType": "Admin", "countryCode": "91", "regContact": "9876543210", "loginUserName": "9000000000", "loginPassword": "9876543210"})",
            400, "ValidationError: Invalid User"},
        RefusalCase{
            "UnknownShop", "POST", "entry/signIn", "",
            R"({"deviceInfo": {}, "loginType": "Admin", "countryCode": "44", "regContact": "9876543210", "loginUserName": "9876543210", "loginPassword": "9876543210"})",
            400, "ValidationError: Invalid Master Contact"},
        RefusalCase{
            "MissingPassword", "POST", "entry/signIn", "",
            R"({"deviceInfo": {}, "loginType": "Admin", "countryCode": "91", "regContact": "9876543210", "loginUserName": "9876543210"})",
            400, "ValidationError: loginPassword is Required"},
        RefusalCase{"BrokenJson", "POST", "common/getAll", "Bearer TOKEN", "{", 400,
                    "SyntaxError: Invalid JSON"},
        RefusalCase{"NoModel", "POST", "common/getAll", "Bearer TOKEN", "{}", 400,
                    "ValidationError: useModel is Required"},
        RefusalCase{"BadFilter", "POST", "common/getAll", "Bearer TOKEN",
                    R"({"useModel": "SingleValue", "useWhere": {"status": {"$where": 1}}})", 400,
                    "ValidationError: Unknown Operator $where"},
        RefusalCase{"AndNestedVeryDeep", "POST", "common/getAll", "Bearer TOKEN",
                    nestedBody(R"({"useModel": "SingleValue", "useWhere": )", R"({"$and": [)",
                               R"({"status": 1})", "]}", 100000, "}"),
                    400, "ValidationError: Request Nested Too Deep"},
        RefusalCase{"InsertNestedVeryDeep", "POST", "common/insertOne", "Bearer TOKEN",
                    nestedBody(R"({"useModel": "SingleValue", "useData": {"extra": )", "[", "", "]",
                               100000, "}}"),
                    400, "ValidationError: Request Nested Too Deep"},
        RefusalCase{"UpdateNestedOneTooDeep", "PUT", "common/updateOne", "Bearer TOKEN",
                    nestedBody(R"({"useModel": "SingleValue", "useData": {"extra": )", "[", "", "]",
                               63, "}}"),
                    400, "ValidationError: Request Nested Too Deep"},
        RefusalCase{"NestedTooDeepBeforeTheToken", "POST", "common/getAll", "",
                    nestedBody("", "[", "", "]", 100000, ""), 401,
                    "JsonWebTokenError: Invalid Token"},
        RefusalCase{
            "BackReferencePattern", "POST", "common/getAll", "Bearer TOKEN",
            R"j({"useModel": "SingleValue", "useWhere": {"valueName": {"$regex": "(a)\\1"}}})j",
            400, "ValidationError: Invalid Regular Expression"},
        RefusalCase{
            "UnbalancedPattern", "POST", "common/typeData", "Bearer TOKEN",
            R"({"textId": "valueName", "useModel": "SingleValue", "useWhere": {"valueName": {"$regex": "[a", "$options": "i"}}})",
            400, "ValidationError: Invalid Regular Expression"},
        RefusalCase{
            "InvalidNumberOnUpdate", "PUT", "common/updateOne", "Bearer TOKEN",
            R"({"useModel": "ProductType", "useUpdateWhere": "6ad499cc00000000a11ce007", "useData": {"gstPercent": "eighteen"}})",
            400, "ValidationError: Invalid Number"},
        RefusalCase{"UpdateByPost", "POST", "common/updateOne", "Bearer TOKEN", "{}", 405,
                    "MethodNotAllowedError: Use PUT"},
        RefusalCase{
            "UpdateWithoutId", "PUT", "common/updateOne", "Bearer TOKEN",
            R"({"useModel": "SingleValue", "useWhere": {"status": 1}, "useData": {"status": 0}})",
            400, "ValidationError: useUpdateWhere is Required"},
        RefusalCase{"UnknownCommand", "POST", "custom/noSuchThing", "Bearer TOKEN", "{}", 404,
                    "NotFoundError: Unknown Command"},
        RefusalCase{"UploadWithoutFile", "POST", "common/media/documents", "Bearer TOKEN", "", 400,
                    "ValidationError: mediaFile is Required"},
        RefusalCase{
            "ShortNewPassword", "POST", "entry/changePassword", "Bearer TOKEN",
            R"({"useModel": "AdminStaff", "useForPassword": "staffPassword", "useNewPassword": "12345", "skipMiddleWare": true, "useMessage": "Staff "})",
            400, "ValidationError: Minimum 6 Characters Required"}),
    [](const ::testing::TestParamInfo<RefusalCase> &info) { return std::string(info.param.name); });

TEST_F(Commands, BodiesNestedUpToTheLimitAreServed)
{
    // The body's object and "useData" are two levels; the list adds 62.
    const auto answer = shop.backend.handle(
        {"POST", "common/insertOne", "Bearer " + token,
         nestedBody(R"({"useModel": "SingleValue", "useData": {"extra": )", "[", "", "]", 62, "}}"),
         std::nullopt});
    ASSERT_EQ(answer.status, 200);
    const Json *inner = &answer.body["data"]["extra"];
    for (int depth = 1; depth < 62; ++depth)
        inner = &(*inner)[0];
    EXPECT_EQ(inner->dump(), "[]");
}

TEST_F(Commands, NestedRepeatPatternsAnswerAndOtherRequestsFollow)
{
    // A backtracking engine needs about 2^32 steps for this value.
    const auto saved = shop.post(
        "common/insertOne",
        {{"useModel", "SingleValue"},
         {"useData", {{"valueType", "color"}, {"valueName", std::string(32, 'a') + "!"}}}},
        token);
    ASSERT_EQ(saved.status, 200);
    const Json pattern = {{"useModel", "SingleValue"},
                          {"useWhere", {{"valueName", {{"$regex", "^(a+)+$"}}}}}};
    const auto stalled = shop.post("common/getAll", pattern, token);
    ASSERT_EQ(stalled.status, 200);
    EXPECT_EQ(stalled.body["data"]["totalDocs"], 0);
    const auto next = shop.post("common/getAll", catalogueQuery("color", "valueName"), token);
    EXPECT_EQ(next.status, 200);
}

TEST_F(Commands, SignInTokenNamesTheStaffRecordAndTheMediaFolder)
{
    const Json claims = claimsOf(token);
    const auto staff =
        shop.post("common/getOne",
                  {{"useModel", "AdminStaff"}, {"useWhere", {{"_id", claims["_id"]}}}}, token);
    ASSERT_EQ(staff.status, 200);
    EXPECT_EQ(staff.body["data"]["staffContact"], shop.backend.demoAccount().contact);
    EXPECT_EQ(staff.body["data"]["staffPassword"], "");
    EXPECT_EQ(staff.body["data"]["accessLevel"]["status"], 2);
    EXPECT_EQ(claims["newDbName"], "kovantaDemo");
}

TEST_F(Commands, GetOneWithoutMatchAnswersNullData)
{
    const auto answer =
        shop.post("common/getOne",
                  {{"useModel", "PurchaseStock"},
                   {"useMessage", "Stock Data"},
                   {"useWhere", {{"sku", {{"$regex", "nothing"}, {"$options", "i"}}}}}},
                  token);
    ASSERT_EQ(answer.status, 200);
    EXPECT_TRUE(answer.body["data"].is_null());
}

TEST_F(Commands, MultipleAllAnswersOneListPerQueryInOrder)
{
    Json body;
    body["useData"] = {
        Json{{"useModel", "ProductType"}, {"useWhere", {{"status", 1}}}, {"useSort", "typeName"}},
        catalogueQuery("color", "valueName"), catalogueQuery("brand", "valueName"),
        catalogueQuery("finance", "valueName"),
        Json{{"useModel", "PaymentMethod"},
             {"useWhere", {{"status", 1}}},
             {"useSort", "methodName"}}};
    const auto answer = shop.post("common/getMultipleAll", body, token);
    ASSERT_EQ(answer.status, 200);
    const Json &lists = answer.body["data"];
    ASSERT_EQ(lists.size(), 5u);
    EXPECT_EQ(lists[0]["data"]["docs"][0]["typeName"], "Accessory");
    EXPECT_EQ(lists[1]["data"]["docs"][0]["valueType"], "color");
    EXPECT_EQ(lists[2]["data"]["docs"][0]["valueType"], "brand");
    EXPECT_EQ(lists[3]["data"]["docs"][0]["valueType"], "finance");
    EXPECT_EQ(lists[4]["data"]["docs"][0]["methodName"], "Card");
    EXPECT_EQ(lists[4]["data"]["hasNextPage"], false);
}

TEST_F(Commands, InsertThenSoftDeleteByUpdateWhereOnly)
{
    const Json query = {{"useModel", "SingleValue"},
                        {"useSort", "valueName"},
                        {"useMessage", "Colour"},
                        {"useWhere", {{"$and", {{{"valueType", "color"}}, {{"status", 1}}}}}},
                        {"useLimit", 25},
                        {"usePage", 1}};
    Json insert = query;
    insert["useData"] = {
        {"valueType", "color"}, {"valueName", "Aqua"}, {"remarks", ""}, {"profileImage", ""}};
    const auto inserted = shop.post("common/insertOne", insert, token);
    ASSERT_EQ(inserted.status, 200);
    EXPECT_EQ(inserted.body["message"], "Colour Saved Successfully");
    const std::string id = inserted.body["data"]["_id"];

    const auto listed = shop.post("common/getAll", query, token);
    EXPECT_EQ(listed.body["data"]["docs"][0]["valueName"], "Aqua");

    // The soft-delete body carries the last list query's filter; only "useUpdateWhere" picks.
    Json remove = query;
    remove["useData"] = {{"status", 0}};
    remove["useUpdateWhere"] = id;
    remove["skipMiddleWare"] = true;
    remove["isDelete"] = true;
    const auto removed = shop.put("common/updateOne", remove, token);
    ASSERT_EQ(removed.status, 200);
    EXPECT_EQ(removed.body["message"], "Colour Deleted Successfully");
    const auto after = shop.post("common/getAll", query, token);
    EXPECT_EQ(after.body["data"]["totalDocs"], listed.body["data"]["totalDocs"].get<int>() - 1);
    for (const auto &colour : after.body["data"]["docs"])
        EXPECT_EQ(colour["status"], 1);
}

TEST_F(Commands, TypeDataAnswersDistinctTextsOfLiveRecords)
{
    const auto answer =
        shop.post("common/typeData",
                  {{"textId", "memberCity"},
                   {"useModel", "MemberInfo"},
                   {"useWhere", {{"memberCity", {{"$regex", "k"}, {"$options", "i"}}}}},
                   {"useMessage", "Type Data"}},
                  token);
    ASSERT_EQ(answer.status, 200);
    EXPECT_EQ(answer.body["data"], Json::parse(R"(["Kochi", "Ernakulam"])"));
}

TEST_F(Commands, LogOutEndsTheSessionAndChangedPasswordSignsIn)
{
    const auto changed = shop.post("entry/changePassword",
                                   {{"useModel", "AdminStaff"},
                                    {"useForPassword", "staffPassword"},
                                    {"useNewPassword", "new-secret"},
                                    {"skipMiddleWare", true},
                                    {"useMessage", "Staff "}},
                                   token);
    ASSERT_EQ(changed.status, 200);
    EXPECT_EQ(shop.signInDemo(), "");
    EXPECT_NE(shop.signIn(shop.backend.demoAccount().contact, "new-secret"), "");

    ASSERT_EQ(shop.post("entry/logOut", {{"skipMiddleWare", true}}, token).status, 200);
    EXPECT_EQ(shop.post("custom/dashboardData", Json::object(), token).status, 401);
}

TEST_F(Commands, RemovingAllLoginsOfAStaffEndsTheirSessions)
{
    const std::string other = shop.signIn("9876500011", "sales123");
    ASSERT_NE(other, "");
    const Json otherId = claimsOf(other)["_id"];
    const auto update =
        shop.put("common/updateOne",
                 {{"useModel", "AdminStaff"},
                  {"useUpdateWhere", otherId},
                  {"useData", {{"staffName", "Ravi K"}, {"loginToken", Json::array()}}}},
                 token);
    ASSERT_EQ(update.status, 200);
    EXPECT_FALSE(update.body["data"].contains("loginToken"));
    EXPECT_EQ(shop.post("custom/dashboardData", Json::object(), other).status, 401);
    EXPECT_EQ(shop.post("custom/dashboardData", Json::object(), token).status, 200);
}

TEST_F(Commands, DashboardFiguresComeFromTheStore)
{
    const auto answer = shop.post("custom/dashboardData", Json::object(), token);
    ASSERT_EQ(answer.status, 200);
    const Json &data = answer.body["data"];
    EXPECT_EQ(data["allPatients"], 1);                // one temporary unit in stock
    EXPECT_EQ(data["allPayments"].dump(), "16498.0"); // two units sold today
    EXPECT_EQ(data["allWaiting"], 3);                 // three seeded bills unpaid
    ASSERT_EQ(data["visitGraph"].size(), 8u);
    EXPECT_EQ(data["visitGraph"][0]["date"], "2026-12-08T00:00:00.000Z");
    EXPECT_EQ(data["visitGraph"][7]["date"], "2026-12-15T00:00:00.000Z");
    std::vector<int> counts;
    for (const auto &point : data["visitGraph"])
        counts.push_back(point["count"]);
    EXPECT_EQ(counts, (std::vector<int>{0, 0, 1, 0, 0, 1, 0, 2}));
}

TEST_F(Commands, PdfComesAsAByteList)
{
    const auto answer = shop.post("share/getPdf",
                                  {{"selectedId", "abc"},
                                   {"selectedType", "sale_invoice"},
                                   {"useEmail", ""},
                                   {"originalInvoice", true},
                                   {"showPrintHeader", true}},
                                  token);
    ASSERT_EQ(answer.status, 200);
    const Json &buffer = answer.body["data"]["pdfServerBuffer"];
    EXPECT_EQ(buffer.begin().key(), "type");
    std::string bytes;
    for (const auto &byte : buffer["data"])
        bytes.push_back(static_cast<char>(byte.get<int>()));
    EXPECT_TRUE(bytes.starts_with("%PDF-1.4\n"));
    EXPECT_TRUE(bytes.ends_with("%%EOF\n"));
    EXPECT_NE(bytes.find("Kovanta Demo Mobiles"), std::string::npos);
    // The cross-reference table points at the objects.
    const auto xref = std::stoul(bytes.substr(bytes.rfind("startxref\n") + 10));
    EXPECT_EQ(bytes.substr(xref, 4), "xref");
}

TEST_F(Commands, UploadedFileIsServedFromItsMediaAddressOnly)
{
    const std::string png = "\x89PNG\r\n\x1a\nrest";
    const auto upload =
        shop.backend.handle({"POST", "common/media/profilePicture", "Bearer " + token, "", png});
    ASSERT_EQ(upload.status, 200);
    const std::string name = upload.body["data"];
    EXPECT_TRUE(name.ends_with(".png"));
    const auto file = shop.backend.media("kovantaDemo", "profilePicture", name);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->bytes, png);
    EXPECT_EQ(file->contentType, "image/png");
    EXPECT_FALSE(shop.backend.media("kovantaDemo", "documents", name));
    EXPECT_FALSE(shop.backend.media("otherShop", "profilePicture", name));
    const auto badFolder =
        shop.backend.handle({"POST", "common/media/secrets", "Bearer " + token, "", png});
    EXPECT_EQ(badFolder.body["message"], "NotFoundError: Unknown Media Folder");
}

} // namespace
