#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Cart page shared by the billing flows.
class ShoppingController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit ShoppingController(QObject *parent = nullptr)
        : QObject(parent)
    {}
};
