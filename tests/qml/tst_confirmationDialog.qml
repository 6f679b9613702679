import QtQuick
import QtTest
import Kovanta

TestCase {
    id: testCase

    function init() {
        failOnWarning(/.?/);
        acceptedSpy.clear();
        rejectedSpy.clear();
    }

    function openDialog(properties) {
        const dialog = createTemporaryObject(dialogComponent, testCase, properties);
        acceptedSpy.target = dialog;
        rejectedSpy.target = dialog;
        dialog.open();
        tryCompare(dialog, "opened", true);
        return dialog;
    }

    function test_showsTheCallersTexts() {
        const dialog = openDialog({
                "action": "Delete",
                "subText": "You won't be able to revert this!",
                "deleteStyle": true
            });
        compare(findChild(dialog.contentItem, "confirmButton").text, "Delete");
        compare(findChild(dialog.contentItem, "cancelButton").text, "Cancel");
        const subText = findChild(dialog.contentItem, "subText");
        verify(subText.visible);
        compare(subText.text, "You won't be able to revert this!");
        compare(subText.textFormat, Text.PlainText);
    }

    function test_noSubTextHidesIt() {
        const dialog = openDialog({
                "action": "Logout"
            });
        verify(!findChild(dialog.contentItem, "subText").visible);
    }

    function test_tapOutsideDoesNotCloseIt() {
        const dialog = openDialog({
                "action": "Logout"
            });
        mouseClick(testCase, 5, 5);
        wait(50);
        verify(dialog.opened);
        compare(acceptedSpy.count + rejectedSpy.count, 0);
    }

    function test_escapeAnswersNo() {
        const dialog = openDialog({
                "action": "Logout"
            });
        keyClick(Qt.Key_Escape);
        compare(rejectedSpy.count, 1);
        compare(acceptedSpy.count, 0);
        tryCompare(dialog, "visible", false);
    }

    function test_cancelAnswersNo() {
        const dialog = openDialog({
                "action": "Logout"
            });
        mouseClick(findChild(dialog.contentItem, "cancelButton"));
        compare(rejectedSpy.count, 1);
        compare(acceptedSpy.count, 0);
        tryCompare(dialog, "visible", false);
    }

    function test_confirmAnswersYes() {
        const dialog = openDialog({
                "action": "Logout"
            });
        mouseClick(findChild(dialog.contentItem, "confirmButton"));
        compare(acceptedSpy.count, 1);
        compare(rejectedSpy.count, 0);
        tryCompare(dialog, "visible", false);
    }

    function test_serviceQuestionsAreAnsweredByTheHost_data() {
        return [{
                "tag": "confirm",
                "button": "confirmButton",
                "answer": true
            }, {
                "tag": "cancel",
                "button": "cancelButton",
                "answer": false
            }];
    }

    function test_serviceQuestionsAreAnsweredByTheHost(data) {
        const host = createTemporaryObject(hostComponent, testCase);
        let answer = null;
        ConfirmationService.ask("Cancel Invoice", "You won't be able to revert this!", ConfirmationRequest.Delete).then(yes => answer = yes);
        tryCompare(host.dialog, "opened", true);
        compare(host.dialog.action, "Cancel Invoice");
        verify(host.dialog.deleteStyle);
        mouseClick(findChild(host.dialog.contentItem, data.button));
        tryVerify(() => answer !== null);
        compare(answer, data.answer);
        tryCompare(host.dialog, "visible", false);
        compare(ConfirmationService.current, null);
    }

    // The answer ends the request at once; while the dialog fades out it keeps the texts,
    // icon and button of the question it asked, never the default dialog's.
    function test_keepsItsLookWhileClosing() {
        const host = createTemporaryObject(hostComponent, testCase);
        ConfirmationService.ask("Cancel Invoice", "You won't be able to revert this!", ConfirmationRequest.Delete);
        tryCompare(host.dialog, "opened", true);
        const confirm = findChild(host.dialog.contentItem, "confirmButton");
        mouseClick(confirm);
        verify(host.dialog.visible, "the dialog fades out");
        let endedWhileShown = false;
        let frames = 0;
        while (host.dialog.visible) {
            endedWhileShown = endedWhileShown || ConfirmationService.current === null;
            compare(confirm.text, "Cancel Invoice");
            compare(findChild(host.dialog.contentItem, "subText").text, "You won't be able to revert this!");
            verify(host.dialog.deleteStyle);
            wait(5);
            frames += 1;
            verify(frames < 1000, "the dialog closes");
        }
        verify(endedWhileShown, "the answer ends the request before the dialog has gone");
    }

    name: "ConfirmationDialog"
    when: windowShown
    visible: true // mouse events reach only visible items
    width: 800
    height: 600

    Component {
        id: dialogComponent

        ConfirmationDialog {
        }
    }

    Component {
        id: hostComponent

        ConfirmationHost {
        }
    }

    SignalSpy {
        id: acceptedSpy

        signalName: "accepted"
    }

    SignalSpy {
        id: rejectedSpy

        signalName: "rejected"
    }
}
