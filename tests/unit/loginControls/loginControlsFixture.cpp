#include "loginControlsFixture.h"

#include "app/lockedFiles/api/basicApiProvider.h"
#include "app/lockedFiles/storage/myStorage.h"

#include <QByteArray>
#include <filesystem>
#include <fstream>

namespace {
const char *stamp = "2024-03-05T10:00:00.000Z";

Json recordFixture(const std::string &name)
{
    const auto folder = std::filesystem::path(__FILE__).parent_path() / "../../records/fixtures";
    std::ifstream file(folder / (name + ".json"));
    return Json::parse(file);
}

QString tokenFor(const std::string &staffId)
{
    const auto part = [](const Json &json) {
        return QByteArray::fromStdString(json.dump())
            .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    };
    return QString::fromLatin1(part({{"alg", "HS256"}}) + '.' +
                               part({{"_id", staffId}, {"newDbName", "shop1"}}) + ".c2ln");
}

ScriptedAnswer emptyLists(int count)
{
    Json lists = Json::array();
    for (int i = 0; i < count; ++i)
        lists.push_back({{"data", {{"docs", Json::array()}, {"hasNextPage", false}}}});
    return ScriptedAnswer::fromJson({{"data", lists}});
}
} // namespace

Json levelRecord(const std::string &id, const std::string &name, int status, Json pageControls,
                 Json activityControls)
{
    return {{"_id", id},
            {"accessName", name},
            {"pageControls", std::move(pageControls)},
            {"activityControls", std::move(activityControls)},
            {"status", status},
            {"createdAt", stamp},
            {"updatedAt", stamp}};
}

Json staffRecord(const std::string &id, const std::string &name, const Json &level,
                 const std::string &profileImage)
{
    return {{"_id", id},
            {"staffName", name},
            {"staffContact", "9876543210"},
            {"staffPassword", "stored-secret"},
            {"profileImage", profileImage},
            {"accessLevel", level},
            {"otp", 482913},
            {"status", 1},
            {"createdAt", stamp},
            {"updatedAt", stamp}};
}

ScriptedAnswer listAnswer(const std::vector<Json> &docs)
{
    return ScriptedAnswer::fromJson(
        {{"message", "List"}, {"data", {{"docs", docs}, {"hasNextPage", false}}}});
}

void LoginControlsTest::SetUp()
{
    ASSERT_TRUE(waitForTask(setupDefaultStorage()));
    setMyStorage(QStringLiteral("token"), tokenFor("me1"));
    BasicApiProvider::setTransferTimeout(2s);
    global = new GlobalController(std::make_unique<SteadyConnection>());
    registry.put(global);
    global->setIsProcessing(false); // as the form page leaves it when it opens
    FormPages::install(pages);
    page = std::make_unique<LoginControlsController>();
}

void LoginControlsTest::TearDown()
{
    page.reset();
    FormPages::install(nullptr);
    BasicApiProvider::setTransferTimeout(60s);
}

void LoginControlsTest::signIn(const Json &staff, const std::string &countryCode)
{
    Json business = recordFixture("businessInfo");
    business["countryCode"] = countryCode;
    server.answer("common/getSoftwareVersion",
                  ScriptedAnswer::fromJson(
                      {{"data", {{"softVersion", KOVANTA_APP_VERSION}, {"forceUpdate", false}}}}));
    server.answerOnce("common/getOne", ScriptedAnswer::fromJson({{"data", staff}}));
    server.answerOnce("common/getOne", ScriptedAnswer::fromJson({{"data", business}}));
    server.answer("common/getMultipleAll", emptyLists(5));
    ASSERT_TRUE(waitForTask(global->fetchInitData()));
    ASSERT_TRUE(global->currentStaff().has_value());
    ASSERT_TRUE(global->currentBusiness().has_value());
    global->setIsProcessing(false);
    server.clearRequests();
    banners.clear();
}

void LoginControlsTest::loadLevels(const std::vector<Json> &levels)
{
    server.answerOnce("common/getAll", listAnswer(levels));
    page->fetchDataTab2(QStringLiteral("init"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !page->tab2()->isLoading(); }, 5000));
    ASSERT_EQ(page->tab2()->data()->count(), int(levels.size()));
}

void LoginControlsTest::loadStaff(const std::vector<Json> &staff)
{
    server.answerOnce("common/getAll", listAnswer(staff));
    page->filterHelper(QString());
    ASSERT_TRUE(QTest::qWaitFor([this] { return !page->tab1()->isLoading(); }, 5000));
    ASSERT_EQ(page->tab1()->data()->count(), int(staff.size()));
}

FormModel *LoginControlsTest::openedFields() const
{
    return pages->opened.empty()
               ? nullptr
               : qobject_cast<FormModel *>(
                     openedForm().value(QStringLiteral("formFields")).value<QObject *>());
}

FormField *LoginControlsTest::openedField(const QString &key) const
{
    FormModel *form = openedFields();
    return form ? form->field(key) : nullptr;
}

std::vector<std::string> LoginControlsTest::openedKeys() const
{
    std::vector<std::string> keys;
    if (FormModel *form = openedFields()) {
        for (const FormField *f : form->fields())
            keys.push_back(f->key().toStdString() + (f->shown() ? "" : " (hidden)"));
    }
    return keys;
}

void LoginControlsTest::pressSave() const
{
    auto *save = qobject_cast<FormAction *>(
        openedForm().value(QStringLiteral("saveButtonTrigger")).value<QObject *>());
    ASSERT_NE(save, nullptr);
    save->trigger();
}

void LoginControlsTest::pressDelete() const
{
    auto *remove = qobject_cast<FormAction *>(
        openedForm().value(QStringLiteral("deleteButtonTrigger")).value<QObject *>());
    ASSERT_NE(remove, nullptr);
    remove->trigger();
}

RecordedRequest LoginControlsTest::onlyRequestTo(const std::string &command)
{
    EXPECT_TRUE(QTest::qWaitFor([&] { return !server.requestsTo(command).empty(); }, 5000))
        << "nothing sent to " << command;
    const auto sent = server.requestsTo(command);
    EXPECT_EQ(sent.size(), 1u) << command;
    return sent.empty() ? RecordedRequest{} : sent.front();
}

bool LoginControlsTest::waitUntilIdle()
{
    return QTest::qWaitFor([this] { return !global->isProcessing(); }, 5000);
}
