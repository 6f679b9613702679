import QtQuick
import QtQuick.Controls
import Kovanta

// The dashboard: app bar, the chosen page in the body (with the side menu beside it at
// desktop widths), the tab bar at the bottom under 768, the side menu as a drawer and the
// end drawer. Only a spinner while the menu, the staff or the business record loads.
RoutePage {
    id: page

    readonly property DashboardController dashboard: controller as DashboardController
    readonly property bool spinner: dashboard === null || dashboard.showsSpinner

    WrapPageWithUnfocusSafeArea {
        anchors.fill: parent
        doubleBackToExit: true

        BusyIndicator {
            objectName: "dashboardSpinner"
            anchors.centerIn: parent
            visible: page.spinner
            running: visible
        }

        Loader {
            id: frame

            anchors.fill: parent
            visible: !page.spinner
            active: page.dashboard !== null && page.dashboard.menu.hasMenu
            // Made with its dashboard, so the side bar is shown from the frame's first binding:
            // hidden until the dashboard came a moment later, it was left unplaced (no size,
            // under the body) when the frame was made as the page opened.
            Component.onCompleted: setSource("../widgets/DashboardFrame.qml", {
                    "dashboard": page.dashboard
                })
        }

        // The frame follows the page from then on (its file cannot see this file's ids).
        Binding {
            target: frame.item
            property: "dashboard"
            value: page.dashboard
        }
        Binding {
            target: frame.item
            property: "spinner"
            value: page.spinner
        }
    }
}
