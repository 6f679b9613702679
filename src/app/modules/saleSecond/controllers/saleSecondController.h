#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Pre-owned units sold or held.
class SaleSecondController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit SaleSecondController(QObject *parent = nullptr)
        : QObject(parent)
    {}
};
