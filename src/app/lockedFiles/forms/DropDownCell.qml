import QtQuick
import QtQuick.Controls
import Kovanta

// A plain drop-down of texts.
FieldFrame {
    id: cell

    Column {
        width: cell.width

        Label {
            text: cell.field ? cell.field.label : ""
            textFormat: Text.PlainText
            font.pixelSize: 12
        }

        ComboBox {
            objectName: cell.field ? cell.field.key : ""
            width: cell.width
            model: cell.field ? cell.field.options : []
            enabled: cell.field ? cell.field.enabled && !cell.field.readOnly : true
            currentIndex: cell.field ? model.indexOf(cell.field.displayText) : -1
            displayText: currentIndex < 0 ? "" : currentText
            Accessible.name: cell.field ? cell.field.label : ""
            onActivated: index => cell.field.value = model[index]
        }
    }
}
