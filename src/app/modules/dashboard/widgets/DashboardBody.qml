pragma ComponentBehavior: Bound
import QtQuick
import Kovanta

// The dashboard's body: every page chosen so far, each built once with its controller; the
// current one shows.
Item {
    id: body

    property DashboardController controller: null

    Repeater {
        model: body.controller ? body.controller.pages : null

        Loader {
            id: page

            required property string menuId
            required property url pageUrl

            objectName: "page " + menuId
            anchors.fill: parent
            visible: body.controller !== null && body.controller.currentScreen === menuId
            // The controller is made before the page, so the page sees it from its first binding.
            Component.onCompleted: setSource(pageUrl, {
                    "controller": body.controller.pageController(menuId, page)
                })
        }
    }
}
