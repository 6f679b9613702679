import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Kovanta

// The three introduction slides, their dots and the forward arrow or "Get Started".
RoutePage {
    id: page

    readonly property WalkthroughController ctl: page.controller as WalkthroughController

    title: "Welcome"
    Component.onCompleted: {
        if (page.ctl)
            page.ctl.onReady();
    }
    // The arrow, not a slide, has the focus: Enter goes on at once.
    StackView.onActivated: forwardArrow.forceActiveFocus()

    SwipeView {
        id: slides

        objectName: "slides"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: page.height * 0.7
        clip: true
        currentIndex: page.ctl ? page.ctl.currentPage : 0
        onCurrentIndexChanged: {
            if (page.ctl)
                page.ctl.currentPage = currentIndex;
        }

        Repeater {
            model: page.ctl ? page.ctl.slides : []

            Item {
                id: slide

                required property var modelData

                Image {
                    id: picture

                    x: 10
                    y: slide.height / 7 // a tenth of the page: the slide area is 70% of it
                    width: slide.width - 20
                    height: slide.height * 3 / 7 // 30% of the page
                    fillMode: Image.PreserveAspectFit
                    source: slide.modelData.image
                    Accessible.ignored: true
                }

                Label {
                    anchors.top: picture.bottom
                    anchors.topMargin: 44
                    width: slide.width
                    text: slide.modelData.title
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    font.bold: true
                    font.pixelSize: 25
                }
            }
        }
    }

    Row {
        id: dots

        objectName: "dots"
        anchors.top: slides.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        height: 40

        Repeater {
            model: page.ctl ? page.ctl.dots : []

            Item {
                id: dot

                required property bool modelData

                width: mark.width + 8
                height: 40

                Rectangle {
                    id: mark

                    anchors.centerIn: parent
                    width: dot.modelData ? 9 : 6
                    height: width
                    radius: width / 2
                    color: dot.modelData ? Themes.buttonColor : "#90a4ae"

                    Behavior on width {
                        NumberAnimation {
                            duration: 150
                        }
                    }
                    Behavior on color {
                        ColorAnimation {
                            duration: 150
                        }
                    }
                }
            }
        }
    }

    Item {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        height: 50

        RoundButton {
            id: forwardArrow

            objectName: "forwardArrow"
            anchors.centerIn: parent
            width: 50
            height: 50
            visible: !(page.ctl && page.ctl.isLastPage)
            icon.source: CommonActions.assetUrl("assets/widgetIcons/arrowForward.svg")
            icon.color: "white"
            icon.width: 24
            icon.height: 24
            Material.background: Themes.buttonColor
            Accessible.name: "Next"
            onClicked: {
                const hadFocus = forwardArrow.activeFocus;
                const reason = forwardArrow.focusReason;
                slides.incrementCurrentIndex();
                // The arrow gives way to "Get Started" on the last slide: the focus goes on to it.
                if (hadFocus && getStarted.visible)
                    KeyboardFocus.focusFirstIn(getStarted, reason === Qt.TabFocusReason || reason === Qt.BacktabFocusReason);
            }
        }

        RmButton {
            id: getStarted

            objectName: "getStarted"
            anchors.fill: parent
            visible: page.ctl ? page.ctl.isLastPage : false
            fontSize: 16
            text: "Get Started"
            buttonState: page.ctl ? page.ctl.button.state : "idle"
            onPressed: {
                if (page.ctl)
                    page.ctl.getStarted();
            }
        }
    }
}
