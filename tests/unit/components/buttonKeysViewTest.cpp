// Every kind of button, tab and link the app draws, loaded for real on the app's page stack:
// focused, it is pressed by Enter, by the keypad's Enter and by Space alike (the window's
// key rule), and it is a Tab stop.
#include "app/dynamicFiles/mainBinding.h"
#include "app/routes/navigator.h"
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

struct ButtonRow
{
    const char *name;
    // The control, declared in a page whose `host.presses` it counts.
    const char *qml;
    // The item that takes the focus.
    const char *focused = "probe";
};

void PrintTo(const ButtonRow &row, std::ostream *out)
{
    *out << row.name;
}

class ButtonKeys : public ::testing::TestWithParam<ButtonRow>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(view.open(800, 600)) << view.error().toStdString();
        component = std::make_unique<QQmlComponent>(&view.engine);
        component->setData(
            QStringLiteral("import QtQuick\nimport QtQuick.Controls\nimport Kovanta\n"
                           "Item { id: host; property int presses: 0\n"
                           "  Button { objectName: \"before\"; text: \"Before\" }\n"
                           "  Column { y: 60; %1 } }")
                .arg(QLatin1String(GetParam().qml))
                .toUtf8(),
            QUrl());
        ASSERT_TRUE(component->isReady()) << component->errorString().toStdString();
        ASSERT_TRUE(view.pushPage(QVariant::fromValue(component.get()), {}));
        ASSERT_TRUE(view.waitFor(probeName()));
        host = view.item(probeName());
        while (host && !host->property("presses").isValid())
            host = host->parentItem();
        ASSERT_NE(host, nullptr);
    }
    static QString probeName() { return QLatin1String(GetParam().focused); }
    int presses() const { return host->property("presses").toInt(); }
    QQuickItem *focused() const { return view.window()->activeFocusItem(); }

    MainBinding registry;
    Navigator navigator{&registry};
    ViewHarness view;
    std::unique_ptr<QQmlComponent> component;
    QQuickItem *host = nullptr;
};

TEST_P(ButtonKeys, EnterKeypadEnterAndSpacePressIt)
{
    QQuickItem *before = view.item(QStringLiteral("before"));
    before->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(view.window(), Qt::Key_Tab);
    ASSERT_EQ(focused(), view.item(probeName())) << "not a Tab stop";

    QTest::keyClick(view.window(), Qt::Key_Return);
    EXPECT_EQ(presses(), 1) << "Enter";
    QTest::keyClick(view.window(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(presses(), 2) << "the keypad's Enter";
    QTest::keyClick(view.window(), Qt::Key_Space);
    EXPECT_EQ(presses(), 3) << "Space";
    // A held Enter presses once.
    QTest::keyPress(view.window(), Qt::Key_Return);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QCoreApplication::sendEvent(view.window(), &repeat);
    QTest::keyRelease(view.window(), Qt::Key_Return);
    EXPECT_EQ(presses(), 4) << "a held Enter";
    EXPECT_EQ(view.warnings(), std::vector<std::string>{});
}

// A disabled button is no Tab stop and Enter presses nothing.
TEST(ButtonKeysRule, ADisabledButtonIsNotPressed)
{
    MainBinding registry;
    Navigator navigator{&registry};
    ViewHarness view;
    ASSERT_TRUE(view.open(800, 600)) << view.error().toStdString();
    QQmlComponent component(&view.engine);
    component.setData("import QtQuick\nimport QtQuick.Controls\n"
                      "Item { property int presses: 0\n"
                      "  Button { id: off; objectName: \"probe\"; enabled: false\n"
                      "    onClicked: parent.presses++ } }",
                      QUrl());
    ASSERT_TRUE(view.pushPage(QVariant::fromValue(&component), {}));
    ASSERT_TRUE(view.waitFor(QStringLiteral("probe")));
    QQuickItem *probe = view.item(QStringLiteral("probe"));
    probe->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(view.window(), Qt::Key_Return);
    EXPECT_EQ(probe->parentItem()->property("presses").toInt(), 0);
}

// The kinds the app uses, each as a page declares it.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ButtonKeys,
    ::testing::Values(
        // The top bar's tabs, a row's "Show Items", Print & Share's Back.
        ButtonRow{"ToolButton", "ToolButton { objectName: \"probe\"; text: \"Sale\";"
                                " onClicked: host.presses++ }"},
        // A row's "Payment Info".
        ButtonRow{"Button", "Button { objectName: \"probe\"; text: \"Payment Info\";"
                            " onClicked: host.presses++ }"},
        // The intro's "Next".
        ButtonRow{"RoundButton", "RoundButton { objectName: \"probe\"; text: \"Next\";"
                                 " onClicked: host.presses++ }"},
        ButtonRow{"FloatingButton", "Item { width: 200; height: 100; FloatingButton {"
                                    " objectName: \"probe\"; tip: \"Add New\";"
                                    " onClicked: host.presses++ } }"},
        // The progress button ("Sign In"): its inner button takes the focus.
        ButtonRow{"RmButton", "RmButton { text: \"Sign In\"; onPressed: host.presses++ }",
                  "rmButton"},
        // A list page's tabs ("Pending Sale"): the tab is selected too.
        ButtonRow{"TabButton",
                  "TabBar { TabButton { objectName: \"probe\"; text: \"On-Hold\";"
                  " onClicked: host.presses++ } TabButton { text: \"Pending Sale\" } }"},
        // The side menu's rows and the settings drawer's rows.
        ButtonRow{"LeftMenuOption", "LeftMenuOption { objectName: \"probe\"; width: 280;"
                                    " title: \"Hold & Pending\"; onClicked: host.presses++ }"},
        ButtonRow{"RightMenuOption", "RightMenuOption { objectName: \"probe\"; width: 280;"
                                     " title: \"Business Info\"; onClicked: host.presses++ }"},
        ButtonRow{"MenuItem", "MenuItem { objectName: \"probe\"; text: \"Edit\";"
                              " onTriggered: host.presses++ }"},
        // The sign-in page's links.
        ButtonRow{"TextLink", "TextLink { objectName: \"probe\"; text: \"Forgot Password?\";"
                              " onActivated: host.presses++ }"},
        // A bill row's invoice badge (opens Print & Share).
        ButtonRow{"SaleBadge",
                  "SaleBadges { width: 300; texts: ({invoice: \"RM7\"});"
                  " onPrintPressed: host.presses++ }",
                  "invoiceBadge"},
        // A form's tick box and switch (each press toggles).
        ButtonRow{"CheckBox", "CheckBox { objectName: \"probe\"; text: \"Active\";"
                              " onToggled: host.presses++ }"},
        ButtonRow{"Switch", "Switch { objectName: \"probe\"; text: \"Active\";"
                            " onToggled: host.presses++ }"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
