// The catalogue forms send prices, quantities and GST rates as the texts typed; the records
// the app reads back must carry them as numbers.

#include "testShop.h"

#include "app/dataModels/productModel.h"
#include "app/dataModels/productType.h"

#include <gtest/gtest.h>

using namespace kovanta::devserver;
using namespace kovanta::devserver::testing;

namespace {

// Each test gets its own shop and a fresh sign-in, so what one test saves never shows up in
// another's list. The shop must stay declared above the token, whose initialiser signs in to it.
struct CatalogueSaves : ::testing::Test
{
    TestShop shop;
    std::string token = shop.signInDemo();

    // Joins the caller's conditions and the live-record condition under one $and. For brands that
    // makes [{valueType: brand}, {status: 1}]; an empty array leaves the status alone.
    Json listOf(const char *model, const char *sort, Json conditions) const
    {
        conditions.push_back({{"status", 1}});
        return {{"useModel", model},    {"useSort", sort},
                {"useMessage", "List"}, {"useWhere", {{"$and", std::move(conditions)}}},
                {"useLimit", 1000},     {"usePage", 1}};
    }
    // Gives the first record in sort order, or a null value when the list is empty, so the caller
    // must check is_object() before taking its _id.
    Json firstOf(const char *model, const char *sort, Json conditions)
    {
        const auto answer =
            shop.post("common/getAll", listOf(model, sort, std::move(conditions)), token);
        // EXPECT and not ASSERT: the fatal form returns without a value, which a function
        // returning Json cannot do.
        EXPECT_EQ(answer.status, 200);
        return answer.body["data"]["docs"].empty() ? Json() : answer.body["data"]["docs"][0];
    }
};

TEST_F(CatalogueSaves, AModelSavedWithTextNumbersListsAsNumbersTheAppReads)
{
    const Json type = firstOf("ProductType", "typeName", Json::array());
    const Json brand = firstOf("SingleValue", "valueName", {{{"valueType", "brand"}}});
    const Json colour = firstOf("SingleValue", "valueName", {{{"valueType", "color"}}});
    ASSERT_TRUE(type.is_object() && brand.is_object() && colour.is_object());

    // One body serves both commands: insertOne stores its useData, and getAll then lists with the
    // same query, whose product type the new model shares.
    Json save = listOf("ProductModel", "modelName", {{{"productType", type["_id"]}}});
    save["useData"] = {
        {"profileImage", ""},         {"productType", type["_id"]}, {"brand", brand["_id"]},
        {"pcolors", {colour["_id"]}}, {"modelName", "Zz Test"},     {"modelNumber", ""},
        {"dealerPrice", "1500"},      {"sellingPrice", "1800.50"},  {"minQty", "5"}};
    const auto saved = shop.post("common/insertOne", save, token);
    ASSERT_EQ(saved.status, 200) << saved.body.dump();

    const auto listed = shop.post("common/getAll", save, token);
    ASSERT_EQ(listed.status, 200);
    // Goes through the app's own reader, so the checks below compare typed fields and not JSON
    // text: "1800.50" has to arrive as 1800.5.
    const auto models = kovanta::records::productModelFromJson(listed.body["data"]["docs"].dump());
    ASSERT_TRUE(models.ok()) << models.error().describe();
    const auto found = std::find_if(models->begin(), models->end(),
                                    [](const auto &model) { return model.modelName == "Zz Test"; });
    ASSERT_NE(found, models->end());
    EXPECT_EQ(found->dealerPrice, 1500.0);
    EXPECT_EQ(found->sellingPrice, 1800.5);
    EXPECT_EQ(found->minQty, 5);

    // A quantity that is no whole number is refused, and nothing is stored.
    save["useData"]["modelName"] = "Zz Other";
    // Only the quantity is bad here. The new name keeps the refusal from being about the model
    // already saved as Zz Test.
    save["useData"]["minQty"] = "2.5";
    const auto refused = shop.post("common/insertOne", save, token);
    EXPECT_EQ(refused.status, 400);
    EXPECT_EQ(refused.body["message"], "ValidationError: Invalid Number");
}

TEST_F(CatalogueSaves, ATypeSavedWithATextRateIsFoundByTheTextFilter)
{
    // The filter carries the rate as text too, so it has to match a record whose rate reads back
    // as the number 28.
    Json save = listOf("ProductType", "typeName", {{{"gstPercent", "28"}}});
    save["useData"] = {{"profileImage", ""},
                       {"typeName", "Zz Console"},
                       {"hsn", "9504"},
                       {"gstPercent", "28"},
                       {"useInPreOwned", false}};
    ASSERT_EQ(shop.post("common/insertOne", save, token).status, 200);

    const auto listed = shop.post(
        "common/getAll", listOf("ProductType", "typeName", {{{"gstPercent", "28"}}}), token);
    ASSERT_EQ(listed.status, 200);
    const auto types = kovanta::records::productTypeFromJson(listed.body["data"]["docs"].dump());
    ASSERT_TRUE(types.ok()) << types.error().describe();
    const auto found = std::find_if(types->begin(), types->end(),
                                    [](const auto &type) { return type.typeName == "Zz Console"; });
    ASSERT_NE(found, types->end());
    EXPECT_EQ(found->gstPercent, 28);
    EXPECT_FALSE(found->useInPreOwned);
    // Finding the new type would not show that the filter worked, as an unfiltered list holds it
    // too; every listed type must have the rate.
    for (const auto &type : *types)
        EXPECT_EQ(type.gstPercent, 28) << type.typeName;
}

} // namespace
