#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Pre-owned profit and loss list.
class SecondProfitLossController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit SecondProfitLossController(QObject *parent = nullptr)
        : QObject(parent)
    {}
};
