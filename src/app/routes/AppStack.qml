import QtQuick
import QtQuick.Controls
import Kovanta

// The window's page stack. Navigator decides what to open; this only performs it.
StackView {
    id: stack

    property int transitionMs: 0

    function openPage(operation, url, properties, durationMs) {
        stack.transitionMs = durationMs
        const mode = durationMs > 0 ? StackView.Transition : StackView.Immediate
        if (operation === "push")
            return stack.push(url, properties, mode)
        if (operation === "replace" && stack.depth > 0)
            return stack.replace(url, properties, mode)
        return stack.replace(null, url, properties, mode)
    }

    function goBack() {
        if (stack.depth < 2)
            return false
        stack.pop(StackView.Immediate)
        return true
    }

    replaceEnter: Transition {
        NumberAnimation {
            property: "opacity"
            from: 0
            to: 1
            duration: stack.transitionMs
        }
    }
    replaceExit: Transition {
        NumberAnimation {
            property: "opacity"
            from: 1
            to: 0
            duration: stack.transitionMs
        }
    }

    Component.onCompleted: {
        // Enter presses buttons, and Tab stays inside an open drawer, on every page.
        KeyboardFocus.serveWindowOf(stack)
        Navigator.attachStack(stack)
    }
}
