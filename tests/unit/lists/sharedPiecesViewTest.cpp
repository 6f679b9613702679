/*
 * Drives the fixture search page with real key presses and clicks in an offscreen window and
 * checks which items appear. SetUp opens the window, loads the QML page and pushes it with the
 * controller, its dial and its filters as properties; the tests then find items by name. Items
 * come and go with the state of the page, so a test waits for an item before using it where an
 * action has to bring it up first. TearDown fails a test that caused QML warnings.
 */
#include "listsFixture.h"

#include "app/routes/navigator.h"
#include "fixture/fixtureSearchController.h"
#include "support/viewHarness.h"

#include <QQmlComponent>

namespace {

// The fixture search page in a real window, offscreen: the one-tab search layout, bill cards
// with their date blocks, a labelled speed dial and the filters drawer drawing a form.
class SharedPiecesViewTest : public ListsTest
{
protected:
    // The order matters: the component is built on the view's engine, the page is pushed from that
    // component, and the wait for the tab area ensures that the page is there before a test looks
    // for items.
    void SetUp() override
    {
        ListsTest::SetUp();
        ASSERT_TRUE(view.open(800, 600)) << view.error().toStdString();
        const QString file =
            support::testSourceFile(QStringLiteral("unit/lists/FixtureSearchPage.qml"));
        component = std::make_unique<QQmlComponent>(&view.engine, QUrl::fromLocalFile(file));
        ASSERT_TRUE(component->isReady()) << component->errorString().toStdString();
        ASSERT_TRUE(view.pushPage(
            QVariant::fromValue(component.get()),
            {{QStringLiteral("controller"), QVariant::fromValue<QObject *>(&page)},
             {QStringLiteral("dial"), QVariant::fromValue<QObject *>(page.dial())},
             {QStringLiteral("filters"), QVariant::fromValue<QObject *>(page.filters())}}));
        ASSERT_TRUE(view.waitFor(QStringLiteral("tab1Area")));
    }
    void TearDown() override
    {
        // Closing comes before the check so that warnings given while the window closes count too.
        view.closeWindow();
        EXPECT_EQ(view.warnings(), std::vector<std::string>{}) << "QML warnings while shown";
    }
    QString textOf(const QString &parent, const QString &name) const
    {
        QQuickItem *found = view.itemIn(parent, name);
        // The marker tells an item that was not found from one whose text is empty.
        return found ? found->property("text").toString() : QStringLiteral("<none>");
    }

    // Members are destroyed in reverse order: the component goes before the engine in the view,
    // and the page outlives the items that are bound to it.
    FixtureSearchController page;
    Navigator navigator{&registry};
    ViewHarness view;
    std::unique_ptr<QQmlComponent> component;
};

TEST_F(SharedPiecesViewTest, SearchesOnlyWhenAskedAndDrawsBills)
{
    page.onReady();
    // A missing request can only be seen by letting time pass. With nothing loading, the skeleton
    // is absent and the empty view stands in its place.
    EXPECT_TRUE(server.noRequestWithin(200ms)) << "nothing is asked before a search";
    EXPECT_EQ(view.item(QStringLiteral("skeleton")), nullptr);
    EXPECT_NE(view.item(QStringLiteral("emptyView")), nullptr);
    EXPECT_EQ(view.item(QStringLiteral("filterButton")), nullptr);
    EXPECT_NE(view.itemIn(QStringLiteral("searchTabBar"), QStringLiteral("tab1")), nullptr);

    server.answer("common/getAll", listAnswer({staffRecord("s1", "Asha")}));
    QQuickItem *search = view.item(QStringLiteral("searchTab1"));
    ASSERT_NE(search, nullptr);
    // Key events go to the item with focus, so without this the typed letters would miss the
    // search field.
    search->forceActiveFocus();
    // Looping over a std::string leaves out the closing zero of the literal, which would otherwise
    // be sent as one more key.
    for (const char c : std::string("as"))
        QTest::keyClick(view.window(), c);
    QTest::keyClick(view.window(), Qt::Key_Return);
    ASSERT_TRUE(server.waitForRequests(1));
    // One text searched in two fields becomes an $or of two regex conditions, and this sits beside
    // the status condition in the $and.
    EXPECT_EQ(server.lastRequest().body,
              R"({"useModel":"AdminStaff","useMessage":"Staff Search","useWhere":{"$and":[{"$or":)"
              R"([{"staffName":{"$regex":"as","$options":"i"}},{"staffContact":{"$regex":"as",)"
              R"("$options":"i"}}]},{"status":1}]},"useLimit":200,"usePage":1})");
    ASSERT_TRUE(view.waitFor(QStringLiteral("bill0")));
    EXPECT_EQ(textOf(QStringLiteral("bill0"), QStringLiteral("billTitle")), "Asha");
    EXPECT_EQ(textOf(QStringLiteral("bill0"), QStringLiteral("billAmount")), "₹1,234.50");
    EXPECT_EQ(textOf(QStringLiteral("bill0"), QStringLiteral("dateBlockDay")), "05");
}

TEST_F(SharedPiecesViewTest, SpeedDialAndFiltersDrawer)
{
    QQuickItem *dial = view.item(QStringLiteral("speedDial"));
    ASSERT_NE(dial, nullptr);
    view.click(dial);
    ASSERT_TRUE(view.waitFor(QStringLiteral("speedDialAction0")));
    view.click(QStringLiteral("speedDialAction0"));
    EXPECT_EQ(page.dialRuns, 1);

    // The drawer is opened through a function of the QML page, which C++ can reach only by name.
    // The staffCity field shows that the form inside was drawn.
    QMetaObject::invokeMethod(view.item(QStringLiteral("fixtureSearchPage")), "openFilters");
    ASSERT_TRUE(view.waitFor(QStringLiteral("staffCity")));
    EXPECT_NE(view.item(QStringLiteral("applyFilters")), nullptr);
}

// An action's label is pressed as its round icon is: each runs the action once and closes
// the dial.
TEST_F(SharedPiecesViewTest, ASpeedDialLabelRunsItsActionOnce)
{
    for (const char *target : {"speedDialAction0", "speedDialLabel0"}) {
        SCOPED_TRACE(target);
        // Both rounds share one page, so the count has to start again from zero.
        page.dialRuns = 0;
        QQuickItem *dial = view.item(QStringLiteral("speedDial"));
        ASSERT_NE(dial, nullptr);
        view.click(dial);
        ASSERT_TRUE(view.waitFor(QString::fromLatin1(target)));
        view.click(QString::fromLatin1(target));
        // The dial must have closed before the next round, or its first click would meet an open
        // dial.
        ASSERT_TRUE(
            view.waitFor([this] { return !view.item(QStringLiteral("speedDialAction0")); }, 2000));
        EXPECT_EQ(page.dialRuns, 1);
    }
}

} // namespace
