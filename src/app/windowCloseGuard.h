#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <chrono>

class QWindow;

// The window's close request (its close button, the window manager's close) ends the app
// only when nothing is lost with it. A save on its way is waited for first (bounded), so a
// sent bill is never left unknown; then, while a cart holds lines or a form page holds typed
// changes (UnsavedWork), the confirmation dialog asks "Leave without saving the bill?" with
// Stay and Leave. Further close requests meanwhile wait for that.
class WindowCloseGuard : public QObject
{
    Q_OBJECT
public:
    explicit WindowCloseGuard(QWindow *window);
    ~WindowCloseGuard() override;

    // The longest wait for saves' answers: a little over a request's own deadline, by which
    // every save has ended.
    static std::chrono::milliseconds saveWaitLimit();
    // Tests shorten it; zero or less goes back to the default.
    static void setSaveWaitLimit(std::chrono::milliseconds limit);

    // Waiting for a save's answer, or asking: the window stays.
    bool isHolding() const { return m_holding; }

    static constexpr const char *question = "Leave without saving the bill?";

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QCoro::Task<> settleThenClose();

    QPointer<QWindow> m_window;
    bool m_holding = false;
    bool m_leaving = false; // decided: the next close request ends the app
};
