/*
 * Checks which kind of GST applies between two states, and that the list of states agrees with the
 * list of union territories. The table gives pairs of names and the expected tax type; the second
 * test checks the size, order and spelling of the lists.
 */
#include "app/lockedFiles/utils/gstType.h"
#include "app/lockedFiles/utils/stateList.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

struct GstCase
{
    const char *name;
    const char *otherState;
    const char *shopState;
    const char *expected;
};

class GstTypeTable : public ::testing::TestWithParam<GstCase>
{};

// The order of the rules shows with Delhi on both sides: the states are equal, yet the answer is
// UGST, not SGST, because the territory rule comes first.
TEST_P(GstTypeTable, UnionTerritoryFirstThenSameStateElseInterState)
{
    const GstCase &c = GetParam();
    // The shop's state goes second. Swapping the two would change results: Puducherry with a
    // Kerala shop gives UGST, while Kerala with a Delhi shop gives IGST.
    EXPECT_EQ(gstType(QString::fromUtf8(c.otherState), QString::fromUtf8(c.shopState)),
              QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Table, GstTypeTable,
    ::testing::Values(GstCase{"DelhiBillingDelhiIsUnionTerritory", "Delhi", "Delhi", "UGST"},
                      GstCase{"UnionTerritoryFromAnotherState", "Puducherry", "Kerala", "UGST"},
                      GstCase{"AndamanAndNicobar", "Andaman and Nicobar Islands", "Goa", "UGST"},
                      GstCase{"SameState", "Kerala", "Kerala", "SGST"},
                      GstCase{"OtherState", "Kerala", "Tamil Nadu", "IGST"},
                      GstCase{"ShopInUnionTerritoryCustomerInState", "Kerala", "Delhi", "IGST"},
                      GstCase{"ExactMatchOnly", "kerala", "Kerala", "IGST"},
                      // Ladakh is a union territory by law, but bills as a state here.
                      GstCase{"LadakhIsNotInTheTerritoryList", "Ladakh", "Delhi", "IGST"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(StateList, ThirtyEightDistinctNamesCoveringTheTerritories)
{
    const QStringList &states = stateList();
    EXPECT_EQ(states.size(), 38);
    // A set drops repeated names, so its size equals the list's only when all are distinct.
    EXPECT_EQ(QSet<QString>(states.begin(), states.end()).size(), 38);
    EXPECT_EQ(states.front(), QStringLiteral("Andaman and Nicobar Islands"));
    EXPECT_EQ(states.back(), QStringLiteral("West Bengal"));
    // Uttarakhand stands directly before Uttar Pradesh, so sorting the list by plain character
    // order would break this.
    EXPECT_EQ(states.indexOf(QStringLiteral("Uttarakhand")) + 1,
              states.indexOf(QStringLiteral("Uttar Pradesh")));
    EXPECT_EQ(unionTerritoryList().size(), 7);
    for (const QString &territory : unionTerritoryList())
        EXPECT_TRUE(states.contains(territory)) << territory.toStdString();
}

} // namespace
