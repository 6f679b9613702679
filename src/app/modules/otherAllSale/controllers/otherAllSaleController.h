#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Other-sale list and billing.
class OtherAllSaleController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit OtherAllSaleController(QObject *parent = nullptr)
        : QObject(parent)
    {}
};
