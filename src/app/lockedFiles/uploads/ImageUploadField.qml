import QtQuick
import QtQuick.Controls
import Kovanta

// One image field of a form: empty, uploading or uploaded, by the target's flags. The
// "Upload Media" sheet offers the camera and the device's pictures where the platform asks.
Item {
    id: field

    property UploadTarget target: null
    property string slot: "firstImage"
    property string folder: "profilePicture"
    readonly property bool uploading: target !== null && target.isFileUploading
    readonly property bool uploaded: target !== null && target.isFileSelected

    implicitWidth: shown.implicitWidth
    implicitHeight: shown.implicitHeight

    Loader {
        id: shown

        sourceComponent: field.uploading ? uploadingArea : (field.uploaded ? uploadedArea : emptyArea)
    }

    Component {
        id: emptyArea

        UploadImageArea {}
    }

    Component {
        id: uploadingArea

        UploadingImageArea {}
    }

    Component {
        id: uploadedArea

        UploadedImageArea {}
    }

    // The areas above cannot see this file's ids: the stored picture gets its file here, and
    // the areas' signals are handled here.
    Binding {
        target: shown.item as UploadedImageArea
        property: "folder"
        value: field.folder
    }
    Binding {
        target: shown.item as UploadedImageArea
        property: "fileName"
        value: field.target ? (field.slot === "secondImage" ? field.target.secondImageName : field.target.firstImageName) : ""
    }
    Connections {
        target: shown.item as UploadImageArea

        function onTapped() {
            if (MediaUploader.prepareUploader(field.target, field.slot, field.folder))
                sheet.open();
        }
    }
    Connections {
        target: shown.item as UploadedImageArea

        function onRemove() {
            MediaUploader.removeImage(field.target, field.slot);
        }
    }

    ShowBottomSheetForAddingData {
        id: sheet

        parent: Overlay.overlay
        onCamera: {
            sheet.close();
            MediaUploader.uploadImage(field.target, field.slot, "camera", field.folder);
        }
        onGallery: {
            sheet.close();
            MediaUploader.uploadImage(field.target, field.slot, "gallery", field.folder);
        }
    }
}
