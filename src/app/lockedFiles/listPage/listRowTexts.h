#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// Texts that the shared row pieces show (DateBlock, BillCard), made here so that rows only
// lay them out.
class ListRowTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // A row's date badge of a server date: {"day": "05", "month": "Mar", "year": "2024"};
    // empty texts for a date that does not read.
    Q_INVOKABLE static QVariantMap dateBlock(const QString &serverDate);
    // An amount as a bill card shows it, in rupees ("₹12,34,567.50"); "" for no number.
    Q_INVOKABLE static QString amountText(const QVariant &amount);
};
