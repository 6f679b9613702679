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
            sourceComponent: DashboardFrame {}
        }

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
