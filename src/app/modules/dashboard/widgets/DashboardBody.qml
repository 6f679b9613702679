pragma ComponentBehavior: Bound
import QtQuick
import Kovanta

// The dashboard's body: every page chosen so far, each built once with its controller; the
// current one shows.
Item {
    id: body

    property DashboardController controller: null

    // The shown page's first control takes the focus (a page opened from the side menu);
    // false when it has none yet.
    function focusShownPage(byKeyboard) {
        for (let i = 0; i < pages.count; ++i) {
            const page = pages.itemAt(i);
            if (page && page.visible)
                return KeyboardFocus.focusFirstIn(page, byKeyboard);
        }
        return false;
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
            visible: body.controller !== null && body.controller.currentScreen === menuId
            // The controller is made before the page, so the page sees it from its first binding.
            Component.onCompleted: setSource(pageUrl, {
                    "controller": body.controller.pageController(menuId, page)
                })
        }
    }
}
