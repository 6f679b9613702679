import QtQuick
import QtQuick.Controls
import Qt.labs.lottieqt
import Kovanta

// The empty-list and no-connection view: an animation with a title and a subtitle under it,
// centred and scrollable. `animation` is an asset path such as
// "assets/lottie/no_internet_lottie.json".
Flickable {
    id: view

    property string title
    property string subtitle
    property string animation

    contentWidth: width
    contentHeight: Math.max(height, column.implicitHeight)
    boundsBehavior: Flickable.DragOverBounds
    implicitWidth: 300
    implicitHeight: column.implicitHeight

    onVisibleChanged: {
        if (visible)
            player.play();
        else
            player.pause();
    }

    Column {
        id: column

        width: view.width
        y: Math.max(0, (view.height - implicitHeight) / 2)
        spacing: 8

        // Plays only while the view shows: a hidden animation still paints every frame of its
        // loop, and every list area holds two of these views.
        LottieAnimation {
            id: player

            objectName: "animation"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 200
            height: 200
            source: CommonActions.assetUrl(view.animation)
            loops: LottieAnimation.Infinite
            autoPlay: true
            Accessible.ignored: true
            onStatusChanged: {
                if (status === LottieAnimation.Ready && !view.visible)
                    pause();
            }
        }

        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: view.title
            textFormat: Text.PlainText
            font.pixelSize: 16
            Accessible.role: Accessible.Heading
            Accessible.name: view.title
        }

        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: view.subtitle
            textFormat: Text.PlainText
            font.pixelSize: 14
            Accessible.name: view.subtitle
        }
    }
}
