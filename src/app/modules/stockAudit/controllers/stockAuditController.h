#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Stock audit records.
class StockAuditController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit StockAuditController(QObject *parent = nullptr)
        : QObject(parent)
    {}
};
