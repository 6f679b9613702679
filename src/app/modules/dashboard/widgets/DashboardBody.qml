pragma ComponentBehavior: Bound
import QtQuick
import Kovanta

// The dashboard's body: every page chosen so far, each built once with its controller; the
// shown one draws. The first page is built with the dashboard; a later one is built aside,
// over several frames, while the page before it stays in view.
Item {
    id: body

    property DashboardController controller: null

    // A page opened from the side menu: its first control takes the focus once it shows. A
    // later page is built aside, so it may show some frames after the press.
    property bool focusOwed: false
    property bool focusOwedByKeyboard: false

    function focusShownPage(byKeyboard) {
        focusOwed = true;
        focusOwedByKeyboard = byKeyboard;
        giveOwedFocus();
    }
    function giveOwedFocus() {
        if (!focusOwed || !controller || controller.shownScreen !== controller.currentScreen)
            return;
        focusOwed = false;
        for (let i = 0; i < pages.count; ++i) {
            const page = pages.itemAt(i) as Loader;
            if (page && page.objectName === "page " + controller.shownScreen) {
                KeyboardFocus.focusFirstIn(page, focusOwedByKeyboard);
                return;
            }
        }
    }

    Connections {
        target: body.controller

        // Once the pages' visible bindings have followed the shown screen.
        function onShownScreenChanged() {
            Qt.callLater(body.giveOwedFocus); // qmllint disable type
        }
    }

    // Once the first page shows, the tab bar's pages are compiled aside: a tap on a tab then
    // only builds its page.
    ComponentsAhead {
        objectName: "pagesAhead"
        active: body.controller !== null && body.controller.shownScreen !== ""
        urls: body.controller ? body.controller.pagesAhead : []
    }

    Repeater {
        id: pages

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
