import QtQuick
import QtQuick.Controls
import Kovanta

// The one form renderer: draws any FormModel's cells in order, side by side or one per line
// by the window's width class. Groups are titled cards of fields.
Flickable {
    id: view

    property FormModel form: null
    readonly property real spacing: 8

    contentWidth: width
    contentHeight: flow.implicitHeight + 32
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

                width: FormGrid.cellWidth(spans, AppResponsiveWidget.windowWidth, flow.width,
                                          view.spacing)
                sourceComponent: kind === "group" ? groupCell : fieldCell

                Component {
                    id: fieldCell

                    FormFieldCell {
                        field: cell.field as FormField
                    }
                }

                Component {
                    id: groupCell

                    MyCard {
                        id: card

                        title: cell.title
                        icon: cell.icon

                        Repeater {
                            model: cell.cells

                            Item {
                                id: member

                                required property var spans
                                required property QtObject field

                                width: FormGrid.cellWidth(spans, AppResponsiveWidget.windowWidth,
                                                          card.availableWidth, 8)
                                height: memberCell.height

                                FormFieldCell {
                                    id: memberCell

                                    width: member.width
                                    field: member.field as FormField
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
