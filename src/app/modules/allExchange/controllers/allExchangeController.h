#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Exchange-in and exchange-out lists.
class AllExchangeController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit AllExchangeController(QObject *parent = nullptr)
        : QObject(parent)
    {}
};
