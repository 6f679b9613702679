#pragma once

#include <QString>

// What was typed into the party's three look-up boxes (the saves check these and send them
// beside the boxes' values).
struct PartyTexts
{
    QString contact;
    QString name;
    QString city;
};
