#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Sale list and sale billing.
class AllSaleController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit AllSaleController(QObject *parent = nullptr)
        : QObject(parent)
    {}
};
