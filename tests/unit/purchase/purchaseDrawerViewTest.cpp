// The vendor bill drawer at a phone's and a desktop's width: scrolled to its end, its last
// fields (Address, City, State) sit above the drawer's fixed save footer.
#include "purchaseFixture.h"
#include "support/frameWait.h"

namespace {

class PurchaseDrawerView : public PurchaseTest, public ::testing::WithParamInterface<int>
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(PurchaseTest::SetUp());
        server.answer("common/typeData", ScriptedAnswer::json(R"({"data":[]})"));
        view.resize(GetParam(), 760);
        ASSERT_NO_FATAL_FAILURE(openCart());
    }
};

TEST_P(PurchaseDrawerView, TheLastFieldsAreAboveTheSaveFooter)
{
    ASSERT_NO_FATAL_FAILURE(pickType({purchaseRecords::model("m1", "Galaxy A15", 12500, {"sv1"})}));
    ASSERT_NO_FATAL_FAILURE(pickModel("m1", "sv1"));
    ASSERT_NO_FATAL_FAILURE(addUnit("AAA111", "IN", "999"));
    ASSERT_NO_FATAL_FAILURE(chooseAction(0));
    ASSERT_TRUE(view.waitFor(QStringLiteral("saveBill")));
    ASSERT_TRUE(waitUntilStill(item(QStringLiteral("saveBill")))); // the drawer slides in
    QQuickItem *form = item(QStringLiteral("sideForm"));
    ASSERT_NE(form, nullptr);
    ASSERT_NE(item(QStringLiteral("field memberAddress")), nullptr);
    EXPECT_EQ(ViewHarness::lastFieldsClearOf(form, item(QStringLiteral("saveBill"))), "");
}

INSTANTIATE_TEST_SUITE_P(Widths, PurchaseDrawerView, ::testing::Values(700, 1280),
                         [](const auto &info) { return std::to_string(info.param); });

} // namespace
