#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Other-sale search.
class OtherSearchController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit OtherSearchController(QObject *parent = nullptr)
        : QObject(parent)
    {}
};
