import QtQuick
import QtTest
import Qt.labs.lottieqt
import Kovanta

// The bundled animations must really move: Qt 6.4 loads newer-format files but leaves them
// still, so a picture that never changes means a broken asset.
TestCase {
    id: testCase

    function init() {
        failOnWarning(/.?/);
    }

    function test_animationPlays_data() {
        return [{
                "tag": "no internet",
                "path": "assets/lottie/no_internet_lottie.json"
            }, {
                "tag": "empty list",
                "path": "assets/lottie/empty_lottie.json"
            }];
    }

    function test_animationPlays(data) {
        const view = createTemporaryObject(viewComponent, testCase, {
                "animation": data.path
            });
        const animation = findChild(view, "animation");
        tryCompare(animation, "status", LottieAnimation.Ready);
        const first = grabImage(animation);
        tryVerify(() => !grabImage(animation).equals(first), 3000, "the animation does not move");
    }

    name: "Animations"
    when: windowShown
    visible: true // grabImage() of a hidden TestCase is blank
    width: 600
    height: 500

    Component {
        id: viewComponent

        EmptyFailureNoInternetView {
            anchors.fill: parent
            title: "Network Error"
            subtitle: "Internet not found !!"
        }
    }
}
