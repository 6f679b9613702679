import QtQuick
import QtQuick.Pdf

// The pages of the shown PDF. The app's one import of QtQuick.Pdf lives alone in this folder,
// so the folder's .qmllint.ini can silence that module's packaging warning and hide no other.
PdfMultiPageView {
    id: pages

    property url pdfSource

    objectName: "pdfPages"
    document: PdfDocument {
        objectName: "pdfDocument"
        source: pages.pdfSource
    }
}
