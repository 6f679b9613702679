/*
 * Puts a test in the state after sign-in: the constructor sets up storage, stores a token and
 * builds the app-wide controller, then signIn() scripts the server's answers and runs the
 * controller's start-up loading against them. Form pages are plain QObjects on a stack, so a test
 * can tell which one is on top. Answers have to be scripted before the loading that asks for them
 * starts.
 */
#include "signedInApp.h"

#include "app/lockedFiles/api/basicApiProvider.h"
#include "app/lockedFiles/storage/myStorage.h"
#include "support/taskWait.h"

#include <QByteArray>
#include <filesystem>
#include <fstream>

using namespace std::chrono_literals;

RecordedFormPages::RecordedFormPages()
    : m_listPage(std::make_unique<QObject>())
{}

RecordedFormPages::~RecordedFormPages() = default;

void RecordedFormPages::open(const QVariantMap &arguments)
{
    opened.push_back(arguments);
    m_stack.push_back(std::make_unique<QObject>());
}

void RecordedFormPages::close()
{
    // Counted even when no page is open. back() pops without counting, so closed leaves out the
    // user's own departures.
    ++closed;
    if (!m_stack.empty())
        m_stack.pop_back();
}

QObject *RecordedFormPages::pageOnTop() const
{
    return m_stack.empty() ? m_listPage.get() : m_stack.back().get();
}

void RecordedFormPages::back()
{
    if (!m_stack.empty())
        m_stack.pop_back();
}

namespace support {

QString testToken(const std::string &staffId)
{
    const auto part = [](const nlohmann::ordered_json &json) {
        // The parts of a JWT are base64url without "=" padding.
        return QByteArray::fromStdString(json.dump())
            .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    };
    return QString::fromLatin1(part({{"alg", "HS256"}}) + '.' +
                               part({{"_id", staffId}, {"newDbName", "shop1"}}) + ".c2ln");
}

nlohmann::ordered_json recordFixture(const std::string &name)
{
    const auto folder = std::filesystem::path(KOVANTA_TEST_SOURCE_DIR) / "records/fixtures";
    std::ifstream file(folder / (name + ".json"));
    return nlohmann::ordered_json::parse(file);
}

QString testSourceFile(const QString &path)
{
    return QStringLiteral(KOVANTA_TEST_SOURCE_DIR "/") + path;
}

ScriptedAnswer emptyLists(int count)
{
    nlohmann::ordered_json lists = nlohmann::ordered_json::array();
    for (int i = 0; i < count; ++i)
        lists.push_back(
            {{"data", {{"docs", nlohmann::ordered_json::array()}, {"hasNextPage", false}}}});
    return ScriptedAnswer::fromJson({{"data", lists}});
}

} // namespace support

using support::emptyLists;
using support::testToken;

SignedInApp::SignedInApp()
{
    waitForTask(setupDefaultStorage());
    setMyStorage(QStringLiteral("token"), testToken());
    // This limit belongs to the class, not to this object, so the destructor has to set 60 s again
    // for later tests.
    BasicApiProvider::setTransferTimeout(2s);
    global = new GlobalController(std::make_unique<SteadyConnection>());
    registry.put(global);
}

SignedInApp::~SignedInApp()
{
    FormPages::install(nullptr);
    BasicApiProvider::setTransferTimeout(60s);
}

bool SignedInApp::grantActivityControls(const nlohmann::ordered_json &activityControls)
{
    nlohmann::ordered_json staff = support::recordFixture("singleStaffInfo");
    // The reload brings the fixture's record with these controls, not the staff record given to
    // signIn().
    staff["accessLevel"]["activityControls"] = activityControls;
    server.answerOnce("common/getOne", ScriptedAnswer::fromJson({{"data", staff}}));
    const bool arrived = waitForTask(global->fetchUserData());
    server.clearRequests();
    return arrived;
}

void SignedInApp::recordFormPages()
{
    FormPages::install(pages);
}

bool SignedInApp::signIn(const nlohmann::ordered_json &staff,
                         const nlohmann::ordered_json &business)
{
    server.answer("common/getSoftwareVersion",
                  ScriptedAnswer::fromJson(
                      {{"data", {{"softVersion", KOVANTA_APP_VERSION}, {"forceUpdate", false}}}}));
    // Both records are asked for with the same command, so the order decides: the first request
    // gets the staff, the second the business.
    server.answerOnce("common/getOne", ScriptedAnswer::fromJson({{"data", staff}}));
    server.answerOnce("common/getOne", ScriptedAnswer::fromJson({{"data", business}}));
    server.answer("common/getMultipleAll", emptyLists(5));
    const bool finished = waitForTask(global->fetchInitData());
    server.clearRequests();
    banners.clear();
    return finished && global->currentStaff().has_value() && global->currentBusiness().has_value();
}
