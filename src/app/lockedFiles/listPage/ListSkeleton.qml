pragma ComponentBehavior: Bound
// (The delegates use this file's ids. Qt 6.4 cannot make a Loader's component or a view's
// header or footer in a bound file: keep those out of it.)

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

            // Pulses only while shown: a running animation has the window drawn in every
            // frame, hidden or not, and hidden skeletons stay on the pages once loaded.
            SequentialAnimation on opacity {
                running: skeleton.visible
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
