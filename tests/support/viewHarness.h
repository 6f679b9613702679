#pragma once

// The app's page stack in a real window (offscreen) for view tests, so that a QML error
// fails the test. Every Qt warning while it lives is recorded (QML errors come through it).
//
//     ViewHarness view;                                  // after the registry is made
//     ASSERT_TRUE(view.open(900, 700)) << view.error();
//     view.pushPage(pageUrl, {{"controller", QVariant::fromValue<QObject *>(page)}});
//     ASSERT_TRUE(view.waitFor("tab1Area"));
//     view.click("addNewButton");
//     EXPECT_EQ(view.warnings(), std::vector<std::string>{});
//
// The test program imports the QML module itself (Q_IMPORT_QML_PLUGIN(KovantaPlugin)).

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class ViewHarness
{
public:
    ViewHarness();
    ~ViewHarness();
    ViewHarness(const ViewHarness &) = delete;
    ViewHarness &operator=(const ViewHarness &) = delete;

    // Opens the window with the page stack (objectName "stack") and the confirmation host;
    // false when it could not be made (error() says why) or was not shown.
    bool open(int width, int height);
    QString error() const { return m_error; }
    QQuickWindow *window() const { return m_window.get(); }
    // Gives the window this size and the app's width classes its width, as the app window
    // binds them.
    void resize(int width, int height);
    // Presses and releases a key on the window (the item with the focus gets it).
    void press(Qt::Key key);
    // Pushes a page (a file's QUrl, or a QQmlComponent*) onto the stack with these
    // properties.
    bool pushPage(const QVariant &page, const QVariantMap &properties);

    // The item of that name among the window's items and its popups (visible ones only,
    // unless told otherwise), or null.
    QQuickItem *item(const QString &name, bool visibleOnly = true) const;
    QQuickItem *itemIn(const QString &parent, const QString &name, bool visibleOnly = true) const;
    bool waitFor(const QString &name, int ms = 5000) const;
    bool waitFor(const std::function<bool()> &condition, int ms = 5000) const;
    // Clicks the item's centre once it is on the window (a drawer may still slide in).
    void click(QQuickItem *target);
    void click(const QString &name) { click(item(name)); }
    // Focuses the text field of that name and replaces its text by typing.
    void type(const QString &field, const QString &text);
    // Scrolls a Flickable or a ListView as far down as it goes, as a person does to reach
    // its last row (a list lays out rows as they come into view, so it takes a few steps).
    static void scrollToEnd(QQuickItem *flickable);
    // The item's box in window coordinates.
    static QRectF sceneRect(const QQuickItem *item);
    // Scrolls the form (a Flickable) to its end, as a person does to reach its last field,
    // and says what is then wrong, "" when nothing: the last field ("field <key>") cut off at
    // the form's edge, not ending above the top of `floating` (a button over the form, or a
    // footer under it), or any field drawn under `floating`.
    static std::string lastFieldsClearOf(QQuickItem *form, const QQuickItem *floating);
    // Scrolls `scrollable` (a Flickable or a ListView) to its end, as a person does to reach
    // its last row or field, and says what a floating item (a round button over the page's
    // corner, a drawer's footer) then covers, "" when nothing: every field, text (where it is
    // drawn) and button of it within its shown part that meets one of `floating`, or "nothing
    // is drawn" when it shows none of these.
    static std::string coveredAtEnd(QQuickItem *scrollable,
                                    const std::vector<const QQuickItem *> &floating);
    // The same where `scrollable` stands now (a first screen not yet scrolled).
    static std::string coveredAtRest(const QQuickItem *scrollable,
                                     const std::vector<const QQuickItem *> &floating);

    std::vector<std::string> warnings() const;
    // The warnings so far, each without the call frames added to it, forgotten after: a
    // test that expects a warning (a refused answer's log line) checks it exactly.
    std::vector<std::string> takeWarnings();
    void closeWindow() { m_window.reset(); }

    QQmlEngine engine;

private:
    std::unique_ptr<QQuickWindow> m_window;
    QString m_error;
    QtMessageHandler m_earlierHandler = nullptr;
};

namespace support {
// The "text" property of a shown item, or "<missing>" when there is no such item: a missing
// item never passes for an empty text.
std::string textOf(const QQuickItem *item);
} // namespace support
