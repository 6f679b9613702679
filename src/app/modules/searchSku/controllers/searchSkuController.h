#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// SKU search with purchase and sale look-ups.
class SearchSkuController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit SearchSkuController(QObject *parent = nullptr)
        : QObject(parent)
    {}
};
