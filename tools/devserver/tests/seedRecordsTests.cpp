// Every demo collection, as seeded and as answered, reads with the app's record readers and
// writes back unchanged: the demo data follows the records key for key, in order.

#include "testShop.h"

#include "app/dataModels/accessControls.h"
#include "app/dataModels/businessInfo.h"
#include "app/dataModels/memberInfo.h"
#include "app/dataModels/paymentMethods.h"
#include "app/dataModels/productModel.h"
#include "app/dataModels/productType.h"
#include "app/dataModels/singleStaffInfo.h"
#include "app/dataModels/singleValue.h"
#include "app/dataModels/staffInfo.h"
#include "app/dataModels/stockProduct.h"

#include <gtest/gtest.h>

#include <functional>

using namespace kovanta::devserver;
using namespace kovanta::devserver::testing;
namespace records = kovanta::records;

namespace {

// Reads a JSON list with a record reader and gives each record written back, or the error.
using ListRoundTrip = std::function<std::string(const Json &list, Json &written)>;

template <class Reader> ListRoundTrip roundTrip(Reader reader)
{
    return [reader](const Json &list, Json &written) -> std::string {
        const auto result = reader(list.dump());
        if (!result)
            return result.error().describe();
        written = Json::array();
        for (const auto &record : result.value())
            written.push_back(record.toJson());
        return "";
    };
}

struct Collection
{
    const char *model;
    ListRoundTrip read;
};

const std::vector<Collection> &collections()
{
    static const std::vector<Collection> table = {
        {"BusinessInfo", roundTrip([](std::string_view text) {
             // One record per answer; the seed's list holds the one shop.
             const Json list = Json::parse(text);
             std::vector<records::BusinessInfo> shops;
             for (const auto &shop : list) {
                 auto read = records::businessInfoFromJson(shop.dump());
                 if (!read)
                     return records::RecordResult<std::vector<records::BusinessInfo>>(read.error());
                 shops.push_back(read.value());
             }
             return records::RecordResult<std::vector<records::BusinessInfo>>(shops);
         })},
        {"AccessLevel", roundTrip(records::accessControlsFromJson)},
        {"AdminStaff", roundTrip(records::staffInfoFromJson)},
        {"ProductType", roundTrip(records::productTypeFromJson)},
        {"SingleValue", roundTrip(records::singleValueFromJson)},
        {"PaymentMethod", roundTrip(records::paymentMethodsFromJson)},
        {"ProductModel", roundTrip(records::productModelFromJson)},
        {"MemberInfo", roundTrip(records::memberInfoFromJson)},
        {"PurchaseStock", roundTrip(records::stockProductFromJson)},
    };
    return table;
}

TEST(SeedRecords, EverySeededCollectionIsKnownHere)
{
    const Json seeded = demoShopSeed().collections;
    ASSERT_EQ(seeded.size(), collections().size());
    for (const auto &collection : collections())
        EXPECT_TRUE(seeded.contains(collection.model)) << collection.model;
}

TEST(SeedRecords, SeedFileReadsAndWritesBackUnchanged)
{
    const Json seeded = demoShopSeed().collections;
    for (const auto &collection : collections()) {
        Json written;
        const Json &list = seeded[collection.model];
        ASSERT_FALSE(list.empty()) << collection.model;
        EXPECT_EQ(collection.read(list, written), "") << collection.model;
        EXPECT_EQ(written.dump(), list.dump()) << collection.model;
    }
}

TEST(SeedRecords, AnsweredListsReadAndWriteBackUnchanged)
{
    TestShop shop;
    const std::string token = shop.signInDemo();
    for (const auto &collection : collections()) {
        const auto answer = shop.post(
            "common/getAll", {{"useModel", collection.model}, {"useWhere", Json::object()}}, token);
        ASSERT_EQ(answer.status, 200) << collection.model;
        const Json &docs = answer.body["data"]["docs"];
        Json written;
        EXPECT_EQ(collection.read(docs, written), "") << collection.model;
        EXPECT_EQ(written.dump(), docs.dump()) << collection.model;
    }
}

TEST(SeedRecords, SignedInStaffAndBusinessReadAsTheStartUpLoadingDoes)
{
    TestShop shop;
    const std::string token = shop.signInDemo();
    const Json claims = claimsOf(token);
    const auto staff =
        shop.post("common/getOne",
                  {{"useModel", "AdminStaff"}, {"useWhere", {{"_id", claims["_id"]}}}}, token);
    const auto staffRecord = records::singleStaffInfoFromJson(staff.body["data"].dump());
    ASSERT_TRUE(staffRecord) << staffRecord.error().describe();
    EXPECT_EQ(staffRecord->staffPassword, "");

    const auto business = shop.post("common/getOne",
                                    {{"useModel", "BusinessInfo"},
                                     {"useWhere", {{"status", 1}}},
                                     {"useMessage", "Business Info"}},
                                    token);
    const auto businessRecord = records::businessInfoFromJson(business.body["data"].dump());
    ASSERT_TRUE(businessRecord) << businessRecord.error().describe();
    EXPECT_EQ(businessRecord->businessContact, shop.backend.demoAccount().contact);
}

} // namespace
