import QtQuick
import QtQuick.Controls
import Kovanta

// What every field cell shares: the field's label above the input, empty or filled (a
// placeholder alone is gone once something is typed), the input with its busy spinner, and
// the field's message under it. A hint that the empty input shows as its placeholder stays
// readable once typed over: at the label's end while the input holds the focus, where it
// covers no other field and takes no click.
Column {
    id: frame

    property FormField field: null
    // Inputs that are not form fields (the phone number) give these themselves.
    property string labelText: field ? field.label : ""
    property string message: field ? field.error : ""
    property string messageName: "fieldError"
    // Switches, tick boxes and uploads carry their label in the control itself.
    property bool showsLabel: true
    // The hint shown at the label's end, and when.
    property string hintText: ""
    property bool showsHint: false
    // The input that takes the keyboard focus when the field asks for it.
    property Item focusTarget: null
    default property alias control: holder.data

    objectName: field ? "field " + field.key : ""
    spacing: 2

    Item {
        width: frame.width
        height: frame.showsLabel ? fieldLabel.implicitHeight : 0
        visible: frame.showsLabel

        Label {
            id: fieldLabel

            objectName: "fieldLabel"
            width: parent.width - (fieldHint.visible ? fieldHint.width + 8 : 0)
            text: frame.labelText
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: 12
            opacity: 0.75
        }

        Label {
            id: fieldHint

            objectName: "fieldHint"
            anchors.right: parent.right
            width: Math.min(implicitWidth, parent.width / 2)
            visible: frame.showsHint && frame.hintText !== ""
            text: frame.hintText
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: 12
            font.italic: true
            opacity: 0.6
        }
    }

    Item {
        width: frame.width
        height: holder.height

        Item {
            id: holder

            width: parent.width
            height: childrenRect.height
        }

        FocusMark {
            shown: frame.focusTarget !== null && frame.focusTarget.activeFocus
        }

        BusyIndicator {
            objectName: "fieldBusy"
            anchors.right: parent.right
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            visible: frame.field !== null && frame.field.busy
            running: visible
        }
    }

    Label {
        objectName: frame.messageName
        width: frame.width
        visible: text !== ""
        text: frame.message
        textFormat: Text.PlainText
        color: "#d32f2f"
        font.pixelSize: 12
        wrapMode: Text.Wrap
    }

    // A field reached by Tab scrolls into view inside its form or drawer, its text selected.
    Connections {
        target: frame.focusTarget

        function onActiveFocusChanged() {
            if (!frame.focusTarget.activeFocus)
                return;
            KeyboardFocus.reveal(frame);
            KeyboardFocus.selectIfTabbedInto(frame.focusTarget);
        }
    }

    Connections {
        target: frame.field

        // As Tab would give it (a form that opens, a cart ready for the next code): its
        // mark shows and its text is selected, so that what is typed replaces it.
        function onFocusRequested() {
            if (frame.focusTarget)
                frame.focusTarget.forceActiveFocus(Qt.TabFocusReason);
        }
    }
}
