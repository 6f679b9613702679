#pragma once

#include <QString>
#include <QVariant>
#include <vector>

// One check of a form field. Several run in order; the first failing message wins.
struct FieldCheck
{
    enum class Kind { required, number, maxLength, minLength, email, amount };
    Kind kind;
    int length = 0;  // maxLength / minLength
    QString message; // minLength: the form's own text ("Invalid SKU", ...)

    static FieldCheck required() { return {Kind::required}; }
    static FieldCheck number() { return {Kind::number}; }
    static FieldCheck maxLength(int n) { return {Kind::maxLength, n}; }
    static FieldCheck minLength(int n, QString message) { return {Kind::minLength, n, message}; }
    static FieldCheck email() { return {Kind::email}; }
    // A money amount: a number that is not negative.
    static FieldCheck amount() { return {Kind::amount}; }
};

inline const QString requiredMessage = QStringLiteral("This is Required");
inline const QString invalidNumberMessage = QStringLiteral("Invalid Number");
inline const QString invalidEmailMessage =
    QStringLiteral("This field requires a valid email address.");

// The message of the first check the value fails, or an empty text when it passes them all.
// Texts are measured in characters, lists and maps in items; an absent (null) value counts
// as empty.
QString checkField(const QVariant &value, const std::vector<FieldCheck> &checks);
