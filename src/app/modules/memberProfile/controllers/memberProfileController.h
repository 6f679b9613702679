#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// A customer's profile with the ledger summary.
class MemberProfileController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit MemberProfileController(QObject *parent = nullptr)
        : QObject(parent)
    {}
};
