/*
 * Loads a small QML scene in which the window counts as 1200 wide while the layout sits in a pane
 * of 700, then resizes the pane and checks which child the layout shows. The window's width stays
 * at desktop size throughout, so the switch has to come from the pane.
 */
#include "app/theme/appResponsiveWidget.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtQml/QQmlExtensionPlugin>
#include <gtest/gtest.h>

// A statically linked plugin has to be named here, or the scene's import of Kovanta finds nothing.
Q_IMPORT_QML_PLUGIN(KovantaPlugin)

namespace {

const QByteArray paneInWideWindow = R"(
import QtQuick
import Kovanta

Item {
    width: 1200
    height: 600

    Binding { target: AppResponsiveWidget; property: "windowWidth"; value: 1200 }

    Item {
        objectName: "pane"
        width: 700
        height: 600

        AppResponsiveLayout {
            objectName: "layout"
            anchors.fill: parent
            narrow: Component { Item { objectName: "narrowChild" } }
            wide: Component { Item { objectName: "wideChild" } }
        }
    }
}
)";

TEST(AppResponsiveLayout, FollowsItsOwnWidthNotTheWindows)
{
    AppResponsiveWidget widths;
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData(paneInWideWindow, QUrl());
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();

    auto *pane = root->findChild<QQuickItem *>(QStringLiteral("pane"));
    auto *layout = root->findChild<QQuickItem *>(QStringLiteral("layout"));
    ASSERT_TRUE(pane && layout);
    // Shows that the scene's Binding reached this object, so a narrow child below cannot be due to
    // a narrow window.
    EXPECT_TRUE(widths.isDesktop());

    // 959 and 960 lie on either side of the switch.
    const std::vector<std::pair<qreal, const char *>> cases{
        {700, "narrowChild"}, {959, "narrowChild"}, {960, "wideChild"}, {1200, "wideChild"}};
    for (const auto &[paneWidth, shown] : cases) {
        pane->setWidth(paneWidth);
        auto *item = layout->property("item").value<QQuickItem *>();
        ASSERT_TRUE(item) << paneWidth;
        EXPECT_EQ(item->objectName(), QString::fromLatin1(shown)) << paneWidth;
    }
}

} // namespace
