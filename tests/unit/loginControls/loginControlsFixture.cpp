#include "loginControlsFixture.h"

#include "app/lockedFiles/storage/myStorage.h"

void LoginControlsTest::SetUp()
{
    setMyStorage(QStringLiteral("token"), testToken("me1"));
    recordFormPages();
    page = std::make_unique<LoginControlsController>();
}

void LoginControlsTest::TearDown()
{
    page.reset();
}

void LoginControlsTest::signIn(const Json &staff, const std::string &countryCode)
{
    Json business = recordFixture("businessInfo");
    business["countryCode"] = countryCode;
    ASSERT_TRUE(SignedInApp::signIn(staff, business));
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
