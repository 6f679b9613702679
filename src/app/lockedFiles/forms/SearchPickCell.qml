import QtQuick
import Kovanta

// A searchable pick: the closed field shows the picked entry's text (or its placeholder).
FieldFrame {
    id: cell

    focusTarget: closed

    ClosedPickerField {
        id: closed

        width: cell.width
        field: cell.field
        onActivated: picker.open()
    }

    SearchPickerPopup {
        id: picker

        field: cell.field
    }
}
