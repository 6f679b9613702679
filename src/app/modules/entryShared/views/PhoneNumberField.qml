import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kovanta

// The master-contact field: a country selector and the national number, outlined, with
// the label above and the input's message under it.
FieldFrame {
    id: phoneField

    property PhoneNumberInput input: null
    property string label

    width: parent ? parent.width : 0
    labelText: label
    message: input ? input.error : ""
    messageName: "phoneError"
    focusTarget: number
    hintText: "9876543210"
    showsHint: number.activeFocus

    RowLayout {
        width: phoneField.width
        spacing: 6

        ComboBox {
            id: country

            objectName: "countrySelector"
            Layout.preferredWidth: 130
            model: phoneField.input ? phoneField.input.countries : []
            textRole: "name"
            valueRole: "region"
            displayText: phoneField.input ? phoneField.input.region + " +" + phoneField.input.dialCode : ""
            currentIndex: phoneField.input ? indexOfValue(phoneField.input.region) : -1
            Accessible.name: "Country"
            onActivated: index => {
                if (phoneField.input)
                    phoneField.input.region = valueAt(index);
            }

            delegate: ItemDelegate {
                id: entry

                required property var modelData

                width: ListView.view ? ListView.view.width : 0
                text: entry.modelData.name + " (+" + entry.modelData.dialCode + ")"
                highlighted: ListView.isCurrentItem
            }
            popup.width: Math.max(phoneField.width, 260)
        }

        TextField {
            id: number

            objectName: "masterContact"
            Layout.fillWidth: true
            placeholderText: phoneField.label
            text: phoneField.input ? phoneField.input.nationalNumber : ""
            inputMethodHints: Qt.ImhDialableCharactersOnly
            validator: RegularExpressionValidator {
                regularExpression: /[0-9]*/
            }
            Accessible.name: phoneField.label
            onTextEdited: {
                if (phoneField.input)
                    phoneField.input.edit(text);
            }
        }
    }
}
