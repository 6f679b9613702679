#include "dashboardController.h"

DashboardController::DashboardController(QObject *parent)
    : QObject(parent)
{}

bool DashboardController::prepareMenu()
{
    ++m_menuPreparations;
    return true;
}

void DashboardController::logOutHelper()
{
    if (m_topSelectedIndex != 0) {
        m_topSelectedIndex = 0;
        emit topSelectedIndexChanged();
    }
    if (!m_activeItem.isEmpty()) {
        m_activeItem.clear();
        emit activeItemChanged();
    }
}
