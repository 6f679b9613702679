#include "appResponsiveWidget.h"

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
