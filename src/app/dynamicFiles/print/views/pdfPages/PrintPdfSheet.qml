import QtQuick
import QtQuick.Pdf

// One page of the shown PDF at the given width, its height from the page's proportions,
// drawn on the window's thread (see PrintPdfPages).
Rectangle {
    id: sheet

    property PdfDocument document: null
    property int page: 0
    readonly property size pointSize: document ? document.pagePointSize(page) : Qt.size(0, 0)

    height: pointSize.width > 0 ? width * pointSize.height / pointSize.width : 0
    color: "white"

    PdfPageImage {
        anchors.fill: parent
        document: sheet.document
        currentFrame: sheet.page
        asynchronous: false
        fillMode: Image.PreserveAspectFit
        sourceSize.width: sheet.width * Screen.devicePixelRatio
    }
}
