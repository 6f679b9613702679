import QtQuick
import QtQuick.Controls
import Kovanta

// A switch or a tick box.
FieldFrame {
    id: cell

    Loader {
        width: cell.width
        sourceComponent: cell.field && cell.field.kind === "tickBox" ? tick : toggle

        Component {
            id: toggle

            Switch {
                objectName: cell.field ? cell.field.key : ""
                text: cell.field ? cell.field.label : ""
                checked: cell.field ? cell.field.value === true : false
                enabled: cell.field ? cell.field.enabled && !cell.field.readOnly : true
                Accessible.name: text
                onToggled: cell.field.value = checked
            }
        }

        Component {
            id: tick

            CheckBox {
                objectName: cell.field ? cell.field.key : ""
                text: cell.field ? cell.field.label : ""
                checked: cell.field ? cell.field.value === true : false
                enabled: cell.field ? cell.field.enabled && !cell.field.readOnly : true
                Accessible.name: text
                onToggled: cell.field.value = checked
            }
        }
    }
}
