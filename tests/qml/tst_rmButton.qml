import QtQuick
import QtTest
import Kovanta

TestCase {
    id: testCase

    function init() {
        failOnWarning(/.?/);
        spy.clear();
    }

    function test_pressesOnlyWhenIdle_data() {
        return [{
                "tag": "idle",
                "state": "idle",
                "presses": 1
            }, {
                "tag": "loading",
                "state": "loading",
                "presses": 0
            }, {
                "tag": "success",
                "state": "success",
                "presses": 0
            }, {
                "tag": "fail",
                "state": "fail",
                "presses": 0
            }, {
                "tag": "unknown state",
                "state": "Loading",
                "presses": 0
            }];
    }

    function test_pressesOnlyWhenIdle(data) {
        const button = createTemporaryObject(buttonComponent, testCase, {
                "buttonState": data.state
            });
        spy.target = button;
        const inner = findChild(button, "rmButton");
        mouseClick(inner);
        compare(spy.count, data.presses, "mouse");
        inner.forceActiveFocus();
        keyClick(Qt.Key_Space);
        compare(spy.count, 2 * data.presses, "keyboard");
    }

    function test_idleWithoutTextShowsOnlyTheIcon() {
        const button = createTemporaryObject(buttonComponent, testCase, {
                "text": ""
            });
        const inner = findChild(button, "rmButton");
        compare(inner.text, "");
        verify(inner.icon.source.toString().endsWith("send.svg"));
    }

    function test_loadingNarrowsToACircle() {
        const button = createTemporaryObject(buttonComponent, testCase);
        const inner = findChild(button, "rmButton");
        compare(inner.width, 350);
        button.buttonState = "loading";
        tryCompare(inner, "width", 40);
        compare(inner.text, "");
        compare(inner.Accessible.name, "Save");
        button.buttonState = "fail";
        tryCompare(inner, "width", 350);
        compare(inner.text, "Failed");
    }

    name: "RmButton"
    when: windowShown
    visible: true // mouse events reach only visible items
    width: 400
    height: 200

    Component {
        id: buttonComponent

        RmButton {
            width: 350
            height: 40
            text: "Save"
        }
    }

    SignalSpy {
        id: spy

        signalName: "pressed"
    }
}
