import QtQuick
import QtTest
import Kovanta

TestCase {
    id: testCase

    function init() {
        failOnWarning(/.?/);
    }

    function test_changePasswordChecksAsTheUserTypes() {
        const sheet = createTemporaryObject(changePasswordComponent, testCase);
        sheet.open();
        tryCompare(sheet, "opened", true);
        const field = findChild(sheet.contentItem, "resetPasswordNew");
        const message = findChild(sheet.contentItem, "passwordMessage");
        compare(field.echoMode, TextInput.Password);
        verify(!message.visible);
        mouseClick(field);
        keyClick(Qt.Key_A);
        verify(message.visible);
        compare(message.text, "Minimum 6 Characters Required");
        keyClick(Qt.Key_Backspace);
        compare(message.text, "This is Required");
        for (const letter of "secret")
            keyClick(letter);
        verify(!message.visible);
    }

    name: "ChangePassword"
    when: windowShown
    visible: true // mouse events reach only visible items
    width: 600
    height: 500

    Component {
        id: changePasswordComponent

        ChangePassword {
        }
    }
}
