pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kovanta

// The cart page of the billing flows: the host's item form with "Add To Cart", the cart's
// lines, the "Save Bill" speed dial while the cart holds a line, and the end drawer with the
// billing side form, which only the host opens.
RoutePage {
    id: page

    readonly property ShoppingController shop: controller as ShoppingController
    readonly property CartHostController host: shop ? shop.baseController : null

    Component.onCompleted: {
        if (shop)
            shop.start(pageArguments, page);
    }
    StackView.onActivated: {
        if (shop)
            shop.pageShown();
    }

    header: ToolBar {
        RowLayout {
            anchors.fill: parent
            spacing: 0

            ToolButton {
                text: "\u2190"
                Accessible.name: "Back"
                HoverTip {
                    text: "Back"
                }
                onClicked: Navigator.back()
            }

            FitLabel {
                objectName: "pageTitle"
                text: page.shop ? page.shop.pageTitle : ""
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 18
                Accessible.role: Accessible.Heading
                Accessible.name: text
                Layout.fillWidth: true
            }

            // Balances the back button so the title stays centred.
            Item {
                Layout.preferredWidth: 48
            }
        }
    }

    WrapPageWithUnfocusSafeArea {
        anchors.fill: parent

        Flickable {
            id: body

            objectName: "cartBody"
            anchors.fill: parent
            // The band of the "Save Bill" dial stays free of lines, at rest as scrolled.
            anchors.bottomMargin: page.shop !== null && page.shop.showsSpeedDial ? Themes.floatingButtonRoom : 0
            contentWidth: width
            contentHeight: column.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: column

                width: body.width
                spacing: 8

                FormView {
                    objectName: "itemForm"
                    width: column.width
                    height: contentHeight
                    interactive: false
                    form: page.shop ? page.shop.formFields : null
                }

                RmButton {
                    objectName: "addToCart"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(350, column.width - 24)
                    height: 40
                    fontSize: 15
                    text: "Add To Cart"
                    buttonState: "idle"
                    icon: CommonActions.assetUrl("assets/widgetIcons/send.svg")
                    visible: page.shop !== null && page.shop.formFields !== null
                    onPressed: page.shop.addToCart()
                }

                Repeater {
                    objectName: "cartRows"
                    model: page.shop ? page.shop.baseCart : null

                    CartLineRow {
                        required property int index
                        required property var model

                        x: 8
                        width: column.width - 16
                        cart: page.shop ? page.shop.baseCart : null
                        lineIndex: index
                        title: model.title
                        imageUrl: model.imageUrl
                        skuLine: model.skuLine
                        thirdLine: model.thirdLine
                        amountsLine: model.amountsLine
                        refusal: model.refusal
                    }
                }

                Item {
                    width: 1
                    height: 8
                }
            }
        }
    }

    SpeedDial {
        objectName: "saveBillDial"
        visible: page.shop !== null && page.shop.showsSpeedDial
        actions: page.shop ? page.shop.speedDialActions : null
        mainIcon: CartIcons.save
    }

    SideDrawer {
        id: endDrawer

        objectName: "endDrawer"
        edge: Qt.RightEdge
        // Opened only by the host (a speed-dial action), never by a swipe. Once open it is
        // left with Escape or a tap on the dimmed cart (the cart stays): a closed drawer is
        // deaf to every press and key, so it is interactive only while it shows.
        interactive: visible
        focus: true
        width: Math.min(page.width * 0.9, 420)
        onClosed: {
            if (page.shop)
                page.shop.scaffoldKey.endDrawerClosed();
        }
        // As it starts to slide in, not once it is in: a field clicked meanwhile keeps the focus.
        onAboutToShow: {
            if (page.shop)
                page.shop.sideFormOpened();
        }

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            ToolBar {
                Layout.fillWidth: true

                FitLabel {
                    objectName: "sideBarTitle"
                    anchors.fill: parent
                    anchors.leftMargin: 12
                    anchors.rightMargin: 12
                    text: page.host ? page.host.sideBarTitle : ""
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: 18
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
            }

            FormView {
                objectName: "sideForm"
                form: page.shop ? page.shop.sideFormFields : null
                Layout.fillWidth: true
                Layout.fillHeight: true
            }

            // The save footer is a bar of its own under the form, with a rule at its top:
            // the form ends above it, and a field cut at the form's edge reads as scrolled,
            // not as lying under the button.
            Rectangle {
                objectName: "sideFooter"
                color: Material.backgroundColor
                Layout.fillWidth: true
                Layout.preferredHeight: saveBill.height + 28

                Rectangle {
                    width: parent.width
                    height: 1
                    color: Material.dividerColor
                }

                RmButton {
                    id: saveBill

                    objectName: "saveBill"
                    anchors.centerIn: parent
                    width: Math.min(350, endDrawer.width - 24)
                    height: 35
                    fontSize: 15
                    text: page.host ? page.host.sideBarSaveBtn : ""
                    buttonState: page.shop ? page.shop.buttonState : "idle"
                    icon: CommonActions.assetUrl("assets/widgetIcons/send.svg")
                    onPressed: page.shop.saveBill()
                }
            }
        }
    }

    Connections {
        target: page.shop ? page.shop.scaffoldKey : null

        function onEndDrawerOpenChanged() {
            if (page.shop.scaffoldKey.endDrawerOpen)
                endDrawer.open();
            else
                endDrawer.close();
        }
    }
}
