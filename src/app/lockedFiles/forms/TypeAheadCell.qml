pragma ComponentBehavior: Bound
// (The delegates use this file's ids. Qt 6.4 cannot make a Loader's component or a view's
// header or footer in a bound file: keep those out of it.)

import QtQuick
import QtQuick.Controls
import Kovanta

// A text with suggestions from the server once typing pauses; picking one sets the field.
FieldFrame {
    id: cell

    focusTarget: input

    TextField {
        id: input

        objectName: cell.field ? cell.field.key : ""
        width: cell.width
        text: cell.field ? cell.field.text : ""
        placeholderText: cell.field ? cell.field.placeholder : ""
        enabled: cell.field ? cell.field.enabled && !cell.field.readOnly : true
        Accessible.name: cell.field ? cell.field.label : ""
        onTextEdited: cell.field.typed(text)
        // Escape closes an open suggestion list first; only then does it reach what holds
        // the field (a drawer, a dialog).
        Keys.onEscapePressed: event => {
            event.accepted = suggestions.visible;
            if (event.accepted)
                cell.field.dismissSuggestions();
        }
        // Down and Up move through the open list; Enter picks the highlighted suggestion, or
        // with none highlighted the one that is the typed text (a scanner's code and Enter).
        Keys.onDownPressed: event => {
            event.accepted = suggestions.visible;
            if (event.accepted)
                list.incrementCurrentIndex();
        }
        Keys.onUpPressed: event => {
            event.accepted = suggestions.visible;
            if (event.accepted)
                list.decrementCurrentIndex();
        }
        Keys.onReturnPressed: cell.field.pickByEnter(suggestions.visible ? list.currentIndex : -1)
        Keys.onEnterPressed: cell.field.pickByEnter(suggestions.visible ? list.currentIndex : -1)

        Popup {
            id: suggestions

            y: input.height
            width: input.width
            height: Math.min(list.contentHeight, 240)
            padding: 0
            visible: input.activeFocus && cell.field && cell.field.suggestions.length > 0

            ListView {
                id: list

                anchors.fill: parent
                clip: true
                model: cell.field ? cell.field.suggestions : []
                // Nothing is highlighted until Down is pressed, so Enter alone picks only an
                // exact suggestion.
                currentIndex: -1
                onModelChanged: currentIndex = -1

                delegate: ItemDelegate {
                    required property string modelData
                    required property int index

                    objectName: (cell.field ? cell.field.key : "") + "Suggestion" + index
                    width: ListView.view.width
                    text: modelData
                    highlighted: ListView.isCurrentItem
                    Accessible.name: modelData
                    onClicked: cell.field.pickSuggestion(modelData)
                }
            }
        }
    }
}
