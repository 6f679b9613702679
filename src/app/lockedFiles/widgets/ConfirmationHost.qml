import QtQuick
import Kovanta

// Answers ConfirmationService's questions with the confirmation dialog, one at a time.
// The window holds exactly one; without it every question is answered no.
Item {
    id: host

    readonly property ConfirmationRequest request: ConfirmationService.current
    readonly property alias dialog: dialog

    Component.onCompleted: ConfirmationService.attachHost()
    Component.onDestruction: ConfirmationService.detachHost()
    // The dialog shows the request it opened with until it has closed: the answer ends the
    // request at once, and the dialog must not turn into the default one while it fades.
    onRequestChanged: {
        if (!request)
            return;
        dialog.action = request.action;
        dialog.subText = request.subText;
        dialog.deleteStyle = request.style === ConfirmationRequest.Delete;
        dialog.noticeStyle = request.style === ConfirmationRequest.Notice;
        dialog.heading = request.heading;
        dialog.cancelText = request.cancelText;
        dialog.open();
    }

    ConfirmationDialog {
        id: dialog

        onAccepted: {
            if (host.request)
                host.request.answer(true);
        }
        onRejected: {
            if (host.request)
                host.request.answer(false);
        }
    }
}
