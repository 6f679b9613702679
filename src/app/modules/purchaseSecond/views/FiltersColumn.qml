import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kovanta

// A filter drawer's content: "Filters", a divider and the drawer's fields.
ColumnLayout {
    id: column

    property FormModel form: null
    default property alias extra: tail.data

    spacing: 12

    Label {
        text: "Filters"
        textFormat: Text.PlainText
        font.bold: true
        font.pixelSize: 18
        Layout.topMargin: 16
        Layout.leftMargin: 16
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    MenuSeparator {
        padding: 0
        Layout.fillWidth: true
    }

    FormView {
        objectName: "filtersForm"
        form: column.form
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.margins: 16
    }

    ColumnLayout {
        id: tail

        Layout.fillWidth: true
        Layout.margins: 16
    }
}
