#include "textAvatar.h"

#include <QStringList>
#include <QTextBoundaryFinder>
#include <array>

namespace {
// The first code point of the text (a letter outside the BMP is a surrogate pair), or 0.
char32_t firstCodePoint(const QString &text)
{
    if (text.isEmpty())
        return 0;
    if (text.size() > 1 && text.at(0).isHighSurrogate() && text.at(1).isLowSurrogate())
        return QChar::surrogateToUcs4(text.at(0), text.at(1));
    return text.at(0).unicode();
}

// The first character of a word as a reader sees it: a whole grapheme, so a Devanagari
// consonant keeps its vowel sign and an accented letter its accent.
QString firstCharacter(const QString &word)
{
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, word);
    const qsizetype end = graphemes.toNextBoundary();
    return end > 0 ? word.left(end) : word.left(1);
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
    // The "x" stands alone: a name that starts with a combining mark does not join it.
    const bool marked = !QChar::isLetter(firstCodePoint(text));
    if (marked)
        text.prepend(u'x');
    text = text.toUpper();

    const QString first = marked ? QStringLiteral("X") : firstCharacter(text.trimmed());
    const QStringList words = text.trimmed().split(u' ', Qt::SkipEmptyParts);
    if (words.size() == 2)
        return first + firstCharacter(words.at(1));
    return first;
}

QColor textAvatarColour(QChar firstLetter)
{
    const QChar upper = firstLetter.toUpper();
    if (upper >= u'A' && upper <= u'Z')
        return QColor::fromRgba(letterColours.at(upper.unicode() - u'A'));
    // Letters of other scripts are spread over the table too, so a list of Hindi names is
    // not one colour; anything else gets the colour of "X".
    if (upper.isLetter() || upper.isHighSurrogate())
        return QColor::fromRgba(letterColours.at(upper.unicode() % letterColours.size()));
    return QColor::fromRgba(letterColours.at('X' - 'A'));
}
