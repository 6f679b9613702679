#pragma once

#include "app/dynamicFiles/globalController.h"
#include "app/dynamicFiles/mainBinding.h"
#include "app/lockedFiles/api/basicApiProvider.h"
#include "app/lockedFiles/storage/myStorage.h"
#include "app/modules/homePage/controllers/homePageController.h"
#include "support/sessionDoubles.h"
#include "support/signedInApp.h"
#include "support/taskWait.h"
#include "support/testServer.h"

#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <utility>
#include <vector>

using namespace std::chrono_literals;
using nlohmann::ordered_json;

// A chart point as the server sends it.
struct Point
{
    std::string date;
    int count;
};

// "visitGraph" of these points.
ordered_json graphOf(const std::vector<Point> &points);
// Eight days from 2024-03-04, with these counts.
ordered_json weekGraph(const std::vector<int> &counts);
// A record as the server sends it, from tests/records/fixtures.
using support::recordFixture;
// The start-up loading's catalogue answer: five empty lists.
ordered_json catalogueAnswer();
// The answer of "custom/dashboardData".
ordered_json figuresAnswer(ordered_json allPayments, ordered_json allPatients,
                           ordered_json allWaiting, ordered_json visitGraph);

// The home page's surroundings: the banner queue, a temporary store holding a sign-in token,
// the loopback server, a registry with the app-wide controller (on a fake connectivity
// service) and the home controller registered by type.
class HomeTest : public ::testing::Test
{
protected:
    HomeTest();
    void SetUp() override;
    void TearDown() override;

    // Runs the start-up loading so the app-wide controller holds a business record with this
    // SMS balance and the catalogue lists are in; the server's record is cleared after.
    void loadBusiness(int smsLimit);
    // The home controller, found by type the way the page finds it, owned by `page`.
    HomePageController *homeController();
    // The texts the four cards show, in order, as "title: value".
    std::vector<std::string> cardTexts(const HomePageController &home) const;
    std::vector<std::string> bannerLines() const;

    static const std::string token;

    BannerRecorder banners;
    TemporaryLocalStore store;
    TestServer server;
    MainBinding registry;
    GlobalController *global = nullptr;
    QObject page;
};
