// Writes to staff and access-level records by a login whose level denies "Login Controls".
#include "testShop.h"

#include <gtest/gtest.h>

using namespace kovanta::devserver;
using namespace kovanta::devserver::testing;

namespace {

const char *const administrator = "6ad1e8bc00000000a11ce002";
const char *const salesDesk = "6ad3391000000000a11ce003"; // "loginControls" false
const char *const asha = "6ad1e9e800000000a11ce004";      // Administrator
const char *const ravi = "6ad3401800000000a11ce005";      // Sales Desk
const char *const refusal = "ForbiddenError: Your Access Level Does Not Allow Login Controls";

struct Write
{
    const char *name;
    const char *command;
    Json body;
};

Json update(const char *model, const char *id, Json fields)
{
    return {{"useModel", model},
            {"useData", std::move(fields)},
            {"useUpdateWhere", id},
            {"skipMiddleWare", true}};
}

// The writes the login controls page sends, aimed at raising the writer's rights.
std::vector<Write> rightsWrites()
{
    return {
        {"own level raised", "common/updateOne",
         update("AdminStaff", ravi, {{"accessLevel", administrator}})},
        {"own level's pages opened", "common/updateOne",
         update("AccessLevel", salesDesk, {{"pageControls", {{"loginControls", true}}}})},
        {"another staff deleted", "common/updateOne", update("AdminStaff", asha, {{"status", 0}})},
        {"new administrator",
         "common/insertOne",
         {{"useModel", "AdminStaff"},
          {"useForPassword", "staffPassword"},
          {"useData",
           {{"staffName", "Mole"},
            {"staffContact", "9000000099"},
            {"staffPassword", "secret99"},
            {"accessLevel", administrator}}}}},
        {"new level",
         "common/insertOne",
         {{"useModel", "AccessLevel"}, {"useData", {{"accessName", "All Pages"}}}}},
    };
}

struct StaffRights : ::testing::Test
{
    TestShop shop;
    std::string owner = shop.signInDemo();
    std::string sales = shop.signIn("9876500011", "sales123");

    ApiResponse send(const Write &write, const std::string &token)
    {
        return write.command == std::string("common/updateOne")
                   ? shop.put(write.command, write.body, token)
                   : shop.post(write.command, write.body, token);
    }
    ApiResponse setSalesDeskPages(const Json &pages)
    {
        return shop.put("common/updateOne",
                        update("AccessLevel", salesDesk, {{"pageControls", pages}}), owner);
    }
};

} // namespace

TEST_F(StaffRights, ALevelWithoutLoginControlsCannotWriteStaffOrLevels)
{
    ASSERT_NE(sales, "");
    const Json before = shop.backend.storeContents();
    for (const Write &write : rightsWrites()) {
        const auto answer = send(write, sales);
        EXPECT_EQ(answer.status, 403) << write.name;
        EXPECT_EQ(answer.body["message"], refusal) << write.name;
    }
    EXPECT_EQ(shop.backend.storeContents(), before) << "nothing written";
    // The login itself still works, and so do its writes elsewhere and its own password.
    EXPECT_EQ(shop.post("custom/dashboardData", Json::object(), sales).status, 200);
    const auto colour = shop.post(
        "common/insertOne",
        {{"useModel", "SingleValue"}, {"useData", {{"valueType", "color"}, {"valueName", "Jade"}}}},
        sales);
    EXPECT_EQ(colour.status, 200) << colour.body.dump();
    const auto password = shop.post("entry/changePassword",
                                    {{"useModel", "AdminStaff"},
                                     {"useForPassword", "staffPassword"},
                                     {"useNewPassword", "sales456"}},
                                    sales);
    EXPECT_EQ(password.status, 200) << password.body.dump();
}

TEST_F(StaffRights, TheLevelIsReadAtEachWrite)
{
    const Write raise = rightsWrites().front();
    // The whole "Master" menu denied hides Login Controls too.
    ASSERT_EQ(setSalesDeskPages({{"master", false}, {"loginControls", true}}).status, 200);
    EXPECT_EQ(send(raise, sales).status, 403);
    ASSERT_EQ(setSalesDeskPages({{"master", true}, {"loginControls", true}}).status, 200);
    const auto allowed = send(raise, sales);
    EXPECT_EQ(allowed.status, 200) << allowed.body.dump();
}

TEST_F(StaffRights, AnAdministratorWritesThemAll)
{
    for (const Write &write : rightsWrites()) {
        if (write.body["useUpdateWhere"] == asha)
            continue; // not the owner's own record
        const auto answer = send(write, owner);
        EXPECT_EQ(answer.status, 200) << write.name << ": " << answer.body.dump();
    }
}
