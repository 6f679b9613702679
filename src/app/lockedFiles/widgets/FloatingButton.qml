import QtQuick
import QtQuick.Controls
import Kovanta

// The round button floating over a page's bottom right corner ("+", "XLS", Save). Every list
// and form ends with free room of its size (Themes.floatingButtonRoom), so that scrolled to
// the end no field, value or row button lies under it. Its tip is its accessible name.
RoundButton {
    id: button

    property string tip

    anchors.right: parent ? parent.right : undefined
    anchors.bottom: parent ? parent.bottom : undefined
    anchors.margins: Themes.floatingButtonMargin
    width: Themes.floatingButtonSize
    height: Themes.floatingButtonSize
    highlighted: true
    Accessible.name: button.tip

    HoverTip {
        text: button.tip
    }

    FocusMark {
        shown: button.visualFocus
        cornerRadius: button.height / 2
    }
}
