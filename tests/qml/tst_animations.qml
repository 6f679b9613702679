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

    // A view made hidden (every list area holds two, paused while hidden) plays once shown,
    // and again after being hidden and shown.
    function test_aViewMadeHiddenPlaysOnceShown() {
        const view = createTemporaryObject(viewComponent, testCase, {
                "animation": "assets/lottie/empty_lottie.json",
                "visible": false
            });
        const animation = findChild(view, "animation");
        tryCompare(animation, "status", LottieAnimation.Ready);
        for (let round = 0; round < 2; ++round) {
            wait(100);
            view.visible = true;
            const first = grabImage(animation);
            tryVerify(() => !grabImage(animation).equals(first), 3000, "shown, it moves");
            view.visible = false;
        }
    }

    // The placeholder rows pulse while shown and stand still while hidden: a running
    // animation has the window drawn in every frame, shown or not.
    function test_skeletonPulsesOnlyWhileShown() {
        const skeleton = createTemporaryObject(skeletonComponent, testCase);
        const row = skeleton.children[0];
        verify(row, "a placeholder row");
        for (let round = 0; round < 2; ++round) {
            const shownOpacity = row.opacity;
            tryVerify(() => row.opacity !== shownOpacity, 3000, "shown, it pulses");
            skeleton.visible = false;
            const hiddenOpacity = row.opacity;
            wait(300);
            compare(row.opacity, hiddenOpacity, "hidden, it stands still");
            skeleton.visible = true;
        }
    }

    name: "Animations"
    when: windowShown
    visible: true // grabImage() of a hidden TestCase is blank
    width: 600
    height: 500

    Component {
        id: skeletonComponent

        ListSkeleton {
            width: 400
            height: 500
        }
    }

    Component {
        id: viewComponent

        EmptyFailureNoInternetView {
            anchors.fill: parent
            title: "Network Error"
            subtitle: "Internet not found !!"
        }
    }
}
