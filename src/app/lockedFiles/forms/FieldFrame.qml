import QtQuick
import QtQuick.Controls
import Kovanta

// What every field cell shares: the control on top, the field's message under it.
Column {
    id: frame

    property FormField field: null
    default property alias control: holder.data

    spacing: 2

    Item {
        id: holder

        width: frame.width
        height: childrenRect.height
    }

    Label {
        objectName: "fieldError"
        width: frame.width
        visible: frame.field && frame.field.error !== ""
        text: frame.field ? frame.field.error : ""
        textFormat: Text.PlainText
        color: "#d32f2f"
        font.pixelSize: 12
        wrapMode: Text.Wrap
    }
}
