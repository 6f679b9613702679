// What the sale cart says of a SKU typed whole that no unit in stock has.
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/lockedFiles/utils/appClock.h"
#include "saleFixture.h"

namespace {

using support::textOf;

using saleRecords::unit;

const Json u1 = unit("u1", "356789012345601");

using SaleSkuTest = SaleCartFixture;

enum class Stock { sold, inStock, noAnswer };

struct TypedSkuCase
{
    const char *name;
    Stock stock;
    std::string boxMessage;
    std::vector<std::string> banners;
};

class TypedSku : public SaleSkuTest, public ::testing::WithParamInterface<TypedSkuCase>
{};

// "Add To Cart" with a whole SKU typed but never picked: the press looks the SKU up once
// (typing alone asked nothing). A unit no longer in stock says so under the box and in the
// look-up's banner; an in-stock one fills the form and still wants its suggestion picked.
TEST_P(TypedSku, AddToCartSaysWhyNoUnitWasPicked)
{
    const TypedSkuCase &c = GetParam();
    ASSERT_NO_FATAL_FAILURE(openCart());
    itemField("skuHelp")->typed(QStringLiteral("356789012345601"));
    EXPECT_TRUE(server.noRequestWithin(400ms, "common/getOne"));
    server.clearRequests();
    banners.clear();
    switch (c.stock) {
    case Stock::sold:
        server.answerOnce("common/getOne", ScriptedAnswer::json(R"({"data":null})"));
        break;
    case Stock::inStock:
        server.answerOnce("common/getOne", ScriptedAnswer::fromJson({{"data", u1}}));
        break;
    case Stock::noAnswer:
        server.answerOnce("common/getOne", ScriptedAnswer::closeConnection());
        break;
    }
    sale->addToCart();
    EXPECT_EQ(itemField("skuHelp")->error(), "This is Required") << "until the answer";
    ASSERT_TRUE(server.waitForRequests(1));
    const std::string brand = c.stock == Stock::inStock ? "Samsung" : "";
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return banners.lines().size() == c.banners.size() &&
                   itemField("skuHelp")->error().toStdString() == c.boxMessage &&
                   itemField("brand")->text().toStdString() == brand;
        },
        3000))
        << itemField("skuHelp")->error().toStdString();
    EXPECT_EQ(banners.lines(), c.banners);
    EXPECT_EQ(server.requestsTo("common/getOne").size(), 1u);
    EXPECT_EQ(server.requestsTo("common/getOne").front().body,
              R"({"useModel":"PurchaseStock","useMessage":"Stock Data","useWhere":{"$and":[)"
              R"({"sku":{"$regex":"356789012345601","$options":"i"}},{"currentStatus":"inStock"},)"
              R"({"status":1}]}})");
    EXPECT_EQ(sale->cart().count(), 0);

    // The message goes once a picked SKU passes.
    server.answerOnce("common/getOne", ScriptedAnswer::fromJson({{"data", u1}}));
    itemField("skuHelp")->pickSuggestion(QStringLiteral("356789012345601"));
    EXPECT_EQ(itemField("skuHelp")->error(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypedSku,
    ::testing::Values(
        TypedSkuCase{
            "Sold", Stock::sold, "SKU Not Found", {"warning: 356789012345601 SKU Not Found"}},
        TypedSkuCase{"InStock", Stock::inStock, "This is Required", {}},
        TypedSkuCase{
            "NoAnswer", Stock::noAnswer, "This is Required", {"error: Server Not Available!"}}),
    [](const auto &info) { return std::string(info.param.name); });

// The message is drawn under the box that holds the typed SKU.
TEST_F(SaleSkuTest, TheSoldSkuMessageShowsUnderTheBox)
{
    ASSERT_NO_FATAL_FAILURE(openCart());
    itemField("skuHelp")->typed(QStringLiteral("356789012345601"));
    server.answerOnce("common/getOne", ScriptedAnswer::json(R"({"data":null})"));
    sale->addToCart();
    ASSERT_TRUE(view.waitFor([this] {
        return textOf(view.itemIn(QStringLiteral("field skuHelp"), QStringLiteral("fieldError"))) ==
               "SKU Not Found";
    }));
}

} // namespace
