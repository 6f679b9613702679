#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>

// Text carets stop blinking, and stay drawn, after a while without keyboard, button, wheel
// or touch input, as desktop sessions do: a blinking caret left in a field has the window
// drawn twice a second all day. The next such input makes them blink again. One for the
// application, made after it; the platform's blink comes back when it goes.
class IdleCaret : public QObject
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds defaultIdle{10000};

    explicit IdleCaret(std::chrono::milliseconds idle = defaultIdle, QObject *parent = nullptr);
    ~IdleCaret() override;

    bool blinking() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void wake();

    QTimer m_idle;
    int m_flashTimeMs;
};
