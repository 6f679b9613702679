#pragma once

#include <QColor>
#include <QString>

// A text avatar: a name's initials on a background colour picked by their first letter.

// The initials of `name`: "X" is put in front of names that do not start with a letter (of any
// script); two words give both first letters, any other count only the first letter, each a
// whole character as read (a grapheme). Always upper case and never empty (an empty name
// shows "X").
QString textAvatarInitials(const QString &name);

// One fixed colour per letter A to Z; letters of other scripts get one of those colours by
// their code, anything else the colour of "X".
QColor textAvatarColour(QChar firstLetter);
