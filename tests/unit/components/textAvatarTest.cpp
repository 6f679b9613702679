#include "app/lockedFiles/utils/textAvatar.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {
struct AvatarCase
{
    const char *name;
    QString input;
    QString initials;
};

class TextAvatarInitials : public testing::TestWithParam<AvatarCase>
{};

TEST_P(TextAvatarInitials, FollowTheNamingRules)
{
    EXPECT_EQ(textAvatarInitials(GetParam().input), GetParam().initials);
}

INSTANTIATE_TEST_SUITE_P(
    Names, TextAvatarInitials,
    testing::Values(
        AvatarCase{"one_word_upper_cased", "ravi", "R"},
        AvatarCase{"two_words", "ravi kumar", "RK"},
        AvatarCase{"digit_first_word_gets_x", "9stores mumbai", "XM"},
        AvatarCase{"digit_alone_gets_x", "7", "X"},
        AvatarCase{"three_words_first_letter", "ravi kumar sharma", "R"},
        AvatarCase{"blanks_around_two_words", "ravi kumar  ", "RK"},
        AvatarCase{"runs_of_blanks", "ravi   kumar", "RK"},
        AvatarCase{"accented_first_letter", "\u00e9mile zola", "\u00c9Z"},
        AvatarCase{"devanagari_letter", "\u0930", "\u0930"},
        AvatarCase{"devanagari_letter_keeps_its_vowel_sign",
                   "\u0930\u093e\u092e \u0915\u0941\u092e\u093e\u0930", "\u0930\u093e\u0915\u0941"},
        AvatarCase{"devanagari_digit_gets_x", "\u0967\u0968 \u0930\u0935\u093f", "X\u0930"},
        AvatarCase{"leading_mark_gets_a_lone_x", "\u093eabc", "X"},
        AvatarCase{"letter_outside_the_bmp", QString::fromUcs4(U"\U00010428x"),
                   QString::fromUcs4(U"\U00010400")},
        AvatarCase{"leading_blank_counts_as_no_letter", " ravi", "XR"},
        AvatarCase{"empty", "", "X"}, AvatarCase{"blanks_only", "   ", "X"}),
    [](const testing::TestParamInfo<AvatarCase> &info) { return std::string(info.param.name); });

TEST(TextAvatarColour, OneOpaqueColourPerLetterWhateverTheCase)
{
    QSet<QRgb> colours;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const QColor colour = textAvatarColour(QChar(letter));
        EXPECT_EQ(colour.alpha(), 255);
        EXPECT_EQ(colour, textAvatarColour(QChar(letter).toLower()));
        colours.insert(colour.rgba());
    }
    EXPECT_EQ(colours.size(), 26);
    EXPECT_EQ(textAvatarColour(QChar(u'7')), textAvatarColour(QChar(u'X')));
    // Letters of another script take table colours too, not all the one of "X".
    EXPECT_TRUE(colours.contains(textAvatarColour(QChar(u'\u0930')).rgba()));
    EXPECT_NE(textAvatarColour(QChar(u'\u0930')), textAvatarColour(QChar(u'\u0931')));
}
} // namespace
