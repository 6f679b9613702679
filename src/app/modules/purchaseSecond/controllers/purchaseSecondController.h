#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Pre-owned units bought from customers.
class PurchaseSecondController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit PurchaseSecondController(QObject *parent = nullptr)
        : QObject(parent)
    {}
};
