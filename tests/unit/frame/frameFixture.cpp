/*
 * Builds the JSON answers that frame tests script into the loopback server, and the fixture that
 * wires a global controller, a dashboard controller and a navigator together. Record answers start
 * from shared example records, overwrite the fields a test cares about and wrap the result under
 * "data". The constructor makes and connects the objects, SetUp() prepares the storage, and a test
 * then scripts answers, signs in and runs the loading. Navigations are kept as text lines for
 * comparison.
 */
#include "frameFixture.h"

#include "app/dynamicFiles/shellWiring.h"

#include <QByteArray>
#include <filesystem>
#include <fstream>

QString tokenFor(const std::string &staffId)
{
    // Encodes one part of a JWT: compact JSON in URL-safe Base64 without the trailing "=".
    const auto part = [](const ordered_json &json) {
        return QByteArray::fromStdString(json.dump())
            .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    };
    // Header, claims and a third part, joined by dots. The third part is a fixed text, not
    // computed from the other two.
    const QByteArray token =
        part({{"alg", "HS256"}}) + '.' + part({{"_id", staffId}, {"newDbName", "shop1"}}) + ".c2ln";
    return QString::fromLatin1(token);
}

ordered_json listAnswer(ordered_json docs)
{
    return {{"data", {{"docs", std::move(docs)}, {"hasNextPage", false}, {"nextPage", nullptr}}}};
}

ordered_json productTypeDoc(const std::string &name, int gstPercent, bool useInPreOwned)
{
    ordered_json doc = recordFixture("productType");
    doc["_id"] = "pt-" + name;
    doc["typeName"] = name;
    doc["gstPercent"] = gstPercent;
    doc["useInPreOwned"] = useInPreOwned;
    return doc;
}

ordered_json staffAnswer(ordered_json activityControls)
{
    ordered_json staff = recordFixture("singleStaffInfo");
    staff["accessLevel"]["activityControls"] = std::move(activityControls);
    return {{"data", std::move(staff)}};
}

ordered_json businessAnswer(const std::string &businessName)
{
    ordered_json business = recordFixture("businessInfo");
    business["businessName"] = businessName;
    return {{"data", std::move(business)}};
}

ordered_json catalogueAnswer(ordered_json productTypes)
{
    // Wraps one changed copy of the singleValue record in an array, so each of these lists holds a
    // single entry.
    const auto values = [](const char *type, const char *name) {
        ordered_json value = recordFixture("singleValue");
        value["valueType"] = type;
        value["valueName"] = name;
        return ordered_json::array({value});
    };
    return {
        {"data", ordered_json::array(
                     {listAnswer(std::move(productTypes)), listAnswer(values("color", "Black")),
                      listAnswer(values("brand", "Nokia")), listAnswer(values("finance", "Bajaj")),
                      listAnswer({recordFixture("paymentMethods")})})}};
}

// Both values are taken as JSON, not as string and bool, so a test can also send null or another
// type.
ordered_json versionAnswer(ordered_json softVersion, ordered_json forceUpdate)
{
    return {{"data",
             {{"softVersion", std::move(softVersion)}, {"forceUpdate", std::move(forceUpdate)}}}};
}

FrameTest::FrameTest()
{
    auto monitor = std::make_unique<FakeConnectivityMonitor>();
    // Taken before the move: the controller owns the monitor from then on, and this pointer is
    // valid only while the controller lives.
    connectivity = monitor.get();
    global = new GlobalController(std::move(monitor));
    GlobalTimings timings;
    timings.connectivityStartMs = 0;
    timings.noNetworkBannerMs = 200;
    timings.forcedUpdateMs = 300;
    global->setTimings(timings);
    registry.put(global);
    dashboard = new DashboardController;
    registry.put(dashboard);
    shellWiring::connectStartUp(*global, dashboard, navigator);
    QObject::connect(&navigator, &Navigator::navigated, &navigator,
                     [this](const QString &operation, const QString &route) {
                         m_navigations.push_back(
                             (operation + QLatin1Char(' ') + route).toStdString());
                     });
}

void FrameTest::SetUp()
{
    ASSERT_TRUE(waitForTask(setupDefaultStorage()));
    // The timeout is static, so it holds beyond this fixture: 500 ms keeps a request without an
    // answer short, and TearDown() sets 60 s for what runs next.
    BasicApiProvider::setTransferTimeout(500ms);
}

void FrameTest::TearDown()
{
    BasicApiProvider::setTransferTimeout(60s);
}

void FrameTest::answerWholeStartUp()
{
    // forceUpdate is true here, yet no update follows, because the version sent equals the app's
    // own.
    server.answer("common/getSoftwareVersion",
                  ScriptedAnswer::fromJson(versionAnswer(KOVANTA_APP_VERSION, true)));
    // Staff member first, then the business record: both are "common/getOne".
    server.answerOnce("common/getOne",
                      ScriptedAnswer::fromJson(staffAnswer(ordered_json::object())));
    server.answerOnce("common/getOne", ScriptedAnswer::fromJson(businessAnswer("Rao Mobiles")));
    server.answer("common/getMultipleAll",
                  ScriptedAnswer::fromJson(catalogueAnswer({productTypeDoc("Mobile", 18, true)})));
}

void FrameTest::signIn(const std::string &staffId)
{
    setMyStorage(QStringLiteral("token"), tokenFor(staffId));
}

void FrameTest::runStartUpLoading()
{
    // A failed ASSERT leaves only this helper; the calling test goes on, already marked as failed.
    ASSERT_TRUE(waitForTask(global->fetchInitData()));
}

std::vector<std::string> FrameTest::commandsSent() const
{
    return server.commands();
}

std::vector<std::string> FrameTest::bannerLines() const
{
    return banners.lines();
}
