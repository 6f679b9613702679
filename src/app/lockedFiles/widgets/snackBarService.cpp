/*
 * Keeps the latest message and a single-shot timer whose running state is what shown() reports.
 */
#include "snackBarService.h"

#include <QCoreApplication>

namespace {
SnackBarService *currentInstance = nullptr;
}

SnackBarService::SnackBarService(QObject *parent)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &SnackBarService::changed);
    // The first service built becomes the instance; later ones do not displace it.
    if (!currentInstance)
        currentInstance = this;
}

SnackBarService::~SnackBarService()
{
    if (currentInstance == this)
        currentInstance = nullptr;
}

SnackBarService *SnackBarService::instance()
{
    // The constructor sets currentInstance itself, and the application object owns the service.
    if (!currentInstance)
        new SnackBarService(QCoreApplication::instance());
    return currentInstance;
}

void SnackBarService::show(const QString &text, int durationMs)
{
    m_text = text;
    // Started before changed() so that listeners already read shown() as true.
    m_timer.start(durationMs);
    emit changed();
    emit messageShown(text, durationMs);
}

void SnackBarService::hide()
{
    m_timer.stop();
    emit changed();
}

void showSnackBar(const QString &text, int durationMs)
{
    SnackBarService::instance()->show(text, durationMs);
}
