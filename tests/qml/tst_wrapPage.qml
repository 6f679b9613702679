import QtQuick
import QtQuick.Controls
import QtTest
import Kovanta

TestCase {
    id: testCase

    function init() {
        failOnWarning(/.?/);
        SnackBarService.hide();
    }

    function makePage(doubleBackToExit) {
        const navigator = createTemporaryObject(navigatorComponent, testCase, {
                "guarded": doubleBackToExit
            });
        navigator.page.forceActiveFocus();
        return navigator;
    }

    function test_backClosesAtOnceWithoutTheGuard_data() {
        return [{
                "tag": "Escape",
                "key": Qt.Key_Escape
            }, {
                "tag": "Back",
                "key": Qt.Key_Back
            }];
    }

    function test_backClosesAtOnceWithoutTheGuard(data) {
        const navigator = makePage(false);
        keyClick(data.key);
        compare(navigator.backPresses, 1);
        verify(!SnackBarService.shown);
    }

    function test_guardWantsTwoPresses() {
        const navigator = makePage(true);
        keyClick(Qt.Key_Escape);
        compare(navigator.backPresses, 0);
        verify(SnackBarService.shown);
        compare(SnackBarService.text, "Press back again to exit");
        keyClick(Qt.Key_Back);
        compare(navigator.backPresses, 1);
    }

    function test_tapOutsideAFieldTakesItsFocus() {
        const navigator = makePage(false);
        const field = findChild(navigator, "field");
        mouseClick(field);
        verify(field.activeFocus);
        mouseClick(navigator.page, 300, 250);
        verify(!field.activeFocus);
    }

    function test_tapOnAButtonStillWorks() {
        const navigator = makePage(false);
        const field = findChild(navigator, "field");
        const button = findChild(navigator, "button");
        mouseClick(field);
        mouseClick(button);
        compare(navigator.buttonClicks, 1);
    }

    name: "WrapPageWithUnfocusSafeArea"
    when: windowShown
    visible: true // mouse events reach only visible items
    width: 400
    height: 300

    Component {
        id: navigatorComponent

        // Stands in for the navigator: counts the back presses that reach it.
        Item {
            property bool guarded
            property int backPresses: 0
            property int buttonClicks: 0
            readonly property alias page: page

            anchors.fill: parent
            Keys.onPressed: event => {
                if (event.key === Qt.Key_Escape || event.key === Qt.Key_Back)
                    ++backPresses;
            }

            WrapPageWithUnfocusSafeArea {
                id: page

                anchors.fill: parent
                doubleBackToExit: parent.guarded

                Column {
                    TextField {
                        objectName: "field"
                        width: 200
                        Accessible.name: "Name"
                    }

                    Button {
                        objectName: "button"
                        text: "Go"
                        onClicked: ++page.parent.buttonClicks
                    }
                }
            }
        }
    }
}
