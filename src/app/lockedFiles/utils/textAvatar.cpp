#include "textAvatar.h"

#include <QStringList>
#include <array>

namespace {
bool isLatinLetter(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// The first character of a word, keeping a surrogate pair whole.
QString firstCharacter(const QString &word)
{
    if (word.size() > 1 && word.at(0).isHighSurrogate())
        return word.left(2);
    return word.left(1);
}

// Dark enough for white bold text; neighbouring letters get different hues.
constexpr std::array<QRgb, 26> letterColours = {
    0xFFE53935, 0xFFD81B60, 0xFF8E24AA, 0xFF5E35B1, 0xFF3949AB, 0xFF1E88E5, 0xFF039BE5,
    0xFF00ACC1, 0xFF00897B, 0xFF43A047, 0xFF7CB342, 0xFFC0CA33, 0xFFF9A825, 0xFFFFB300,
    0xFFFB8C00, 0xFFF4511E, 0xFF6D4C41, 0xFF757575, 0xFF546E7A, 0xFFAD1457, 0xFF6A1B9A,
    0xFF283593, 0xFF0277BD, 0xFF00695C, 0xFF2E7D32, 0xFF9E9D24,
};
} // namespace

QString textAvatarInitials(const QString &name)
{
    QString text = name;
    if (text.isEmpty() || !isLatinLetter(text.at(0)))
        text.prepend(u'x');
    text = text.toUpper();

    const QStringList words = text.trimmed().split(u' ', Qt::SkipEmptyParts);
    if (words.size() == 2)
        return firstCharacter(words.at(0)) + firstCharacter(words.at(1));
    return firstCharacter(text.trimmed());
}

QColor textAvatarColour(QChar firstLetter)
{
    const QChar upper = firstLetter.toUpper();
    const char letter = (upper >= u'A' && upper <= u'Z') ? char(upper.unicode()) : 'X';
    return QColor::fromRgba(letterColours.at(letter - 'A'));
}
