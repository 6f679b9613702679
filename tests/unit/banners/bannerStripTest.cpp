/*
 * Runs the app's QML banner views against a real BannerService and checks what is shown, drawn,
 * pressed and exposed to screen readers. Each test loads inline QML through the fixture's engine,
 * raises a banner with a free function, and moves the manual clock on so that the service's timers
 * fire. The views are then read back by objectName or through the accessible tree. The free
 * functions take no service, yet their effect is read from the fixture's one, so it must exist
 * before a banner is raised.
 */
#include "app/lockedFiles/banners/bannerService.h"
#include "app/lockedFiles/banners/banners.h"
#include "manualTimerSource.h"
#include "support/frameWait.h"

#include <QAccessible>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest/QTest>
#include <gtest/gtest.h>

// The module is linked in statically, so its plugin has to be named here; without this the QML
// `import Kovanta` would not resolve.
Q_IMPORT_QML_PLUGIN(KovantaPlugin)

namespace {

QObject *child(QObject *root, const char *name)
{
    // Searches the QObject ownership tree at any depth and gives null when nothing matches, so
    // callers assert the result before using it.
    return root->findChild<QObject *>(QString::fromLatin1(name));
}

// The item of that name among the window's items, the popups' overlay included.
QQuickItem *itemNamed(QQuickItem *from, const char *name)
{
    if (from->objectName() == QLatin1String(name))
        return from;
    // Goes depth first through the visual children rather than the QObject children, because an
    // item can be shown under a parent that does not own it.
    for (QQuickItem *child : from->childItems()) {
        if (QQuickItem *found = itemNamed(child, name))
            return found;
    }
    return nullptr;
}

QQuickItem *itemNamed(QQuickWindow *window, const char *name)
{
    QQuickItem *root = window->contentItem();
    // Climbs to the topmost item first, so that popups and the banner are found even when they lie
    // beside the content item instead of under it.
    while (root->parentItem())
        root = root->parentItem();
    return itemNamed(root, name);
}

// The banner service on timers the test moves, and an engine with the app's QML module.
class BannerViewTest : public ::testing::Test
{
protected:
    BannerViewTest()
    {
        auto source = std::make_unique<ManualTimerSource>();
        // The raw pointer is taken before the move, since the service owns the source afterwards;
        // `timers` must not be deleted here.
        timers = source.get();
        service.setTimerSource(std::move(source));
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    }

    // Members are destroyed in reverse order: the component goes before the engine it points to,
    // and both go before the service.
    BannerService service;
    ManualTimerSource *timers = nullptr;
    QQmlEngine engine;
    QQmlComponent component{&engine};
};

TEST_F(BannerViewTest, ShowsTheServiceBannerAsPlainTextWithItsButton)
{
    component.setData("import Kovanta\nBannerStrip { width: 600 }", QUrl());
    std::unique_ptr<QObject> strip(component.create());
    ASSERT_TRUE(strip) << component.errorString().toStdString();
    EXPECT_FALSE(strip->property("visible").toBool());

    // The text carries markup on purpose: it must come back with its tags as typed, not as bold
    // text.
    myMaterialRetryBanner(QStringLiteral("<b>Data Loading Error1!</b>"));
    timers->advanceTo(500);

    QObject *text = child(strip.get(), "bannerText");
    QObject *action = child(strip.get(), "bannerAction");
    ASSERT_TRUE(text && action);
    EXPECT_TRUE(strip->property("visible").toBool());
    EXPECT_EQ(text->property("text").toString(), QStringLiteral("<b>Data Loading Error1!</b>"));
    EXPECT_EQ(text->property("textFormat").toInt(), Qt::PlainText);
    EXPECT_EQ(action->property("text").toString(), QStringLiteral("Retry"));

    // Emits the button's signal directly, because this strip has no window to click in. The clock
    // is not moved afterwards, so the banner has to go at once.
    QMetaObject::invokeMethod(action, "clicked");
    EXPECT_FALSE(service.isVisible());
    EXPECT_FALSE(strip->property("visible").toBool());
}

// The window's banner is drawn over an open drawer and a dialog, and its button still takes
// the press while they are open.
TEST_F(BannerViewTest, DrawsTheBannerAboveDrawersAndDialogs)
{
    component.setData("import QtQuick\nimport QtQuick.Controls\nimport Kovanta\n"
                      "ApplicationWindow { width: 700; height: 500; visible: true\n"
                      "  property alias drawer: drawer\n"
                      "  property alias dialog: dialog\n"
                      "  Drawer { id: drawer; edge: Qt.RightEdge; width: parent.width * 0.8;\n"
                      "    height: parent.height\n"
                      "    background: Rectangle { color: \"#0000ff\" } }\n"
                      "  Dialog { id: dialog; modal: true; x: 0; y: 0; width: parent.width;\n"
                      "    height: parent.height; closePolicy: Popup.NoAutoClose\n"
                      "    background: Rectangle { color: \"#00ff00\" } }\n"
                      "  BannerHost { } }",
                      QUrl());
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(component.create()));
    ASSERT_TRUE(window) << component.errorString().toStdString();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));

    for (const char *popup : {"drawer", "dialog"}) {
        SCOPED_TRACE(popup);
        QObject *opened = window->property(popup).value<QObject *>();
        ASSERT_NE(opened, nullptr);
        QMetaObject::invokeMethod(opened, "open");
        // Popup transitions run on real time, not on the manual clock, so this waits for `opened`
        // before the banner is raised.
        ASSERT_TRUE(QTest::qWaitFor([&] { return opened->property("opened").toBool(); }, 2000));

        myMaterialBanner(QStringLiteral("File Saved : /home/asha/Downloads/stock.xlsx"));
        // advanceTo takes an absolute time and the clock runs on between passes: the first pass
        // goes from 0 to 500, the second from 500 to 1000.
        timers->advanceTo(timers->nowMs() + 500);
        ASSERT_TRUE(service.isVisible());
        ASSERT_TRUE(waitForFrame(window.get()));
        QQuickItem *text = itemNamed(window.get(), "bannerText");
        ASSERT_NE(text, nullptr);
        // Right of the text, inside the strip, where the drawer lies too.
        const QPointF inStrip = text->mapToScene(QPointF(text->width() - 4, 2));
        // The drawer is 0.8 of 700 wide and sits at the right edge, so it starts at x = 140. A
        // point beyond 210 surely lies over it, which makes the colour check below meaningful.
        ASSERT_GT(inStrip.x(), window->width() * 0.3);
        const QImage shot = window->grabWindow();
        // If the popup were drawn on top, the pixel would be its own blue or green instead of the
        // banner's colour.
        EXPECT_EQ(shot.pixelColor(inStrip.toPoint()).name(), service.backgroundColor().name());

        QQuickItem *action = itemNamed(window.get(), "bannerAction");
        ASSERT_NE(action, nullptr);
        QTest::mouseClick(
            window.get(), Qt::LeftButton, {},
            action->mapToScene(QPointF(action->width() / 2, action->height() / 2)).toPoint());
        EXPECT_FALSE(service.isVisible()) << "Dismiss takes the press";
        EXPECT_TRUE(opened->property("visible").toBool()) << "the press stays with the banner";
        QMetaObject::invokeMethod(opened, "close");
        // Waits until the popup has fully left, so that it cannot cover or take presses from the
        // next one.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !opened->property("visible").toBool(); }, 2000));
    }
}

// The accessible object of that role and name in the window's accessible tree, or null:
// what a screen reader reaches from the window.
QAccessibleInterface *accessibleIn(QAccessibleInterface *from, QAccessible::Role role,
                                   const QString &name)
{
    // Also ends the recursion when an interface hands back a null child.
    if (!from)
        return nullptr;
    if (from->role() == role && from->text(QAccessible::Name) == name)
        return from;
    for (int i = 0; i < from->childCount(); ++i) {
        if (QAccessibleInterface *found = accessibleIn(from->child(i), role, name))
            return found;
    }
    return nullptr;
}

// A screen reader reaches the banner from the window as an alert named by its text, and
// its button by the button's label; a gone banner is gone from the tree too.
TEST_F(BannerViewTest, TheBannerIsAnAlertInTheWindowsAccessibleTree)
{
    component.setData("import QtQuick\nimport QtQuick.Controls\nimport Kovanta\n"
                      "ApplicationWindow { width: 700; height: 500; visible: true\n"
                      "  Button { text: \"Sign In\" }\n"
                      "  BannerHost { } }",
                      QUrl());
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(component.create()));
    ASSERT_TRUE(window) << component.errorString().toStdString();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QAccessibleInterface *root = QAccessible::queryAccessibleInterface(window.get());
    ASSERT_NE(root, nullptr);
    const QString message = QStringLiteral("Invalid Password");
    // Taken before the banner is raised, so that the later find can only come from the banner
    // itself.
    EXPECT_EQ(accessibleIn(root, QAccessible::AlertMessage, message), nullptr);

    myMaterialBanner(message);
    timers->advanceTo(timers->nowMs() + 500);
    ASSERT_TRUE(service.isVisible());
    ASSERT_TRUE(waitForFrame(window.get()));
    QAccessibleInterface *alert = accessibleIn(root, QAccessible::AlertMessage, message);
    ASSERT_NE(alert, nullptr) << "the banner is not in the window's accessible tree";
    EXPECT_FALSE(alert->state().invisible);
    // Searches from the alert, not from the window, so the button must belong to the banner.
    EXPECT_NE(accessibleIn(alert, QAccessible::Button, QStringLiteral("Dismiss")), nullptr);

    service.dismiss();
    ASSERT_FALSE(service.isVisible());
    ASSERT_TRUE(waitForFrame(window.get()));
    // Looked up afresh rather than through `alert`, whose object may have gone with the banner.
    // Either absence or an invisible state counts as gone.
    QAccessibleInterface *gone = accessibleIn(root, QAccessible::AlertMessage, message);
    EXPECT_TRUE(!gone || gone->state().invisible) << "a gone banner is still read";
}

} // namespace
