#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Purchase list and purchase billing.
class AllPurchaseController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit AllPurchaseController(QObject *parent = nullptr)
        : QObject(parent)
    {}
};
