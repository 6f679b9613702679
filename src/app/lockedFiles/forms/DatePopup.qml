import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A month calendar to pick one day.
Popup {
    id: popup

    property int month: new Date().getMonth()
    property int year: new Date().getFullYear()

    signal picked(date day)

    modal: true
    padding: 8
    anchors.centerIn: Overlay.overlay

    ColumnLayout {
        RowLayout {
            ToolButton {
                text: "\u2039"
                Accessible.name: "Previous month"
                onClicked: {
                    popup.month = popup.month === 0 ? 11 : popup.month - 1;
                    if (popup.month === 11)
                        popup.year -= 1;
                }
            }
            Label {
                text: grid.title
                horizontalAlignment: Text.AlignHCenter
                Layout.fillWidth: true
            }
            ToolButton {
                text: "\u203a"
                Accessible.name: "Next month"
                onClicked: {
                    popup.month = popup.month === 11 ? 0 : popup.month + 1;
                    if (popup.month === 0)
                        popup.year += 1;
                }
            }
        }

        DayOfWeekRow {
            Layout.fillWidth: true
        }

        MonthGrid {
            id: grid

            month: popup.month
            year: popup.year
            Layout.fillWidth: true
            onClicked: day => {
                popup.picked(day);
                popup.close();
            }
        }
    }
}
