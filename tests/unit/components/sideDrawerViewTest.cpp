// The side drawers loaded for real, offscreen, from a page shorter than the window (a page
// of the dashboard's body lies under its 50 px app bar): the drawer and its dimming cover
// the window from its top to its bottom, so nothing of the page stays live under its foot.
#include "support/viewHarness.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>
#include <gtest/gtest.h>
#include <memory>
#include <string>

Q_IMPORT_QML_PLUGIN(KovantaPlugin)

namespace {

struct DrawerRow
{
    const char *name;
    const char *type; // the drawer's QML type, declared inside the page
};

void PrintTo(const DrawerRow &row, std::ostream *out)
{
    *out << row.name;
}

class SideDrawerHeight : public ::testing::TestWithParam<std::tuple<DrawerRow, int>>
{};

TEST_P(SideDrawerHeight, TheDrawerAndItsDimmingCoverTheWholeWindow)
{
    const auto &[row, width] = GetParam();
    ViewHarness view;
    QQmlComponent component(&view.engine);
    component.setData(QStringLiteral("import QtQuick\nimport QtQuick.Controls\nimport Kovanta\n"
                                     "ApplicationWindow { width: %1; height: 680; visible: true\n"
                                     "  property alias drawer: drawer\n"
                                     "  Item { id: page; y: 50; width: parent.width;\n"
                                     "    height: parent.height - 50\n"
                                     "    %2 { id: drawer } } }")
                          .arg(width)
                          .arg(QLatin1String(row.type))
                          .toUtf8(),
                      QUrl());
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(component.create()));
    ASSERT_TRUE(window) << component.errorString().toStdString();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QObject *drawer = window->property("drawer").value<QObject *>();
    ASSERT_NE(drawer, nullptr);
    QMetaObject::invokeMethod(drawer, "open");
    ASSERT_TRUE(QTest::qWaitFor([&] { return drawer->property("opened").toBool(); }, 3000));

    QQuickItem *panel = drawer->property("contentItem").value<QQuickItem *>()->parentItem();
    ASSERT_NE(panel, nullptr);
    const QRectF drawn = ViewHarness::sceneRect(panel);
    EXPECT_EQ(drawn.top(), 0);
    EXPECT_EQ(drawn.bottom(), window->height()) << "the drawer stops short of the foot";
    // The dimming: the overlay's item beside the drawer's own.
    QQuickItem *overlay = panel->parentItem();
    ASSERT_NE(overlay, nullptr);
    const QQuickItem *dimming = nullptr;
    for (const QQuickItem *child : overlay->childItems()) {
        if (child != panel && child->isVisible())
            dimming = child;
    }
    ASSERT_NE(dimming, nullptr) << "no dimming";
    EXPECT_EQ(ViewHarness::sceneRect(dimming), QRectF(0, 0, window->width(), window->height()));
    EXPECT_EQ(view.warnings(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Drawers, SideDrawerHeight,
                         ::testing::Combine(::testing::Values(DrawerRow{"SideDrawer", "SideDrawer"},
                                                              DrawerRow{"FormFiltersDrawer",
                                                                        "FormFiltersDrawer"}),
                                            ::testing::Values(700, 1024, 1280)),
                         [](const auto &info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::to_string(std::get<1>(info.param));
                         });

} // namespace
