#include "loginControlsFixture.h"

#include "app/dynamicFiles/commonArea/controllers/commonAreaController.h"
#include "app/routes/navigator.h"

#include "support/viewHarness.h"

#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(KovantaPlugin)

namespace {

// A staff login whose keys also read as an access level of that status: the page's first
// two list requests may then be answered in either order.
Json levelAndStaff(const std::string &id, const std::string &name, int status)
{
    const Json level = levelRecord(id, name, status);
    Json doc = staffRecord(id, "Staff of " + name, level);
    for (const auto &[key, value] : level.items())
        doc[key] = value;
    return doc;
}

// The login controls page in a real window, offscreen, with the app's page stack and form page.
class LoginControlsViewTest : public LoginControlsTest
{
protected:
    void SetUp() override
    {
        LoginControlsTest::SetUp();
        FormPages::install(nullptr); // the real navigator this time
        registry.lazyPut<CommonAreaController>();
        ASSERT_TRUE(view.open(1000, 700)) << view.error().toStdString();
    }
    void TearDown() override
    {
        view.closeWindow();
        LoginControlsTest::TearDown();
        EXPECT_EQ(view.warnings(), std::vector<std::string>{})
            << "QML warnings while the view was up";
    }

    void pushView()
    {
        ASSERT_TRUE(view.pushPage(
            QUrl(QStringLiteral(
                "qrc:/qt/qml/Kovanta/app/modules/loginControls/views/LoginControlsView.qml")),
            {{QStringLiteral("controller"), QVariant::fromValue<QObject *>(page.get())}}));
        ASSERT_TRUE(QTest::qWaitFor([this] { return item("tab1Area") != nullptr; }, 3000));
    }
    QQuickItem *item(const QString &name, bool visibleOnly = true) const
    {
        return view.item(name, visibleOnly);
    }
    QQuickItem *itemIn(const QString &parent, const QString &name, bool visibleOnly) const
    {
        return view.itemIn(parent, name, visibleOnly);
    }
    void click(QQuickItem *target) { view.click(target); }
    bool waitFor(const QString &name) { return view.waitFor(name); }
    QQuickWindow *window() const { return view.window(); }

    Navigator navigator{&registry};
    ViewHarness view;
};

TEST_F(LoginControlsViewTest, ListsRowsAndOpensTheForms)
{
    server.answer("common/getAll", listAnswer({levelAndStaff("lv2", "Owner", 2),
                                               levelAndStaff("lv1", "Counter", 1)}));
    pushView();
    ASSERT_TRUE(waitFor(QStringLiteral("staffRow1")));
    EXPECT_EQ(server.requestsTo("common/getAll").size(), 2u);
    EXPECT_EQ(itemIn(QStringLiteral("staffRow0"), QStringLiteral("staffName"), true)
                  ->property("text")
                  .toString(),
              "Staff of Owner");
    EXPECT_EQ(itemIn(QStringLiteral("staffRow0"), QStringLiteral("levelName"), true)
                  ->property("text")
                  .toString(),
              "Owner");
    EXPECT_NE(item(QStringLiteral("filterButton")), nullptr);

    // The filter drawer offers "All" and the loaded levels.
    click(item(QStringLiteral("filterButton")));
    ASSERT_TRUE(waitFor(QStringLiteral("filter1AccessLevel")));
    // The levels may still be on their way when the drawer opens.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return item(QStringLiteral("filter1AccessLevel"))->property("count").toInt() == 3; },
        5000));
    QTest::keyClick(window(), Qt::Key_Escape);
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return !item(QStringLiteral("filter1AccessLevel")); }, 3000));

    // Administrator levels have no edit menu; custom ones do.
    click(item(QStringLiteral("tab2")));
    ASSERT_TRUE(waitFor(QStringLiteral("levelRow1")));
    EXPECT_EQ(page->selectedTab(), 1);
    EXPECT_EQ(itemIn(QStringLiteral("levelRow0"), QStringLiteral("editOptions"), true), nullptr);
    ASSERT_NE(itemIn(QStringLiteral("levelRow0"), QStringLiteral("editOptions"), false), nullptr);
    EXPECT_NE(itemIn(QStringLiteral("levelRow1"), QStringLiteral("editOptions"), true), nullptr);
    EXPECT_EQ(itemIn(QStringLiteral("levelRow0"), QStringLiteral("levelBadge"), true)
                  ->childItems()
                  .at(0)
                  ->property("text")
                  .toString(),
              "Administrator");

    // The page rights form draws its 24 badged tick boxes.
    click(itemIn(QStringLiteral("levelRow1"), QStringLiteral("editOptions"), true));
    ASSERT_TRUE(waitFor(QStringLiteral("pageAccessEntry")));
    click(item(QStringLiteral("pageAccessEntry")));
    ASSERT_TRUE(waitFor(QStringLiteral("saveButton")));
    EXPECT_EQ(item(QStringLiteral("pageTitle"))->property("text").toString(),
              "Edit Page Access Controls");
    EXPECT_NE(item(QStringLiteral("loginControls"), false), nullptr);
    ASSERT_TRUE(navigator.back());

    // "Add New" on the levels tab opens the level form.
    ASSERT_TRUE(waitFor(QStringLiteral("addNewButton")));
    click(item(QStringLiteral("addNewButton")));
    ASSERT_TRUE(waitFor(QStringLiteral("saveButton")));
    EXPECT_EQ(item(QStringLiteral("pageTitle"))->property("text").toString(), "New Access Level");
    EXPECT_NE(item(QStringLiteral("accessName")), nullptr);
    ASSERT_TRUE(navigator.back());

    // A staff login's edit button opens its form with the photo area and the tick boxes.
    ASSERT_TRUE(waitFor(QStringLiteral("tab1")));
    click(item(QStringLiteral("tab1")));
    ASSERT_TRUE(waitFor(QStringLiteral("staffRow1")));
    click(itemIn(QStringLiteral("staffRow1"), QStringLiteral("editButton"), true));
    ASSERT_TRUE(waitFor(QStringLiteral("saveButton")));
    EXPECT_EQ(item(QStringLiteral("pageTitle"))->property("text").toString(), "Edit Staff Info");
    EXPECT_NE(item(QStringLiteral("enablePassword")), nullptr);
    EXPECT_EQ(item(QStringLiteral("staffPassword")), nullptr) << "hidden until Change Password";
    click(item(QStringLiteral("enablePassword")));
    ASSERT_TRUE(waitFor(QStringLiteral("staffPassword")));
    EXPECT_NE(item(QStringLiteral("deleteButton")), nullptr);
}

} // namespace
