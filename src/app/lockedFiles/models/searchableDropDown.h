#pragma once

#include <QMetaType>
#include <QString>

// One entry of a searchable picker.
struct SearchableDropDown
{
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString searchValue MEMBER searchValue)
    Q_PROPERTY(QString mainValue MEMBER mainValue)
    Q_PROPERTY(QString subText MEMBER subText)
public:
    QString id;
    QString searchValue; // lower case, what the picker's search matches
    QString mainValue;
    QString subText;

    friend bool operator==(const SearchableDropDown &, const SearchableDropDown &) = default;
};
Q_DECLARE_METATYPE(SearchableDropDown)
