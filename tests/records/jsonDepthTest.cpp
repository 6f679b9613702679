#include "app/dataModels/core/jsonDepth.h"
#include "app/dataModels/paymentMethods.h"
#include "app/dataModels/saleInvoice.h"

#include <gtest/gtest.h>
#include <string>

namespace {
using namespace kovanta::records;

std::string arrays(std::size_t depth)
{
    return std::string(depth, '[') + std::string(depth, ']');
}

TEST(JsonDepth, CountsOnlyBracketsOutsideStrings)
{
    EXPECT_TRUE(jsonDepthWithin(arrays(256)));
    EXPECT_FALSE(jsonDepthWithin(arrays(257)));
    EXPECT_TRUE(jsonDepthWithin(R"({"a":")" + std::string(10'000, '[') + R"("})"));
    EXPECT_TRUE(jsonDepthWithin(R"(["\"[[[[", [{}]])", 3));
    EXPECT_FALSE(jsonDepthWithin(R"(["\"[[[[", [{}]])", 2));
    EXPECT_TRUE(jsonDepthWithin("not json ]]]]"));
}

// A hostile answer nested far deeper than any record is refused before it is parsed or
// walked, by every reader, instead of overflowing the stack.
TEST(JsonDepth, ReadersRefuseTextsNestedTooDeep)
{
    const std::string deep = "[" + arrays(50'000) + "]";
    const auto methods = paymentMethodsFromJson(deep);
    ASSERT_FALSE(methods.ok());
    EXPECT_EQ(methods.error().reason, "nested deeper than 256 levels");

    const std::string deepValue = R"([{"_id":"si1","anything":)" + arrays(50'000) + "}]";
    const auto invoices = saleInvoiceFromJson(deepValue);
    ASSERT_FALSE(invoices.ok());
    EXPECT_EQ(invoices.error().reason, "nested deeper than 256 levels");
}
} // namespace
