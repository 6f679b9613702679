#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// A phone field with its country: the selected country and the national number typed.
// Its message follows the text once the user has typed in it: "This is Required" when
// empty, "Invalid mobile phone number" when it is not a mobile number of the country.
class PhoneNumberInput : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the page's controller")
    Q_PROPERTY(QString region READ region WRITE setRegion NOTIFY changed)
    Q_PROPERTY(QString dialCode READ dialCode NOTIFY changed)
    Q_PROPERTY(QString countryName READ countryName NOTIFY changed)
    Q_PROPERTY(QString nationalNumber READ nationalNumber NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    // {"region", "name", "dialCode"} of every country, by name.
    Q_PROPERTY(QVariantList countries READ countries CONSTANT)

public:
    // Starts empty with India.
    explicit PhoneNumberInput(QObject *parent = nullptr);

    QString region() const { return m_region; }
    void setRegion(const QString &region);
    QString dialCode() const;
    QString countryName() const;
    QString nationalNumber() const { return m_number; }
    QString error() const;
    static QVariantList countries();

    // The user's typing: from now on the message follows the text.
    Q_INVOKABLE void edit(const QString &text);
    // The program's filling (the demo account): no message until the user types.
    void fill(const QString &region, const QString &nationalNumber);

    bool isValidMobile() const;
    // The request values: the dial code without "+" and the national number's digits.
    QString countryCode() const { return dialCode(); }
    QString regContact() const;

signals:
    void changed();

private:
    QString m_region = QStringLiteral("IN");
    QString m_number;
    bool m_touched = false;
};
