// The "Collections" chart: which points are drawn, their labels and when the chart shows,
// and the card grid's layout rules.
#include "homeFixture.h"

#include "app/dataModels/dashboardData.h"
#include "app/modules/homePage/widgets/analyticGridLayout.h"
#include "unit/formatting/scopedTimeZone.h"

namespace {

// One graph sent by the server and what the chart should make of it. The expected values leave out
// the first point and those after the eighth.
struct ChartRow
{
    const char *name;
    std::vector<int> counts; // points from 2024-03-04 on, one a day
    QStringList labels;
    QVariantList values;
    double axisMax; // the value axis: whole steps up to at least the highest count
    // Counts the marks on the axis including zero, so an axis up to 8 in steps of 2 has 5: 0, 2,
    // 4, 6 and 8.
    int axisTicks;
    bool visible;
};

// Rows print as their names in failure messages.
void PrintTo(const ChartRow &row, std::ostream *out)
{
    *out << row.name;
}

class HomeChart : public HomeTest, public ::testing::WithParamInterface<ChartRow>
{};

TEST_P(HomeChart, DrawsTheSecondToTheEighthPointThatExist)
{
    const ChartRow &row = GetParam();
    loadBusiness(250);
    server.answer("custom/dashboardData",
                  ScriptedAnswer::fromJson(figuresAnswer(1.0, 1, 1, weekGraph(row.counts))));
    HomePageController *home = homeController();
    int changes = 0;
    // Connected before the fetch so that no signal is missed. The labels, values and axis must be
    // announced together by a single change.
    QObject::connect(home, &HomePageController::chartChanged, home, [&] { ++changes; });
    ASSERT_TRUE(waitForTask(home->fetchFigures()));

    EXPECT_EQ(home->chartLabels(), row.labels);
    EXPECT_EQ(home->chartValues(), row.values);
    EXPECT_EQ(home->chartAxisMax(), row.axisMax);
    EXPECT_EQ(home->chartAxisTicks(), row.axisTicks);
    EXPECT_EQ(home->showChart(), row.visible);
    EXPECT_EQ(changes, 1);
}

// The points start on 04-Mar and the first is not drawn, so seven labels run from 05-Mar to
// 11-Mar.
const QStringList week{"05-Mar", "06-Mar", "07-Mar", "08-Mar", "09-Mar", "10-Mar", "11-Mar"};

// The axis follows the drawn points only. In EightPoints the leading 9 is dropped, so the highest
// count is 7 and steps of 2 end at 8; in MoreThanEight the 50 and 60 lie past the eighth point and
// the axis stays at 1. With nothing drawn, or only zeros, the axis falls back to 0 to 1 with two
// marks and the chart is hidden, even though the zero points keep their labels.
INSTANTIATE_TEST_SUITE_P(
    Points, HomeChart,
    ::testing::Values(
        ChartRow{"EightPoints",
                 {9, 1, 2, 3, 0, 5, 6, 7},
                 week,
                 {1.0, 2.0, 3.0, 0.0, 5.0, 6.0, 7.0},
                 8.0,
                 5,
                 true},
        ChartRow{"ThreePoints", {4, 2, 3}, {"05-Mar", "06-Mar"}, {2.0, 3.0}, 3.0, 4, true},
        ChartRow{"StepsOfFive", {0, 23, 4}, {"05-Mar", "06-Mar"}, {23.0, 4.0}, 25.0, 6, true},
        ChartRow{"StepsOfTen", {0, 40, 12}, {"05-Mar", "06-Mar"}, {40.0, 12.0}, 40.0, 5, true},
        ChartRow{"NoPoints", {}, {}, {}, 1.0, 2, false},
        ChartRow{"OnePoint", {6}, {}, {}, 1.0, 2, false},
        ChartRow{"MoreThanEight",
                 {0, 1, 1, 1, 1, 1, 1, 1, 50, 60},
                 week,
                 {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0},
                 1.0,
                 2,
                 true},
        ChartRow{"AllDrawnCountsZero",
                 {0, 0, 0, 0, 0, 0, 0, 0},
                 week,
                 {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
                 1.0,
                 2,
                 false},
        ChartRow{"CountOnlyInTheFirstPoint",
                 {40, 0, 0, 0, 0, 0, 0, 0},
                 week,
                 {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
                 1.0,
                 2,
                 false}),
    [](const auto &info) { return std::string(info.param.name); });

// Sends the graph through the real JSON reader, so the label tests get points as the app does. A
// failed read is reported here and gives an empty list, so the caller's comparison fails too
// instead of crashing.
std::vector<kovanta::records::dashboardData::VisitGraph> pointsOf(const ordered_json &graph)
{
    auto read =
        kovanta::records::dashboardDataFromJson(figuresAnswer(1.0, 1, 1, graph)["data"].dump());
    EXPECT_TRUE(read) << read.error().describe();
    return read ? read->visitGraph : std::vector<kovanta::records::dashboardData::VisitGraph>{};
}

// Midnight UTC, a bare date and a midnight without a zone all stand for a calendar day and are not
// converted. New York would otherwise show 04-Mar for the second point. The first point is there
// only to be dropped.
TEST(HomeChartLabels, ADayIsTheSameCalendarDayInEveryZone)
{
    const ordered_json graph = graphOf({{"2024-03-04T00:00:00.000Z", 1},
                                        {"2024-03-05T00:00:00.000Z", 1},
                                        {"2024-03-06", 2},
                                        {"2024-12-31 00:00:00", 3}});
    for (const char *zone : {"UTC", "Asia/Kolkata", "America/New_York"}) {
        ScopedTimeZone inZone(zone);
        EXPECT_EQ(barChartUsers(pointsOf(graph)).labels,
                  (QStringList{"05-Mar", "06-Mar", "31-Dec"}))
            << zone;
    }
}

// 20:00 UTC on 5 March is 01:30 on 6 March in India (UTC+5:30) but 15:00 on 5 March in New York
// (UTC-5), so the same point gets a different label in each zone.
TEST(HomeChartLabels, APointWithATimeShowsItsLocalDay)
{
    const ordered_json graph =
        graphOf({{"2024-03-04T00:00:00.000Z", 1}, {"2024-03-05T20:00:00.000Z", 1}});
    {
        ScopedTimeZone india("Asia/Kolkata");
        EXPECT_EQ(barChartUsers(pointsOf(graph)).labels, QStringList{"06-Mar"});
    }
    {
        ScopedTimeZone newYork("America/New_York");
        EXPECT_EQ(barChartUsers(pointsOf(graph)).labels, QStringList{"05-Mar"});
    }
}

// Tests both sides of each limit: 600 already belongs to the four-column layout and 1400 to the
// wider cards.
TEST(HomeCardGrid, FollowsTheWindowWidth)
{
    EXPECT_EQ(AnalyticGridLayout::columns(599), 2);
    EXPECT_EQ(AnalyticGridLayout::columns(600), 4);
    EXPECT_EQ(AnalyticGridLayout::aspectRatio(1399), 1.5);
    EXPECT_EQ(AnalyticGridLayout::aspectRatio(1400), 2.1);
}

} // namespace
