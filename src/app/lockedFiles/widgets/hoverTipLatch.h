#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// When a button's hover tip shows: while the pointer is over the button, but not from a
// press until the pointer has left and come back, so the tip never stays over whatever the
// press opened.
class HoverTipLatch : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hovered READ hovered WRITE setHovered NOTIFY shownChanged)
    Q_PROPERTY(bool pressed READ pressed WRITE setPressed NOTIFY shownChanged)
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
public:
    explicit HoverTipLatch(QObject *parent = nullptr);

    bool hovered() const { return m_hovered; }
    void setHovered(bool hovered);
    bool pressed() const { return m_pressed; }
    void setPressed(bool pressed);
    bool shown() const { return m_hovered && !m_pressed && !m_pressedSinceEnter; }
    // The button acted without a pointer press (Enter, Space): the tip goes as at a press.
    Q_INVOKABLE void spend();

signals:
    void shownChanged();

private:
    bool m_hovered = false;
    bool m_pressed = false;
    bool m_pressedSinceEnter = false;
};
