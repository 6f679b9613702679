#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Staff logins and access levels.
class LoginControlsController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit LoginControlsController(QObject *parent = nullptr)
        : QObject(parent)
    {}
};
