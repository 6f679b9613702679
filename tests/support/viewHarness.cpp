/*
 * Shows QML pages in a window, lets a test find, operate and measure their items, and collects the
 * warnings logged meanwhile. Qt takes a plain function as message handler, so the handler's list,
 * mutex and link to the earlier handler are file-level state, which two harnesses alive at once
 * would share. open() comes first: without a window, lookups give null, and resize() and press()
 * do nothing. Items are found by a walk over object names, and the layout checks compare their
 * boxes in scene coordinates, returning a text that is empty when nothing is wrong.
 */
#include "viewHarness.h"
#include "frameWait.h"

#include "app/lockedFiles/utils/pageIncubation.h"
#include "app/theme/appResponsiveWidget.h"

#include <QQmlComponent>
#include <QtTest/QTest>
#include <algorithm>
#include <execinfo.h>
#include <gtest/gtest.h>
#include <mutex>

namespace {
// Guards recordedWarnings: Qt calls the handler on whichever thread logs.
std::mutex warningsMutex;
std::vector<std::string> recordedWarnings;
QtMessageHandler installedEarlier = nullptr;

// Where a warning raised by C++ came from: Qt's own warnings carry no source position, and
// some (a queued event to a deleted object) show up only now and then under load.
std::string callerFrames()
{
    void *frames[16];
    const int count = backtrace(frames, 16);
    char **names = backtrace_symbols(frames, count);
    if (!names)
        return {};
    std::string text;
    // Starts at 2 to leave out this function and the handler that called it, so the text begins
    // nearer to the code that raised the warning.
    for (int i = 2; i < count; ++i)
        text += std::string("\n    at ") + names[i];
    // backtrace_symbols() returns one allocated block holding the array and its strings, so this
    // single call releases them all.
    free(names);
    return text;
}

// Qt 6.4's PdfDocument calls deleteLater() on its absent carrier file each time its source
// is set, so every PDF shown logs this warning; it deletes nothing and drops nothing. Only
// that exact warning from that exact place is passed over.
bool isPdfSourceNullReceiver(const QString &message, const std::string &frames)
{
    // The frame text holds the mangled symbol, in which 9 is the length of "setSource".
    return message == QLatin1String("QCoreApplication::postEvent: Unexpected null receiver") &&
           frames.find("QQuickPdfDocument9setSource") != std::string::npos;
}

void recordWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) {
        std::string text = message.toStdString();
        // QML errors name their file and need no trace. Frames are added just for messages without
        // a position.
        if (!context.file) {
            const std::string frames = callerFrames();
            if (isPdfSourceNullReceiver(message, frames))
                return;
            text += frames;
        }
        // Taken after the slow stack walk and released at the end of this block, so the earlier
        // handler below runs without the lock held.
        std::lock_guard lock(warningsMutex);
        recordedWarnings.push_back(std::move(text));
    }
    // Messages of the other types are passed on as well, so the normal log output stays as it was.
    if (installedEarlier)
        installedEarlier(type, context, message);
}

QQuickItem *findItem(QQuickItem *root, const QString &name, bool visibleOnly)
{
    // A hidden item ends the search of its whole branch. The walk is depth first in child order,
    // so with duplicate names the first one met wins.
    if (!root || (visibleOnly && !root->isVisible()))
        return nullptr;
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = findItem(child, name, visibleOnly))
            return found;
    }
    return nullptr;
}
} // namespace

ViewHarness::ViewHarness()
{
    {
        // Emptied before the handler goes in, so a test never sees the warnings of the harness
        // before it.
        std::lock_guard lock(warningsMutex);
        recordedWarnings.clear();
    }
    m_earlierHandler = qInstallMessageHandler(recordWarning);
    installedEarlier = m_earlierHandler;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    // What is built aside is built as in the app.
    pageIncubation::installIn(engine);
}

ViewHarness::~ViewHarness()
{
    // The window goes while the handler is still installed, so warnings raised as its items are
    // destroyed are recorded too.
    m_window.reset();
    qInstallMessageHandler(m_earlierHandler);
    installedEarlier = nullptr;
}

bool ViewHarness::open(int width, int height)
{
    QQmlComponent shell(&engine);
    // pushPage() pushes with StackView.Immediate, so no transition runs and the page is in place
    // when the call returns. It is a function of the root object because invokeMethod() calls it
    // on the window.
    shell.setData(QStringLiteral("import QtQuick\nimport QtQuick.Controls\nimport Kovanta\n"
                                 "ApplicationWindow { width: %1; height: %2; visible: true\n"
                                 "  function pushPage(page, properties) {\n"
                                 "    return stack.push(page, properties, StackView.Immediate) }\n"
                                 "  AppStack { id: stack; objectName: \"stack\"; "
                                 "anchors.fill: parent }\n"
                                 "  ConfirmationHost { anchors.fill: parent } }")
                      .arg(width)
                      .arg(height)
                      .toUtf8(),
                  QUrl());
    // The cast gives null both when creation failed and when the root is not a window. Either way
    // the harness stays without a window.
    m_window.reset(qobject_cast<QQuickWindow *>(shell.create()));
    if (!m_window) {
        m_error = shell.errorString();
        return false;
    }
    return QTest::qWaitForWindowExposed(m_window.get());
}

void ViewHarness::resize(int width, int height)
{
    if (!m_window)
        return;
    m_window->resize(width, height);
    if (AppResponsiveWidget *widths = AppResponsiveWidget::instance())
        widths->setWindowWidth(width);
    (void)waitForFrame(m_window.get()); // layouts settle
}

void ViewHarness::press(Qt::Key key)
{
    if (m_window)
        QTest::keyClick(m_window.get(), key);
}

bool ViewHarness::pushPage(const QVariant &page, const QVariantMap &properties)
{
    // A QML function with untyped parameters takes and returns QVariant, so the arguments are
    // wrapped to match. The returned item is checked as well, because the call itself can succeed
    // while the push yields no page.
    QVariant pushed;
    return m_window &&
           QMetaObject::invokeMethod(m_window.get(), "pushPage", Q_RETURN_ARG(QVariant, pushed),
                                     Q_ARG(QVariant, page),
                                     Q_ARG(QVariant, QVariant(properties))) &&
           pushed.value<QObject *>() != nullptr;
}

QQuickItem *ViewHarness::item(const QString &name, bool visibleOnly) const
{
    if (!m_window)
        return nullptr;
    QQuickItem *root = m_window->contentItem();
    if (root->parentItem()) // the popups' overlay is the content item's sibling
        root = root->parentItem();
    return findItem(root, name, visibleOnly);
}

QQuickItem *ViewHarness::itemIn(const QString &parent, const QString &name, bool visibleOnly) const
{
    // The parent must be visible even when visibleOnly is false, since item() is called with its
    // default. A missing parent gives null through findItem().
    return findItem(item(parent), name, visibleOnly);
}

bool ViewHarness::waitFor(const QString &name, int ms) const
{
    // Looked up afresh at each poll while events are processed, because the item may be created or
    // become visible only during the wait.
    return QTest::qWaitFor([&] { return item(name) != nullptr; }, ms);
}

bool ViewHarness::waitFor(const std::function<bool()> &condition, int ms) const
{
    return QTest::qWaitFor(condition, ms);
}

void ViewHarness::click(QQuickItem *target)
{
    if (!target || !m_window) {
        ADD_FAILURE() << "nothing to click";
        return;
    }
    (void)waitForFrame(m_window.get()); // positioners lay out new items on the next frame
    // Computed anew on each call, so the click below uses the position after the wait and not the
    // one before it. An item of 100 by 40 at (20, 10) gives (70, 30).
    const auto centre = [target] {
        return target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    };
    // A target still sliding in is clicked where it is after the wait; the click's effect is
    // what the test checks.
    (void)QTest::qWaitFor([&] { return QRectF(QPointF(), m_window->size()).contains(centre()); },
                          2000);
    QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centre().toPoint());
}

void ViewHarness::type(const QString &field, const QString &text)
{
    QQuickItem *input = item(field);
    if (!input || !m_window) {
        ADD_FAILURE() << "no field " << field.toStdString();
        return;
    }
    // Focus comes first because the key events go to the window, which hands them to the focused
    // item. Selecting all and deleting clears the old text, and typing key by key runs the field's
    // input handling as for a user. The text is expected to be Latin-1.
    input->forceActiveFocus();
    QTest::keyClick(m_window.get(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(m_window.get(), Qt::Key_Backspace);
    for (const QChar c : text)
        QTest::keyClick(m_window.get(), c.toLatin1());
}

void ViewHarness::scrollToEnd(QQuickItem *flickable)
{
    for (int i = 0; i < 3; ++i) {
        // A ListView may move its origin, so the end is counted from originY. With origin 0,
        // content 1500 and height 600 it is 900. Content of 400 would give -200, and qMax() then
        // keeps the view at its top. Each pass reads the values again, because rows laid out in
        // the last frame can change contentHeight.
        const qreal end = flickable->property("originY").toReal() +
                          flickable->property("contentHeight").toReal() - flickable->height();
        flickable->setProperty("contentY", qMax(flickable->property("originY").toReal(), end));
        (void)waitForFrame(flickable->window());
    }
}

QRectF ViewHarness::sceneRect(const QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

std::string ViewHarness::lastFieldsClearOf(QQuickItem *form, const QQuickItem *floating)
{
    // Scrolling must come before the boxes are taken, since it moves the fields in the scene.
    scrollToEnd(form);
    const QRectF shown = sceneRect(form);
    const QRectF over = sceneRect(floating);
    const QQuickItem *last = nullptr;
    QRectF lastBox;
    std::string wrong;
    std::vector<const QQuickItem *> items{form};
    // The list grows while it is walked, which gathers the whole tree level by level. An index is
    // used because push_back() may move the elements and invalidate iterators.
    for (std::size_t i = 0; i < items.size(); ++i) {
        for (const QQuickItem *below : items[i]->childItems())
            items.push_back(below);
    }
    for (const QQuickItem *child : items) {
        if (!child->objectName().startsWith(QLatin1String("field ")) || !child->isVisible())
            continue;
        const QRectF box = sceneRect(child);
        if (!box.intersects(shown))
            continue;
        // Only the part inside the form's view counts: what the form's edge cuts off cannot be
        // hidden by the floating item.
        if (box.intersected(shown).intersects(over))
            wrong += child->objectName().toStdString() + " is drawn under the button; ";
        // The last field is the one reaching lowest on screen, whatever its place in the item
        // tree.
        if (!last || box.bottom() > lastBox.bottom()) {
            last = child;
            lastBox = box;
        }
    }
    if (!last)
        return "no field is drawn";
    const std::string name = last->objectName().toStdString();
    // With the view ending at 600, a field ending at 620 is reported as cut off.
    if (lastBox.bottom() > shown.bottom())
        wrong += name + " ends at " + std::to_string(lastBox.bottom()) +
                 ", below the form's edge at " + std::to_string(shown.bottom()) + "; ";
    // Compares heights alone, so a field beside the button counts too. Touching is also reported:
    // with the button's top at 540, a field ending at 540 fails here, though the two boxes do not
    // intersect.
    if (lastBox.bottom() >= over.top())
        wrong += name + " ends at " + std::to_string(lastBox.bottom()) +
                 ", not above the button's top at " + std::to_string(over.top()) + "; ";
    return wrong;
}

namespace {
// What a person reads or operates in a scrollable: its fields, its texts and its buttons, with
// where each is drawn (a text where its letters are, not the whole width it may span).
struct ShownPart
{
    std::string name;
    QRectF box;
};

// Names a part for the failure text: the object name, or the class name when it has none, followed
// by up to 24 characters of its text.
std::string describe(const QQuickItem *item)
{
    const QString name = item->objectName();
    const QString text = item->property("text").toString().left(24);
    return (name.isEmpty() ? std::string(item->metaObject()->className()) : name.toStdString()) +
           (text.isEmpty() ? std::string() : " \"" + text.toStdString() + "\"");
}

void collectShownParts(const QQuickItem *item, const std::vector<const QQuickItem *> &floating,
                       std::vector<ShownPart> &parts)
{
    // Returning here leaves out the children too, so a transparent parent hides its whole branch.
    // The floating items are skipped because they may sit inside the scrollable and would
    // otherwise be reported as covered by themselves.
    if (!item->isVisible() || item->opacity() == 0 ||
        std::find(floating.begin(), floating.end(), item) != floating.end())
        return;
    const bool field = item->objectName().startsWith(QLatin1String("field "));
    const bool button = item->inherits("QQuickAbstractButton");
    const bool text = item->inherits("QQuickText") && !item->property("text").toString().isEmpty();
    const bool input = item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
    // The walk goes on below a field or an input, so a named field and the text input inside it
    // are two parts, and both can be reported.
    if (field || button || input)
        parts.push_back({describe(item), ViewHarness::sceneRect(item)});
    else if (text)
        parts.push_back({describe(item), item->mapRectToScene(item->boundingRect())});
    if (button) // its own label and icon are the button
        return;
    for (const QQuickItem *child : item->childItems())
        collectShownParts(child, floating, parts);
}
} // namespace

std::string ViewHarness::coveredAtEnd(QQuickItem *scrollable,
                                      const std::vector<const QQuickItem *> &floating)
{
    scrollToEnd(scrollable);
    return coveredAtRest(scrollable, floating);
}

std::string ViewHarness::coveredAtRest(const QQuickItem *scrollable,
                                       const std::vector<const QQuickItem *> &floating)
{
    const QRectF shown = sceneRect(scrollable);
    std::vector<ShownPart> parts;
    // Starts from the children, so the scrollable itself is not one of the parts.
    for (const QQuickItem *child : scrollable->childItems())
        collectShownParts(child, floating, parts);
    std::string wrong;
    bool anyShown = false;
    for (const ShownPart &part : parts) {
        // Clipped to the view: a row scrolled out gives an empty box and is passed over, and a
        // half-shown row counts with its visible half.
        const QRectF box = part.box.intersected(shown);
        if (box.isEmpty())
            continue;
        anyShown = true;
        for (const QQuickItem *over : floating) {
            // Null entries are allowed in the list, and a hidden floating item covers nothing.
            // Otherwise overlapping boxes are enough; the stacking order is not looked at.
            if (!over || !over->isVisible())
                continue;
            const QRectF covering = sceneRect(over);
            if (box.intersects(covering))
                wrong += part.name + " at y " + std::to_string(int(box.top())) + "-" +
                         std::to_string(int(box.bottom())) + " lies under " +
                         over->objectName().toStdString() + " (y " +
                         std::to_string(int(covering.top())) + "); ";
        }
    }
    // A view with no parts in sight gets its own text, so an empty page cannot pass as one with
    // nothing covered.
    return anyShown ? wrong : "nothing is drawn";
}

std::vector<std::string> ViewHarness::warnings() const
{
    std::lock_guard lock(warningsMutex);
    return recordedWarnings;
}

std::vector<std::string> ViewHarness::takeWarnings()
{
    std::lock_guard lock(warningsMutex);
    std::vector<std::string> taken;
    // Cuts at the marker that callerFrames() puts before each frame. Without one, find() gives
    // npos and substr() keeps the whole text.
    for (const std::string &warning : recordedWarnings)
        taken.push_back(warning.substr(0, warning.find("\n    at ")));
    recordedWarnings.clear();
    return taken;
}

std::string support::textOf(const QQuickItem *item)
{
    return item ? item->property("text").toString().toStdString() : "<missing>";
}
