#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Catalogue: product types and colours.
class ProductTypeColorController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit ProductTypeColorController(QObject *parent = nullptr)
        : QObject(parent)
    {}
};
