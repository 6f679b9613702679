/*
 * Keeps the window width from which the width classes are computed, and announces it only when it
 * really changes. The constructor makes the newest object the shared instance.
 */
#include "appResponsiveWidget.h"

#include <algorithm>

namespace {
AppResponsiveWidget *currentInstance = nullptr;
} // namespace

AppResponsiveWidget::AppResponsiveWidget(QObject *parent)
    : QObject(parent)
{
    currentInstance = this;
}

AppResponsiveWidget::~AppResponsiveWidget()
{
    // An older object that goes must not clear a newer one's registration.
    if (currentInstance == this)
        currentInstance = nullptr;
}

AppResponsiveWidget *AppResponsiveWidget::instance()
{
    return currentInstance;
}

void AppResponsiveWidget::setWindowWidth(qreal width)
{
    if (width == m_windowWidth)
        return;
    m_windowWidth = width;
    emit windowWidthChanged();
}

QSize AppResponsiveWidget::startWindowSize(int availableWidth, int availableHeight)
{
    // Each side is fitted on its own: a room of 1366 x 600 gives 1024 x 600.
    const auto fitted = [](int usual, int room) {
        return room > 0 ? std::min(usual, room) : usual;
    };
    return {fitted(startWidth, availableWidth), fitted(startHeight, availableHeight)};
}
