import QtQuick
import QtQuick.Controls
import Kovanta

// The round button floating over a page's bottom right corner ("+", "XLS", Save). Every list
// and form ends with free room of its size (Themes.floatingButtonRoom), so that scrolled to
// the end no field, value or row button lies under it. Its tip is its accessible name.
RoundButton {
    id: button

    property string tip
    // While true the tip stays hidden (what the press opened lies where it would show).
    property bool tipHeld: false

    anchors.right: parent ? parent.right : undefined
    anchors.bottom: parent ? parent.bottom : undefined
    anchors.margins: Themes.floatingButtonMargin
    width: Themes.floatingButtonSize
    height: Themes.floatingButtonSize
    highlighted: true
    Accessible.name: button.tip
    // The second press of a double press does nothing: not a second save, nor (once the
    // form it saved has closed) the button of the page beneath, which sits at the same place.
    onDoubleClicked: {}

    HoverTip {
        text: button.tip
        held: button.tipHeld
    }

    FocusMark {
        shown: button.visualFocus
        cornerRadius: button.height / 2
    }
}
