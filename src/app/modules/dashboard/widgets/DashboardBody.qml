pragma ComponentBehavior: Bound
import QtQuick
import Kovanta

// The dashboard's body: every page chosen so far, each built once with its controller; the
// shown one draws. The first page is built with the dashboard; a later one is built aside,
// over several frames, while the page before it stays in view.
Item {
    id: body

    property DashboardController controller: null

    // Once the first page shows, the tab bar's pages are compiled aside: a tap on a tab then
    // only builds its page.
    ComponentsAhead {
        objectName: "pagesAhead"
        active: body.controller !== null && body.controller.shownScreen !== ""
        urls: body.controller ? body.controller.pagesAhead : []
    }

    Repeater {
        model: body.controller ? body.controller.pages : null

        Loader {
            id: page

            required property string menuId
            required property url pageUrl

            objectName: "page " + menuId
            anchors.fill: parent
            visible: body.controller !== null && body.controller.shownScreen === menuId
            onStatusChanged: {
                if (status === Loader.Ready || status === Loader.Error)
                    body.controller.pageBuilt(menuId);
            }
            // The controller is made before the page, so the page sees it from its first binding.
            Component.onCompleted: {
                asynchronous = body.controller.shownScreen !== "";
                setSource(pageUrl, {
                        "controller": body.controller.pageController(menuId, page)
                    });
            }
        }
    }
}
