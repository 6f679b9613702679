// The dashboard from the keyboard alone: every side-menu row is a Tab stop, the arrows move
// through the menu's tree and Right and Left open and close a group, Enter and Space open a
// row, and an open drawer keeps the focus until Escape closes it.
#include "dashboardViewFixture.h"

#include "app/modules/holdPurchase/controllers/holdPurchaseController.h"
#include "app/modules/searchSku/controllers/searchSkuController.h"
#include "support/frameWait.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

class DashboardKeys : public DashboardView
{
protected:
    // The pages the menu opens here are the real ones, with their controls.
    void SetUp() override
    {
        DashboardView::SetUp();
        registry.lazyPut<HoldPurchaseController>();
        registry.lazyPut<SearchSkuController>();
    }
    QQuickItem *focused() const { return window->activeFocusItem(); }
    std::string focusedName() const
    {
        QQuickItem *item = focused();
        return item ? item->objectName().toStdString() : "<none>";
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(window.get(), key, modifiers);
    }
    static bool markShown(QQuickItem *holder)
    {
        auto *mark =
            holder ? holder->findChild<QQuickItem *>(QStringLiteral("focusMark")) : nullptr;
        return mark && mark->isVisible();
    }
    // Gives the focus to the named control as Tab would.
    void tabTo(const char *name)
    {
        QQuickItem *item = find(name);
        ASSERT_TRUE(item) << name;
        item->forceActiveFocus(Qt::TabFocusReason);
        ASSERT_EQ(focused(), item) << name;
    }
    // Presses the key until the named control has the focus (at most `limit` times).
    bool pressUntil(Qt::Key key, const char *name, int limit = 20)
    {
        for (int i = 0; i < limit && focusedName() != name; ++i)
            press(key);
        return focusedName() == name;
    }
    // The names of the focused controls, the first one and then one per Tab (or Shift+Tab)
    // press, until the focus comes back where it started (at most `limit` presses).
    std::vector<std::string> tabWalk(bool forward = true, int limit = 200)
    {
        const QQuickItem *start = focused();
        std::vector<std::string> names{focusedName()};
        for (int i = 0; i < limit; ++i) {
            press(Qt::Key_Tab, forward ? Qt::NoModifier : Qt::ShiftModifier);
            if (focused() == start)
                break;
            names.push_back(focusedName());
        }
        return names;
    }
    // The side menu rows shown in `menu`, top to bottom.
    std::vector<std::string> rowsIn(QQuickItem *menu) const
    {
        std::vector<std::pair<qreal, std::string>> rows;
        collectRows(menu, rows);
        std::sort(rows.begin(), rows.end());
        std::vector<std::string> names;
        for (const auto &row : rows)
            names.push_back(row.second);
        return names;
    }
    // Opens every group of the menu by a tap, and lets the tree lay out its children.
    void openEveryGroup(QQuickItem *menu)
    {
        for (const std::string &name : rowsIn(menu)) {
            QQuickItem *row = find(name.c_str(), menu);
            if (row && row->property("marker").toString() == QLatin1String("more"))
                QMetaObject::invokeMethod(row, "clicked");
        }
        ASSERT_TRUE(waitForFrame(window.get()));
    }

private:
    static void collectRows(QQuickItem *from, std::vector<std::pair<qreal, std::string>> &rows)
    {
        for (QQuickItem *child : from->childItems()) {
            if (!child->isVisible())
                continue;
            if (child->objectName().startsWith(QLatin1String("sideRow ")))
                rows.emplace_back(child->mapToScene(QPointF()).y(),
                                  child->objectName().toStdString());
            collectRows(child, rows);
        }
    }
};

bool contains(const std::vector<std::string> &names, const std::string &name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::vector<std::string> rowsOnly(const std::vector<std::string> &names)
{
    std::vector<std::string> rows;
    std::copy_if(names.begin(), names.end(), std::back_inserter(rows),
                 [](const std::string &name) { return name.starts_with("sideRow "); });
    return rows;
}

// Beside the body: Tab goes from the app bar through every row, the open groups' children
// too, in the menu's order, then to the footer.
TEST_F(DashboardKeys, TabReachesEveryRowOfTheSideMenuInItsOrder)
{
    show(1280);
    QQuickItem *sideBar = find("desktopSideBar");
    ASSERT_TRUE(sideBar && sideBar->isVisible());
    ASSERT_NO_FATAL_FAILURE(openEveryGroup(sideBar));
    const std::vector<std::string> rows = rowsIn(sideBar);
    ASSERT_TRUE(contains(rows, "sideRow Hold & Pending"));
    ASSERT_TRUE(contains(rows, "sideRow Finance & Methods"));

    ASSERT_NO_FATAL_FAILURE(tabTo("menuButton"));
    const std::vector<std::string> walked = tabWalk();
    EXPECT_EQ(rowsOnly(walked), rows);
    EXPECT_TRUE(contains(walked, "sideLogout"));
    // Back the other way, the rows come in the reverse order.
    std::vector<std::string> back = rowsOnly(tabWalk(false));
    std::reverse(back.begin(), back.end());
    EXPECT_EQ(back, rows);
}

// Down from Menu enters the tree; Up and Down move through it and stop at its ends; Right
// opens a group, then enters it; Left goes up to the group, then closes it; Enter and Space
// open a row's page.
TEST_F(DashboardKeys, ArrowsMoveInTheTreeAndRightAndLeftOpenAndCloseAGroup)
{
    show(1280);
    QQuickItem *sideBar = find("desktopSideBar");
    ASSERT_TRUE(sideBar);
    const std::vector<std::string> rows = rowsIn(sideBar);
    ASSERT_FALSE(rows.empty());
    ASSERT_NO_FATAL_FAILURE(tabTo("menuButton"));
    press(Qt::Key_Down);
    EXPECT_EQ(focusedName(), rows.front());
    press(Qt::Key_Up);
    EXPECT_EQ(focusedName(), rows.front()) << "Up stays on the first row";
    ASSERT_TRUE(pressUntil(Qt::Key_Down, rows.back().c_str()));
    press(Qt::Key_Down);
    EXPECT_EQ(focusedName(), rows.back()) << "Down stays on the last row";

    ASSERT_TRUE(pressUntil(Qt::Key_Up, "sideRow Reports"));
    EXPECT_EQ(find("sideRow Hold & Pending", sideBar), nullptr);
    press(Qt::Key_Right);
    ASSERT_NE(find("sideRow Hold & Pending", sideBar), nullptr) << "Right opens the group";
    EXPECT_EQ(focusedName(), "sideRow Reports");
    press(Qt::Key_Right);
    ASSERT_TRUE(waitForFrame(window.get()));
    const std::vector<std::string> opened = rowsIn(sideBar);
    const auto reports = std::find(opened.begin(), opened.end(), "sideRow Reports");
    ASSERT_NE(reports + 1, opened.end());
    EXPECT_EQ(focusedName(), *(reports + 1)) << "Right again enters the group";
    ASSERT_TRUE(pressUntil(Qt::Key_Down, "sideRow Hold & Pending"));
    press(Qt::Key_Left);
    EXPECT_EQ(focusedName(), "sideRow Reports") << "Left goes up to the group";
    press(Qt::Key_Left);
    EXPECT_EQ(find("sideRow Hold & Pending", sideBar), nullptr) << "Left closes the group";
    EXPECT_EQ(focusedName(), "sideRow Reports");

    press(Qt::Key_Right);
    press(Qt::Key_Right);
    ASSERT_TRUE(pressUntil(Qt::Key_Down, "sideRow Hold & Pending"));
    press(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown("page holdPurchase"); }, 2000));
    // The page is built aside: its first control takes the focus once it shows.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return find("page holdPurchase")->isAncestorOf(focused()); }, 2000))
        << "the page's first control takes the focus: " << focusedName();
    ASSERT_NO_FATAL_FAILURE(tabTo("sideRow Search"));
    press(Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown("page searchSku"); }, 2000));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return find("page searchSku")->isAncestorOf(focused()); }, 2000))
        << focusedName();
}

// Under desktop widths Down on Menu opens the drawer with its first row focused; Tab goes
// round the drawer's rows and footer only; Escape closes it and gives the focus back.
TEST_F(DashboardKeys, TheMenuDrawerKeepsTheFocusUntilEscape)
{
    show(959);
    ASSERT_NO_FATAL_FAILURE(tabTo("menuButton"));
    press(Qt::Key_Down);
    ASSERT_TRUE(opened("leftDrawer"));
    QQuickItem *drawer = find("leftDrawer");
    const std::vector<std::string> rows = rowsIn(drawer);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(focusedName(), rows.front());
    EXPECT_TRUE(markShown(focused()));

    const std::vector<std::string> walked = tabWalk();
    EXPECT_EQ(std::set<std::string>(rows.begin(), rows.end()).size(), rows.size());
    for (const std::string &row : rows)
        EXPECT_TRUE(contains(walked, row)) << row;
    EXPECT_TRUE(contains(walked, "sideLogout"));
    EXPECT_EQ(walked.size(), rows.size() + 4) << "the rows and the footer's four buttons";
    EXPECT_TRUE(drawer->isAncestorOf(focused()));
    press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focusedName(), "sideLogout") << "Shift+Tab from the first row goes round";

    press(Qt::Key_Escape);
    EXPECT_FALSE(opened("leftDrawer"));
    EXPECT_EQ(focusedName(), "menuButton");

    // A row opened with Enter closes the drawer too.
    press(Qt::Key_Down);
    ASSERT_TRUE(opened("leftDrawer"));
    ASSERT_TRUE(pressUntil(Qt::Key_Down, "sideRow Search"));
    press(Qt::Key_Return);
    EXPECT_FALSE(opened("leftDrawer"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown("page searchSku"); }, 2000));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return find("page searchSku")->isAncestorOf(focused()); }, 2000))
        << focusedName();
}

// The settings drawer opened with Space: its first row takes the focus, Tab goes round its
// rows only (never the dashboard behind), Enter opens a row, Escape closes it.
TEST_F(DashboardKeys, TheSettingsDrawerKeepsTheFocusUntilEscape)
{
    show(1024);
    ASSERT_NO_FATAL_FAILURE(tabTo("settingsButton"));
    press(Qt::Key_Space);
    ASSERT_TRUE(opened("endDrawer"));
    EXPECT_EQ(focusedName(), "businessInfoRow");
    EXPECT_TRUE(markShown(focused())) << "opened from the keyboard, the row shows its mark";
    EXPECT_EQ(tabWalk(), (std::vector<std::string>{"businessInfoRow", "softwarePresetRow",
                                                   "changePasswordRow", "logoutRow"}));
    EXPECT_EQ(tabWalk(false), (std::vector<std::string>{"businessInfoRow", "logoutRow",
                                                        "changePasswordRow", "softwarePresetRow"}));
    press(Qt::Key_Return);
    EXPECT_EQ(pages->opened.size(), 1u) << "Business Info opened";
    EXPECT_TRUE(opened("endDrawer"));

    press(Qt::Key_Escape);
    EXPECT_FALSE(opened("endDrawer"));
    EXPECT_EQ(focusedName(), "settingsButton");
    press(Qt::Key_Return);
    EXPECT_TRUE(opened("endDrawer")) << "Enter opens it as Space does";
}

// The top bar's tabs take Enter as they take Space.
TEST_F(DashboardKeys, EnterAndSpacePressTheTopBarsTabs)
{
    show(1024, {{"purchaseStock", false}});
    ASSERT_NO_FATAL_FAILURE(tabTo("topTab4"));
    press(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown("page saleStock"); }, 2000));
    ASSERT_NO_FATAL_FAILURE(tabTo("topTab0"));
    press(Qt::Key_Space);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown("page home"); }, 2000));
}

} // namespace
