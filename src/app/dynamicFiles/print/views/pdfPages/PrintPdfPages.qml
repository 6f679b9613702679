import QtQuick
import QtQuick.Controls
import QtQuick.Pdf

// The pages of the shown PDF, one under the other at the view's width. The app's one import
// of QtQuick.Pdf lives alone in this folder, so the folder's .qmllint.ini can silence that
// module's packaging warning and hide no other.
//
// Pages are drawn on this thread: a bill has a page or two, and Qt 6.4's threaded page
// images drop a queued event when the page closes mid-draw ("Unexpected null receiver").
ListView {
    id: pages

    property url pdfSource

    objectName: "pdfPages"
    clip: true
    spacing: 8
    model: document.status === PdfDocument.Ready ? document.pageCount : 0
    ScrollBar.vertical: ScrollBar {}

    PdfDocument {
        id: document

        objectName: "pdfDocument"
        source: pages.pdfSource
    }

    delegate: Rectangle {
        id: sheet

        required property int index
        readonly property size pointSize: document.pagePointSize(index)

        width: pages.width
        height: pointSize.width > 0 ? width * pointSize.height / pointSize.width : 0
        color: "white"

        PdfPageImage {
            anchors.fill: parent
            document: document
            currentFrame: sheet.index
            asynchronous: false
            fillMode: Image.PreserveAspectFit
            sourceSize.width: sheet.width * Screen.devicePixelRatio
        }
    }
}
