import QtQuick
import QtQuick.Controls
import Kovanta

// The closed look of a field picked from a list or a calendar: drawn like a text field
// (its frame, a "Select …" placeholder, the chosen text as it is written), with an arrow.
// A press, Space or Enter asks for the picker. The chosen text is read whole: longer than
// the field (a date range in a narrow drawer), it goes on over a second line and the field
// grows, a range breaking between its two dates rather than inside one.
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
    // A text set by code would leave the input (read by assistive technology) at its end.
    onTextChanged: cursorPosition = 0
    // The input keeps the text for assistive technology; `shown` draws it.
    color: "transparent"
    selectionColor: "transparent"
    selectedTextColor: "transparent"
    cursorVisible: false
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             shown.implicitHeight + topPadding + bottomPadding)
    Accessible.role: Accessible.ComboBox
    Accessible.name: field ? field.label : ""
    Keys.onSpacePressed: closed.activated()
    Keys.onReturnPressed: closed.activated()

    Label {
        id: shown

        objectName: "shownText"
        x: closed.leftPadding
        y: closed.topPadding
        width: closed.width - closed.leftPadding - closed.rightPadding
        height: Math.max(implicitHeight, closed.height - closed.topPadding - closed.bottomPadding)
        // A day ("Thu, 17-12-2026") is never broken after its weekday.
        text: closed.text.replace(/, /g, ",\u00a0")
        textFormat: Text.PlainText
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        verticalAlignment: Text.AlignVCenter
        // The style's text colour, dimmed with the field when it is disabled.
        font: closed.font
        Accessible.ignored: true
    }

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
