import QtQuick
import Kovanta

// One field of a form, drawn by its kind.
Loader {
    id: cell

    property FormField field: null

    // kind -> how it is drawn
    readonly property var drawnBy: ({
            "text": textCell,
            "number": textCell,
            "password": textCell,
            "phone": textCell,
            "pin": textCell,
            "multiLine": multiLineCell,
            "dropDown": dropDownCell,
            "chips": chipsCell,
            "searchPick": searchPickCell,
            "typeAhead": typeAheadCell,
            "date": dateCell,
            "dateRange": dateRangeCell,
            "switch": toggleCell,
            "tickBox": toggleCell,
            "imageUpload": imageCell,
            "imageList": imageListCell
        })

    sourceComponent: field ? (drawnBy[field.kind] || textCell) : null

    Component {
        id: textCell

        TextFieldCell {}
    }
    Component {
        id: multiLineCell

        MultiLineCell {}
    }
    Component {
        id: dropDownCell

        DropDownCell {}
    }
    Component {
        id: chipsCell

        ChipsCell {}
    }
    Component {
        id: searchPickCell

        SearchPickCell {}
    }
    Component {
        id: typeAheadCell

        TypeAheadCell {}
    }
    Component {
        id: dateCell

        DateCell {}
    }
    Component {
        id: dateRangeCell

        DateRangeCell {}
    }
    Component {
        id: toggleCell

        ToggleCell {}
    }
    Component {
        id: imageCell

        ImageUploadCell {}
    }
    Component {
        id: imageListCell

        ImageListCell {}
    }

    // The drawn cell shows this field (the components above cannot see this file's ids).
    Binding {
        target: cell.item as FieldFrame
        property: "field"
        value: cell.field
    }
}
