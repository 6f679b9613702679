#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Current stock by brand and model.
class CurrentStockController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit CurrentStockController(QObject *parent = nullptr)
        : QObject(parent)
    {}
};
