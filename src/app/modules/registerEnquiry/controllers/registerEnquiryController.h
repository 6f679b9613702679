#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Member register: customers, vendors, barter firms.
class RegisterEnquiryController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit RegisterEnquiryController(QObject *parent = nullptr)
        : QObject(parent)
    {}
};
