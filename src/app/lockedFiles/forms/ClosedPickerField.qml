import QtQuick
import QtQuick.Controls
import Kovanta

// The closed look of a field picked from a list or a calendar: drawn like a text field
// (its frame, a "Select …" placeholder, the chosen text as it is written), with an arrow.
// A press, Space or Enter asks for the picker. The chosen text shows from its start (a
// date range in a narrow drawer): a text set by code would leave the view at its end.
TextField {
    id: closed

    property FormField field: null

    signal activated

    objectName: field ? field.key : ""
    readOnly: true
    text: field ? field.displayText : ""
    placeholderText: field ? field.placeholder : ""
    enabled: field ? field.enabled && !field.readOnly : true
    rightPadding: arrow.width + 8
    onTextChanged: cursorPosition = 0
    Accessible.role: Accessible.ComboBox
    Accessible.name: field ? field.label : ""
    Keys.onSpacePressed: closed.activated()
    Keys.onReturnPressed: closed.activated()

    Label {
        id: arrow

        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        text: "\u25be"
        opacity: 0.6
    }

    TapHandler {
        enabled: closed.enabled
        onTapped: {
            closed.forceActiveFocus();
            closed.activated();
        }
    }
}
