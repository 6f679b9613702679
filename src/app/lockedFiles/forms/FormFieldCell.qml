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
            "searchPick": searchPickCell,
            "typeAhead": typeAheadCell,
            "date": dateCell,
            "dateRange": dateRangeCell,
            "switch": toggleCell,
            "tickBox": toggleCell,
            "imageUpload": imageCell
        })

    sourceComponent: field ? (drawnBy[field.kind] || textCell) : null

    Component {
        id: textCell

        TextFieldCell {
            field: cell.field
        }
    }
    Component {
        id: multiLineCell

        MultiLineCell {
            field: cell.field
        }
    }
    Component {
        id: dropDownCell

        DropDownCell {
            field: cell.field
        }
    }
    Component {
        id: searchPickCell

        SearchPickCell {
            field: cell.field
        }
    }
    Component {
        id: typeAheadCell

        TypeAheadCell {
            field: cell.field
        }
    }
    Component {
        id: dateCell

        DateCell {
            field: cell.field
        }
    }
    Component {
        id: dateRangeCell

        DateRangeCell {
            field: cell.field
        }
    }
    Component {
        id: toggleCell

        ToggleCell {
            field: cell.field
        }
    }
    Component {
        id: imageCell

        ImageUploadCell {
            field: cell.field
        }
    }
}
