#include "listsFixture.h"

#include "app/dynamicFiles/commonArea/controllers/commonAreaController.h"
#include "app/routes/navigator.h"

#include "support/longListChecks.h"
#include "support/viewHarness.h"

#include <QQmlComponent>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(KovantaPlugin)

namespace {

std::vector<nlohmann::ordered_json> docs(int first, int count)
{
    std::vector<nlohmann::ordered_json> records;
    for (int i = first; i < first + count; ++i)
        records.push_back(staffRecord("s" + std::to_string(i), "Staff " + std::to_string(i)));
    return records;
}

// The fixture list page in a real window, offscreen, with the app's page stack and form page.
class FixturePageTest : public ListsTest
{
protected:
    void SetUp() override
    {
        ListsTest::SetUp();
        FormPages::install(nullptr); // the real navigator this time
        registry.lazyPut<CommonAreaController>();
        ASSERT_TRUE(view.open(800, 600)) << view.error().toStdString();

        const QString pageFile =
            support::testSourceFile(QStringLiteral("unit/lists/FixtureStaffPage.qml"));
        pageComponent =
            std::make_unique<QQmlComponent>(&view.engine, QUrl::fromLocalFile(pageFile));
        ASSERT_TRUE(pageComponent->isReady()) << pageComponent->errorString().toStdString();
        ASSERT_TRUE(
            view.pushPage(QVariant::fromValue(pageComponent.get()),
                          {{QStringLiteral("controller"), QVariant::fromValue<QObject *>(&page)}}));
        ASSERT_TRUE(QTest::qWaitFor([this] { return item("tab1Area") != nullptr; }, 3000));
    }
    void TearDown() override
    {
        view.closeWindow();
        EXPECT_EQ(view.warnings(), std::vector<std::string>{})
            << "QML warnings while the view was up";
    }

    QQuickItem *item(const QString &name) const { return view.item(name); }
    // The centre of target lies in the list's shown area (not scrolled away under the tab bar).
    bool shownInList(QQuickItem *target) const
    {
        QQuickItem *list = item(QStringLiteral("listView"));
        if (!list)
            return false;
        const QPointF centre =
            target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        return list->mapRectToScene(QRectF(0, 0, list->width(), list->height())).contains(centre);
    }
    void click(QQuickItem *target) { view.click(target); }
    void typeText(const char *text)
    {
        for (const char *c = text; *c; ++c)
            QTest::keyClick(view.window(), *c);
    }

    FixtureStaffController page;
    Navigator navigator{&registry};
    ViewHarness view;
    std::unique_ptr<QQmlComponent> pageComponent;
};

TEST_F(FixturePageTest, SearchScrollOpenARowAndSave)
{
    server.answerOnce("common/getAll", listAnswer(docs(0, 12), true, 2)); // first load
    server.answerOnce("common/getAll", listAnswer(docs(0, 12), true, 2)); // the search
    server.answerOnce("common/getAll", listAnswer(docs(12, 3), false));   // the next page
    server.answer("common/getAll", listAnswer(docs(0, 2), false));        // after the save
    server.answer("common/updateOne", ScriptedAnswer::json(R"({"message":"Staff Updated"})"));

    page.start();
    ASSERT_TRUE(QTest::qWaitFor([this] { return item("row0") != nullptr; }, 5000));
    EXPECT_EQ(item("skeleton"), nullptr);

    QQuickItem *search = item("searchTab1");
    ASSERT_NE(search, nullptr);
    // As a user would: wait until the search row is on screen, then click into it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownInList(search); }, 3000))
        << "the search row stays scrolled away above the rows";
    click(search);
    ASSERT_TRUE(search->hasActiveFocus());
    typeText("abc");
    QTest::keyClick(view.window(), Qt::Key_Return);
    ASSERT_TRUE(server.waitForRequests(2));
    EXPECT_EQ(server.lastRequest().json()["useWhere"]["$and"][0]["$or"][1].dump(),
              R"({"staffContact":{"$regex":"abc","$options":"i"}})");
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return !page.tab1()->isLoading() && item("row0"); }, 5000));

    auto *list = qobject_cast<QQuickItem *>(item("listView"));
    ASSERT_NE(list, nullptr);
    const qreal end = list->property("contentHeight").toReal() - list->height() +
                      list->property("originY").toReal();
    list->setProperty("contentY", end);
    ASSERT_TRUE(server.waitForRequests(3));
    EXPECT_EQ(server.lastRequest().json().value("usePage", 0), 2);
    ASSERT_TRUE(QTest::qWaitFor([this] { return page.tab1()->data()->count() == 15; }, 5000));
    EXPECT_FALSE(page.tab1()->moreData());

    list->setProperty("contentY", list->property("originY").toReal());
    QTest::qWait(50);
    click(item("row1"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return item("saveButton") != nullptr; }, 3000));
    auto *title = item("pageTitle");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->property("text").toString(), "Edit Staff Info");
    EXPECT_NE(item("deleteButton"), nullptr);

    QQuickItem *name = item("staffName");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->property("text").toString(), "Staff 1");
    click(name);
    typeText("X");
    click(item("saveButton"));
    ASSERT_TRUE(server.waitForRequests(4));
    const RecordedRequest save = server.requestsTo("common/updateOne").at(0);
    EXPECT_EQ(save.method, "PUT");
    EXPECT_EQ(save.body,
              R"({"useModel":"AdminStaff","useData":{"staffName":"Staff 1X",)"
              R"("staffContact":"9876543210"},"useMessage":"Staff Info","useUpdateWhere":"s1"})");
    ASSERT_TRUE(QTest::qWaitFor([this] { return item("saveButton") == nullptr; }, 5000))
        << "the form page closes after the save";
    ASSERT_TRUE(server.waitForRequests(5));
    EXPECT_EQ(server.lastRequest().json().value("usePage", 0), 1);
    EXPECT_EQ(banners.shown().back(), (Banner{"success", "Staff Updated"}));
}

// A long list has its end within reach: a scroll bar that is drawn, offered to the
// accessibility tree and dragged to the last row, and the list keys.
TEST_F(FixturePageTest, ALongListHasAScrollBarAndTheListKeys)
{
    server.answer("common/getAll", listAnswer(docs(0, 200), false));
    page.start();
    ASSERT_TRUE(view.waitFor(QStringLiteral("row0")));
    QQuickItem *list = item(QStringLiteral("listView"));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->property("count").toInt() == 200; }, 5000));
    QQuickItem *bar = view.itemIn(QStringLiteral("tab1Area"), QStringLiteral("listScrollBar"));
    EXPECT_TRUE(support::scrollBarDrawn(bar));
    EXPECT_TRUE(support::reachesEndsByKeys(view.window(), list));
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(support::dragsToTheEnd(view.window(), bar, list));

    // A short list draws no bar.
    server.answer("common/getAll", listAnswer(docs(0, 2), false));
    page.reload(0, QStringLiteral("topTabBar"));
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->property("count").toInt() == 2; }, 5000));
    EXPECT_TRUE(view.waitFor(
        [&] { return bar->property("contentItem").value<QQuickItem *>()->opacity() == 0; }));
}

// The reload after a save comes back at the saved record's row, a paged list loading on
// until the row is among its rows again; a record that has left the list leaves the reload at
// the top.
TEST_F(FixturePageTest, AnEditsReloadComesBackToTheEditedRow)
{
    server.answerOnce("common/getAll", listAnswer(docs(0, 40), true, 2));
    server.answerOnce("common/getAll", listAnswer(docs(40, 40), false));
    server.answer("common/updateOne", ScriptedAnswer::json(R"({"message":"Staff Updated"})"));
    page.start();
    ASSERT_TRUE(view.waitFor(QStringLiteral("row0")));
    QQuickItem *list = item(QStringLiteral("listView"));
    ASSERT_NE(list, nullptr);
    list->forceActiveFocus();
    view.press(Qt::Key_End); // the next page comes with the end
    ASSERT_TRUE(QTest::qWaitFor([this] { return page.tab1()->data()->count() == 80; }, 5000));
    view.press(Qt::Key_End);
    ASSERT_TRUE(QTest::qWaitFor([&] { return support::rowInView(list, 78); }, 5000));

    const auto saveRow = [&](int row) {
        click(item(QStringLiteral("row") + QString::number(row)));
        ASSERT_TRUE(view.waitFor(QStringLiteral("saveButton")));
        click(item(QStringLiteral("staffName")));
        typeText("X");
        click(item(QStringLiteral("saveButton")));
        ASSERT_TRUE(view.waitFor([this] { return item(QStringLiteral("saveButton")) == nullptr; }));
    };
    server.answerOnce("common/getAll", listAnswer(docs(0, 40), true, 2));
    server.answerOnce("common/getAll", listAnswer(docs(40, 40), false));
    saveRow(78);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return page.tab1()->placeToKeep().isEmpty() && !page.tab1()->isLoading(); }, 5000));
    EXPECT_EQ(page.tab1()->data()->count(), 80) << "the reload loaded on to the edited row";
    EXPECT_TRUE(view.waitFor([&] { return support::rowInView(list, 78); }));
    EXPECT_FALSE(support::rowInView(list, 0));

    // Gone from the list: the reload stays at its top, with its first page only.
    server.answerOnce("common/getAll", listAnswer(docs(0, 40), true, 2));
    server.answerOnce("common/getAll", listAnswer(docs(40, 30), false));
    saveRow(79);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return page.tab1()->placeToKeep().isEmpty() && !page.tab1()->isLoading(); }, 5000));
    EXPECT_TRUE(view.waitFor([&] { return support::rowInView(list, 0); }));
}

// A reload the server does not answer keeps the rows on show with a note and "Try Again"
// under them; a first load that fails shows that note, never the empty-list picture.
TEST_F(FixturePageTest, AFailedLoadSaysSoAndOffersTryAgain)
{
    server.answerOnce("common/getAll", ScriptedAnswer::closeConnection());
    page.start();
    ASSERT_TRUE(QTest::qWaitFor([this] { return item("loadFailedView") != nullptr; }, 5000));
    EXPECT_EQ(item("emptyView"), nullptr) << "a failed fetch is no empty list";
    EXPECT_EQ(item("skeleton"), nullptr);
    EXPECT_EQ(item("row0"), nullptr);

    server.answerOnce("common/getAll", listAnswer(docs(0, 2), false));
    click(item("retryButton"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return item("row1") != nullptr; }, 5000));
    EXPECT_EQ(item("loadFailedView"), nullptr);
    EXPECT_EQ(item("emptyView"), nullptr);

    server.answerOnce("common/getAll", ScriptedAnswer::closeConnection());
    page.selectTab(0);
    ASSERT_TRUE(QTest::qWaitFor([this] { return item("loadFailedView") != nullptr; }, 5000));
    EXPECT_EQ(item("emptyView"), nullptr);
    ASSERT_NE(item("row0"), nullptr) << "the rows stay";
    EXPECT_EQ(item("row0")->property("text").toString(), "Staff 0  9876543210");
    EXPECT_NE(item("row1"), nullptr);
    EXPECT_NE(item("retryButton"), nullptr);

    // A load that works with no rows is the empty list.
    server.answerOnce("common/getAll", listAnswer({}, false));
    click(item("retryButton"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return item("emptyView") != nullptr; }, 5000));
    EXPECT_EQ(item("loadFailedView"), nullptr);
    EXPECT_EQ(item("row0"), nullptr);
}

// From the keyboard: a search sent with Enter keeps the focus in its box once the rows are
// back; a row opened with Enter opens its form with the first field focused, typed into at
// once; Escape leaves the form unsaved, back on the list.
TEST_F(FixturePageTest, TheKeyboardSearchesOpensARowsFormAndLeavesIt)
{
    server.answerOnce("common/getAll", listAnswer(docs(0, 3), false)); // first load
    server.answer("common/getAll", listAnswer(docs(0, 2), false));     // the searches
    page.start();
    ASSERT_TRUE(QTest::qWaitFor([this] { return item("row0") != nullptr; }, 5000));
    QQuickItem *search = item("searchTab1");
    ASSERT_NE(search, nullptr);
    search->forceActiveFocus(Qt::TabFocusReason);
    typeText("Staff");
    QTest::keyClick(view.window(), Qt::Key_Return);
    ASSERT_TRUE(server.waitForRequests(2));
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return !page.tab1()->isLoading() && item("row1"); }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("searchTab1") != nullptr; }, 3000));
    EXPECT_TRUE(item("searchTab1")->hasActiveFocus()) << "the box keeps the focus";
    // Left and reached again by Tab, the box's search is selected: the next one replaces it.
    item("row0")->forceActiveFocus(Qt::TabFocusReason);
    item("searchTab1")->forceActiveFocus(Qt::TabFocusReason);
    EXPECT_EQ(item("searchTab1")->property("selectedText").toString(), "Staff");
    // Emptied, the box reloads the list and keeps the focus too.
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(view.window(), Qt::Key_Backspace);
    ASSERT_TRUE(server.waitForRequests(3));
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return !page.tab1()->isLoading() && item("row1"); }, 5000));
    EXPECT_TRUE(item("searchTab1")->hasActiveFocus()) << "the emptied box keeps the focus";

    item("row1")->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(view.window(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([this] { return item("saveButton") != nullptr; }, 3000));
    ASSERT_TRUE(QTest::qWaitFor(
        [this] {
            QQuickItem *name = item("staffName");
            return name && name->hasActiveFocus();
        },
        3000))
        << "the form's first field takes the focus";
    QTest::keyClick(view.window(), Qt::Key_End);
    typeText("X");
    EXPECT_EQ(item("staffName")->property("text").toString(), "Staff 1X");
    QTest::keyClick(view.window(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([this] { return item("saveButton") == nullptr; }, 3000))
        << "Escape leaves the form page";
    EXPECT_NE(item("row1"), nullptr);
    EXPECT_TRUE(server.requestsTo("common/updateOne").empty());
}

} // namespace
