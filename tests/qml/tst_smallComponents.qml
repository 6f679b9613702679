import QtQuick
import QtTest
import Kovanta

TestCase {
    id: testCase

    function init() {
        failOnWarning(/.?/);
    }

    function test_textAvatarShowsInitials_data() {
        return [{
                "tag": "one word",
                "name": "ravi",
                "initials": "R"
            }, {
                "tag": "two words",
                "name": "ravi kumar",
                "initials": "RK"
            }, {
                "tag": "digit first",
                "name": "9 stores",
                "initials": "XS"
            }];
    }

    function test_textAvatarShowsInitials(data) {
        const avatar = createTemporaryObject(avatarComponent, testCase, {
                "name": data.name
            });
        compare(findChild(avatar, "initials").text, data.initials);
    }

    // Blue with white text and the spreadsheet icon, as drawn by the Material style.
    function test_downloadExcelIsBlueWithWhiteText() {
        const button = createTemporaryObject(downloadExcelComponent, testCase);
        compare(button.text, "Download Excel");
        verify(Qt.colorEqual(button.background.color, "#1976d2"));
        verify(Qt.colorEqual(button.contentItem.color, "white"));
        verify(Qt.colorEqual(button.icon.color, "white"));
        verify(button.icon.source.toString().endsWith("assets/widgetIcons/spreadsheet.svg"));
    }

    function test_textAvatarShapes() {
        const circle = createTemporaryObject(avatarComponent, testCase, {
                "name": "a",
                "size": 80
            });
        compare(circle.radius, 40);
        const square = createTemporaryObject(avatarComponent, testCase, {
                "name": "a",
                "size": 80,
                "shape": "rectangle"
            });
        verify(square.radius > 0 && square.radius < 40);
    }

    function test_snackBarShowsForItsTime() {
        const host = createTemporaryObject(snackBarComponent, testCase);
        SnackBarService.show("SKU Copied", 150);
        verify(host.visible);
        compare(findChild(host, "snackBarText").text, "SKU Copied");
        tryCompare(host, "visible", false, 2000);
    }

    function test_copySkuShowsTheSnackBar() {
        CommonActions.copySku("356789012345678");
        verify(SnackBarService.shown);
        compare(SnackBarService.text, "SKU Copied");
        SnackBarService.hide();
    }

    function test_doubleTapZoomsInAndBack() {
        const image = createTemporaryObject(zoomComponent, testCase);
        // What the double tap runs (QtTest's synthetic clicks never count as a double tap).
        image.toggleZoomAt(Qt.point(50, 50));
        tryCompare(image, "zoomScale", 2.0);
        image.toggleZoomAt(Qt.point(50, 50));
        tryCompare(image, "zoomScale", 1.0);
    }

    function test_doubleTapDuringTheAnimationGoesBack() {
        const image = createTemporaryObject(zoomComponent, testCase);
        image.toggleZoomAt(Qt.point(50, 50));
        tryVerify(() => image.zoomScale > 1.1);
        verify(image.zoomScale < 2.0);
        image.toggleZoomAt(Qt.point(50, 50));
        tryCompare(image, "zoomScale", 1.0);
        wait(300);
        compare(image.zoomScale, 1.0);
    }

    function test_bottomSheetRowsRunTheirActions() {
        const sheet = createTemporaryObject(sheetComponent, testCase);
        cameraSpy.target = sheet;
        gallerySpy.target = sheet;
        sheet.open();
        tryCompare(sheet, "opened", true);
        mouseClick(findChild(sheet.contentItem, "takePhoto"));
        mouseClick(findChild(sheet.contentItem, "uploadPhotos"));
        compare(cameraSpy.count, 1);
        compare(gallerySpy.count, 1);
    }

    function test_listTrailingIconPresses() {
        const icon = createTemporaryObject(trailingIconComponent, testCase);
        editSpy.target = icon;
        const button = findChild(icon, "editButton");
        compare(button.Accessible.name, "Edit Data");
        mouseClick(button);
        compare(editSpy.count, 1);
    }

    name: "SmallComponents"
    when: windowShown
    visible: true // mouse events reach only visible items
    width: 600
    height: 500

    Component {
        id: downloadExcelComponent

        DownloadExcelButton {}
    }

    Component {
        id: avatarComponent

        MyTextAvatar {
        }
    }

    Component {
        id: snackBarComponent

        SnackBarHost {
        }
    }

    Component {
        id: zoomComponent

        ZoomDoubleTapImage {
            width: 300
            height: 200
            imageUrl: "qrc:/qt/qml/Kovanta/assets/images/photo1.jpg"
        }
    }

    Component {
        id: sheetComponent

        ShowBottomSheetForAddingData {
        }
    }

    Component {
        id: trailingIconComponent

        ListTrailingIcon {
        }
    }

    SignalSpy {
        id: cameraSpy

        signalName: "camera"
    }

    SignalSpy {
        id: gallerySpy

        signalName: "gallery"
    }

    SignalSpy {
        id: editSpy

        signalName: "pressed"
    }
}
