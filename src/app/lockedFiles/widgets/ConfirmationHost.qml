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
    onRequestChanged: {
        if (request)
            dialog.open();
    }

    ConfirmationDialog {
        id: dialog

        action: host.request ? host.request.action : ""
        subText: host.request ? host.request.subText : ""
        deleteStyle: host.request ? host.request.style === ConfirmationRequest.Delete : false
        noticeStyle: host.request ? host.request.style === ConfirmationRequest.Notice : false
        heading: host.request ? host.request.heading : "Are you sure?"
        cancelText: host.request ? host.request.cancelText : "Cancel"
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
