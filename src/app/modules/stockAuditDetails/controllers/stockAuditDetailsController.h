#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Units of one stock audit.
class StockAuditDetailsController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit StockAuditDetailsController(QObject *parent = nullptr)
        : QObject(parent)
    {}
};
