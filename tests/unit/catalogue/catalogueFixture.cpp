/*
 * Carries out the steps the catalogue tests share: signing in, loading the app-wide lists, filling
 * a tab, reading and saving the opened form, and picking out what was sent. Each scripted list
 * answer is set before the action that asks for it, and the requests of the sign-in are cleared so
 * that a test counts just its own. The waits give up after five seconds.
 */
#include "catalogueFixture.h"

#include "app/lockedFiles/storage/myStorage.h"

void CatalogueTest::SetUp()
{
    setMyStorage(QStringLiteral("token"), support::testToken("me1"));
    recordFormPages();
}

void CatalogueTest::TearDown()
{
    page.reset();
}

void CatalogueTest::signInWith(const CatalogueLists &lists, const Json &rights)
{
    Json staff = support::recordFixture("singleStaffInfo");
    staff["accessLevel"]["activityControls"] = rights;
    // A failed ASSERT returns from this helper alone; the calling test runs on.
    ASSERT_TRUE(signIn(staff, support::recordFixture("businessInfo")));
    server.answer("common/getMultipleAll", support::catalogueListsAnswer(lists));
    ASSERT_TRUE(waitForTask(global->fetchRecords()));
    ASSERT_EQ(global->productTypes().size(), lists.productTypes.size());
    server.clearRequests();
    banners.clear();
}

void CatalogueTest::load(int tabIndex, const std::vector<Json> &docs, bool hasNextPage)
{
    server.answerOnce("common/getAll", listAnswer(docs, hasNextPage));
    // A tab can show as loading with no fetch behind it, which a negative generation tells.
    // Reloading just then, or when the tab is idle, avoids a second request while one is already
    // on its way to the scripted answer.
    if (!page->tab(tabIndex)->isLoading() || page->tab(tabIndex)->fetchingGeneration() < 0)
        page->reload(tabIndex, QStringLiteral("init"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page->tab(tabIndex)->isLoading(); }, 5000));
    ASSERT_EQ(page->tab(tabIndex)->data()->count(), int(docs.size()));
}

FormModel *CatalogueTest::openedFields() const
{
    // openedForm takes the last element, so an empty list must be caught first.
    return pages->opened.empty()
               ? nullptr
               : qobject_cast<FormModel *>(
                     openedForm().value(QStringLiteral("formFields")).value<QObject *>());
}

FormField *CatalogueTest::openedField(const QString &key) const
{
    FormModel *form = openedFields();
    return form ? form->field(key) : nullptr;
}

std::vector<std::string> CatalogueTest::openedKeys() const
{
    std::vector<std::string> keys;
    if (FormModel *form = openedFields()) {
        for (const FormField *f : form->fields())
            keys.push_back(f->key().toStdString());
    }
    return keys;
}

void CatalogueTest::pressSave() const
{
    auto *save = qobject_cast<FormAction *>(
        openedForm().value(QStringLiteral("saveButtonTrigger")).value<QObject *>());
    ASSERT_NE(save, nullptr);
    save->trigger();
}

RecordedRequest CatalogueTest::onlyRequestTo(const std::string &command)
{
    EXPECT_TRUE(QTest::qWaitFor([&] { return !server.requestsTo(command).empty(); }, 5000))
        << "nothing sent to " << command;
    const auto sent = server.requestsTo(command);
    EXPECT_EQ(sent.size(), 1u) << command;
    // The empty request lets the caller's comparisons fail instead of reading the front of an
    // empty vector.
    return sent.empty() ? RecordedRequest{} : sent.front();
}

bool CatalogueTest::waitUntilIdle()
{
    return QTest::qWaitFor([this] { return !global->isProcessing(); }, 5000);
}
