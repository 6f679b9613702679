import QtQuick

// Placeholder rows while a tab's first page loads.
Column {
    id: skeleton

    spacing: 12
    Accessible.role: Accessible.Animation
    Accessible.name: "Loading"

    Repeater {
        model: 8

        Rectangle {
            width: skeleton.width
            height: 56
            radius: 6
            color: "#e6e6e6"

            SequentialAnimation on opacity {
                loops: Animation.Infinite
                NumberAnimation {
                    from: 1
                    to: 0.4
                    duration: 700
                }
                NumberAnimation {
                    from: 0.4
                    to: 1
                    duration: 700
                }
            }
        }
    }
}
