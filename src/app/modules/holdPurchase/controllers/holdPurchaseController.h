#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// On-hold stock and pending sale payments.
class HoldPurchaseController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit HoldPurchaseController(QObject *parent = nullptr)
        : QObject(parent)
    {}
};
