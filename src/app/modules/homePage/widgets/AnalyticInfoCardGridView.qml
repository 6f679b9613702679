pragma ComponentBehavior: Bound

import QtQuick
import Kovanta

// The figure cards in rows of `columns`, each card `aspectRatio` times as wide as it is
// high. The grid is as high as its rows; the page around it scrolls.
Grid {
    id: grid

    property AnalyticCardsModel cards: null
    property real aspectRatio: 1.5
    readonly property real cardWidth: Math.max(0, (width - (columns - 1) * spacing) / columns)

    columns: 2
    spacing: AnalyticGridLayout.spacing

    Repeater {
        model: grid.cards

        delegate: AnalyticInfoCard {
            required title
            required value
            required accent
            required icon
            required glyph

            width: grid.cardWidth
            height: grid.cardWidth / grid.aspectRatio
        }
    }
}
