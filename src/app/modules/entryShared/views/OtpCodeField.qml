import QtQuick
import QtQuick.Controls
import Kovanta

// The six-box code field: one digit per box, shown in clear; typing and pasting go into
// one hidden input, so a pasted code fills every box at once.
Item {
    id: codeField

    property string code
    readonly property int length: 6

    signal edited(string code)

    width: parent ? parent.width : 0
    height: 52

    TextField {
        id: input

        objectName: "otpInput"
        anchors.fill: parent
        opacity: 0
        maximumLength: codeField.length
        inputMethodHints: Qt.ImhDigitsOnly
        validator: RegularExpressionValidator {
            regularExpression: /[0-9]*/
        }
        text: codeField.code
        Accessible.name: "Verification code"
        onTextEdited: codeField.edited(text)
    }

    // What each box shows: its digit, and whether the next digit goes there.
    readonly property var boxes: codeField.boxesFor(codeField.code, input.activeFocus, codeField.width)

    function boxesFor(code: string, focused: bool, fieldWidth: real): var {
        const list = [];
        for (let position = 0; position < codeField.length; ++position)
            list[position] = {
                "digit": code.charAt(position),
                "active": focused && position === code.length,
                "width": Math.min(44, (fieldWidth - 40) / 6)
            };
        return list;
    }

    Row {
        anchors.centerIn: parent
        spacing: 8

        Repeater {
            model: codeField.boxes

            Rectangle {
                id: box

                required property var modelData

                width: box.modelData.width
                height: 48
                radius: 8
                border.width: box.modelData.active ? 2 : 1
                border.color: box.modelData.active ? Themes.buttonColor : "grey"

                Label {
                    anchors.centerIn: parent
                    text: box.modelData.digit
                    textFormat: Text.PlainText
                    font.pixelSize: 20
                    font.bold: true
                }
            }
        }
    }

    TapHandler {
        onTapped: input.forceActiveFocus()
    }
}
