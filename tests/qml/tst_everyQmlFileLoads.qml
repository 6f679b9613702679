import QtQuick
import QtTest
import "componentHarness.js" as Harness

// Every QML file of the app's module is created offscreen; any QML warning fails its row.
// The file list comes from the module's resources, so new pages are covered as they land.
TestCase {
    id: testCase

    function init() {
        failOnWarning(/.?/);
    }

    function test_catalogueFindsTheModule() {
        verify(moduleQmlFiles.indexOf("app/lockedFiles/widgets/RmButton.qml") >= 0, "the module's QML files were not found");
    }

    function test_load_data() {
        return moduleQmlFiles.map(path => ({
                    "tag": path,
                    "path": path
                }));
    }

    function test_load(data) {
        const setup = Harness.setups[data.path] || {};
        if (setup.skip)
            skip(setup.skip);
        const component = Qt.createComponent(moduleUrlPrefix + data.path, Component.PreferSynchronous);
        tryVerify(() => component.status !== Component.Loading);
        compare(component.status, Component.Ready, component.errorString());
        const object = component.createObject(testCase, setup.properties || {});
        verify(object !== null, "could not create " + data.path);
        wait(50); // late warnings (pictures, animations, bindings) still count
        object.destroy();
        wait(0);
    }

    name: "EveryQmlFileLoads"
    when: windowShown
    visible: true // mouse events reach only visible items
    width: 1024
    height: 680
}
