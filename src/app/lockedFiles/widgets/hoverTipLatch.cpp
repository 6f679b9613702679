/*
 * Keeps a latch beside the hover and press flags: a press or spend() during a hover sets it and
 * only the pointer's leaving clears it, so releasing the button does not bring the tip back.
 */
#include "hoverTipLatch.h"

HoverTipLatch::HoverTipLatch(QObject *parent)
    : QObject(parent)
{}

void HoverTipLatch::setHovered(bool hovered)
{
    if (hovered == m_hovered)
        return;
    m_hovered = hovered;
    if (!hovered)
        m_pressedSinceEnter = false;
    emit shownChanged();
}

void HoverTipLatch::setPressed(bool pressed)
{
    if (pressed == m_pressed)
        return;
    m_pressed = pressed;
    // A key press while the pointer is elsewhere spends no tip.
    if (pressed && m_hovered)
        m_pressedSinceEnter = true;
    emit shownChanged();
}

void HoverTipLatch::spend()
{
    if (!m_hovered || m_pressedSinceEnter)
        return;
    m_pressedSinceEnter = true;
    emit shownChanged();
}
