import QtQuick
import QtTest
import Kovanta

// A double press on a page's round button acts once: the second press neither presses it
// again nor the round button of the page beneath, which shows where it was once it acted
// (a form's Save closes the form over the list's "+").
TestCase {
    id: testCase

    function init() {
        failOnWarning(/.?/);
    }

    function test_aDoublePressActsOnce() {
        const pages = createTemporaryObject(pagesComponent, testCase);
        verify(pages !== null);
        const save = findChild(pages, "saveButton");
        mouseDoubleClickSequence(save, save.width / 2, save.height / 2);
        compare(pages.saves, 1);
        compare(pages.newForms, 0);
        // A later single press on the page beneath acts as before.
        wait(Qt.styleHints.mouseDoubleClickInterval + 50);
        mouseClick(findChild(pages, "addNewButton"));
        compare(pages.newForms, 1);
    }

    name: "FloatingButton"
    when: windowShown
    visible: true // mouse events reach only visible items
    width: 600
    height: 400

    Component {
        id: pagesComponent

        Item {
            id: pages

            property int saves: 0
            property int newForms: 0

            anchors.fill: parent

            FloatingButton {
                objectName: "addNewButton"
                tip: "Add New"
                onClicked: pages.newForms += 1
            }

            // The form page over the list: its Save closes it at once.
            Item {
                id: formPage

                anchors.fill: parent

                FloatingButton {
                    objectName: "saveButton"
                    tip: "Save"
                    onClicked: {
                        pages.saves += 1;
                        formPage.visible = false;
                    }
                }
            }
        }
    }
}
