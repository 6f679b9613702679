import QtQuick
import Kovanta

// The frame of the entry pages: the content column at 60% of the window on desktop widths,
// 90% on tablets, the whole width otherwise, 25 px side insets, centred, scrolling when it
// does not fit, the logo on top. A footer row sits under the scrolling area when given.
Item {
    id: frame

    default property alias content: column.data
    property alias footer: footerHolder.data
    property real footerHeight: 0

    readonly property real columnWidth: {
        if (AppResponsiveWidget.isDesktop)
            return frame.width * 0.6;
        if (AppResponsiveWidget.isTablet)
            return frame.width * 0.9;
        return frame.width;
    }

    Flickable {
        id: scroller

        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: footerHolder.top
        contentWidth: width
        contentHeight: Math.max(height, column.implicitHeight + 50)
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column

            x: (scroller.width - width) / 2
            y: Math.max(25, (scroller.height - implicitHeight) / 2)
            width: Math.max(0, frame.columnWidth - 50)
            spacing: 0

            Image {
                objectName: "logo"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width, 220)
                height: 90
                fillMode: Image.PreserveAspectFit
                source: CommonActions.splashImageUrl(Themes.darkMode)
                Accessible.name: "Kovanta"
            }

            Item {
                width: 1
                height: 25
            }
        }
    }

    Item {
        id: footerHolder

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: frame.footerHeight
    }
}
