import QtQuick
import QtQuick.Controls
import QtQuick.Pdf

// The pages of the shown PDF, one under the other at the view's width. The app's imports of
// QtQuick.Pdf live alone in this folder, so the folder's .qmllint.ini can silence that
// module's packaging warning and hide no other.
//
// Pages are drawn on this thread: a bill has a page or two, and Qt 6.4's threaded page
// images drop a queued event when the page closes mid-draw ("Unexpected null receiver").
ListView {
    id: pages

    property url pdfSource
    readonly property PdfDocument document: PdfDocument {
        objectName: "pdfDocument"
        source: pages.pdfSource
    }

    objectName: "pdfPages"
    clip: true
    spacing: 8
    // One entry per page, each the document itself: the page is drawn from what its row holds.
    model: document.status === PdfDocument.Ready ? Array(document.pageCount).fill(document) : []
    ScrollBar.vertical: ScrollBar {}

    delegate: PrintPdfSheet {
        required property int index
        required property var modelData

        width: ListView.view.width
        document: modelData
        page: index
    }
}
