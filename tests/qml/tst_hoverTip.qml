import QtQuick
import QtQuick.Controls
import QtTest
import Kovanta

// A button's hover tip shows while the pointer is over it, goes at a press and comes back
// only after the pointer has left and come back, on every kind of button that carries one.
TestCase {
    id: testCase

    function init() {
        failOnWarning(/.?/);
    }

    function test_goesAtAPress_data() {
        return [{
                "tag": "tool button",
                "component": toolButtonComponent
            }, {
                "tag": "round button",
                "component": roundButtonComponent
            }, {
                "tag": "text from the accessible name",
                "component": namedButtonComponent
            }, {
                "tag": "plain pressable",
                "component": abstractButtonComponent
            }, {
                "tag": "top bar menu",
                "file": "app/modules/dashboard/widgets/CustomAppBar.qml",
                "button": "menuButton"
            }];
    }

    function test_goesAtAPress(data) {
        let button;
        if (data.file) {
            const component = Qt.createComponent(moduleUrlPrefix + data.file, Component.PreferSynchronous);
            compare(component.status, Component.Ready, component.errorString());
            const bar = createTemporaryObject(component, testCase, {
                    "width": testCase.width
                });
            button = findChild(bar, data.button);
            // The offscreen platform turns hover off; a desktop has it on.
            button.hoverEnabled = true;
        } else {
            button = createTemporaryObject(data.component, testCase, {
                    "x": 100,
                    "y": 100
                });
        }
        verify(button !== null);
        const tip = findChild(button, "hoverTip");
        verify(tip !== null);
        const away = button.mapToItem(testCase, -40, button.height + 40);

        mouseMove(button, button.width / 2, button.height / 2);
        tryCompare(button, "hovered", true);
        tryCompare(tip, "visible", true);
        compare(tip.text, "Menu");
        mousePress(button, button.width / 2, button.height / 2);
        tryCompare(tip, "visible", false);
        mouseRelease(button, button.width / 2, button.height / 2);
        mouseMove(button, button.width / 2 + 2, button.height / 2 + 2);
        wait(50);
        verify(!tip.visible, "shown again without leaving the button");

        mouseMove(testCase, Math.max(0, away.x), away.y);
        tryCompare(button, "hovered", false);
        mouseMove(button, button.width / 2, button.height / 2);
        tryCompare(tip, "visible", true);
        mouseMove(testCase, Math.max(0, away.x), away.y);
        tryCompare(tip, "visible", false);
    }

    // Enter or Space on a hovered button spends its tip as a press does, so it does not stay
    // over what the press opened; a held tip never shows.
    function test_goesAtAKeyPress_data() {
        return [{
                "tag": "Enter",
                "key": Qt.Key_Return
            }, {
                "tag": "Space",
                "key": Qt.Key_Space
            }];
    }

    function test_goesAtAKeyPress(data) {
        const button = createTemporaryObject(floatingComponent, testCase);
        verify(button !== null);
        // Enter presses buttons through the window's key rules, as the app's page stack serves
        // them to its window.
        KeyboardFocus.serveWindowOf(button);
        const tip = findChild(button, "hoverTip");
        mouseMove(button, button.width / 2, button.height / 2);
        tryCompare(tip, "visible", true);
        button.forceActiveFocus(Qt.TabFocusReason);
        keyClick(data.key);
        tryCompare(button, "presses", 1);
        tryCompare(tip, "visible", false);
        wait(50);
        verify(!tip.visible, "shown again without leaving the button");
    }

    function test_aHeldTipNeverShows() {
        const button = createTemporaryObject(floatingComponent, testCase, {
                "tipHeld": true
            });
        const tip = findChild(button, "hoverTip");
        mouseMove(button, button.width / 2, button.height / 2);
        tryCompare(button, "hovered", true);
        wait(50);
        verify(!tip.visible);
        button.tipHeld = false;
        tryCompare(tip, "visible", true);
    }

    name: "HoverTip"
    when: windowShown
    visible: true // mouse events reach only visible items
    width: 800
    height: 400

    Component {
        id: toolButtonComponent

        ToolButton {
            width: 48
            height: 48
            hoverEnabled: true
            text: "\u2630"

            HoverTip {
                text: "Menu"
            }
        }
    }

    Component {
        id: roundButtonComponent

        RoundButton {
            width: 56
            height: 56
            hoverEnabled: true
            text: "+"

            HoverTip {
                text: "Menu"
            }
        }
    }

    Component {
        id: namedButtonComponent

        ToolButton {
            width: 48
            height: 48
            hoverEnabled: true
            text: "\u2630"
            Accessible.name: "Menu"

            HoverTip {}
        }
    }

    Component {
        id: abstractButtonComponent

        AbstractButton {
            width: 80
            height: 30
            hoverEnabled: true
            contentItem: Label {
                text: "9876543210"
            }

            HoverTip {
                text: "Menu"
            }
        }
    }

    Component {
        id: floatingComponent

        FloatingButton {
            property int presses: 0

            hoverEnabled: true
            tip: "Save Bill"
            onClicked: presses += 1
        }
    }
}
