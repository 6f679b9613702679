import QtQuick
import Kovanta

// The one form renderer: draws any FormModel's cells in order, side by side or one per line
// by the window's width class. Groups are titled cards of fields.
Flickable {
    id: view

    property FormModel form: null
    readonly property real spacing: 8
    // Free room under the last cell, so that a button floating over the page's corner (a
    // form page's Save) leaves the last field reachable and readable. A form drawn whole
    // inside another view (not scrolling itself) leaves that room to the view.
    property real bottomRoom: interactive ? Themes.floatingButtonRoom : 16

    contentWidth: width
    contentHeight: flow.y + flow.implicitHeight + bottomRoom
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    Flow {
        id: flow

        x: 12
        y: 16
        width: view.width - 24
        spacing: view.spacing

        Repeater {
            model: view.form ? view.form.cells : null

            Loader {
                id: cell

                required property string kind
                required property var spans
                required property QtObject field
                required property string title
                required property url icon
                required property QtObject cells

                width: {
                    // The Repeater puts its cells into the Flow.
                    const row = parent as Flow;
                    return row ? FormGrid.cellWidth(spans, AppResponsiveWidget.windowWidth, row.width, row.spacing) : 0;
                }
                // A hidden field takes no place in the row.
                visible: cell.kind === "group" || (cell.field !== null && (cell.field as FormField).shown)
                sourceComponent: kind === "group" ? groupCell : fieldCell

                Component {
                    id: fieldCell

                    FormFieldCell {}
                }

                Component {
                    id: groupCell

                    FormGroupCard {}
                }

                // The components above cannot see this cell's ids: these give them its row.
                Binding {
                    target: cell.item as FormFieldCell
                    property: "field"
                    value: cell.field as FormField
                }
                Binding {
                    target: cell.item as FormGroupCard
                    property: "title"
                    value: cell.title
                }
                Binding {
                    target: cell.item as FormGroupCard
                    property: "icon"
                    value: cell.icon
                }
                Binding {
                    target: cell.item as FormGroupCard
                    property: "groupCells"
                    value: cell.cells
                }
            }
        }
    }
}
