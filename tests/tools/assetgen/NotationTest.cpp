/*
 * Checks the parser of written phrases against notes worked out by hand, and that malformed text
 * throws.
 */
#include <gtest/gtest.h>

#include "assetgen/sound/Notation.h"
#include "engine/core/data/Json.h"

TEST(Notation, ReadsPitchesChordsRestsAndLengths) {
    const Synth::Phrase phrase = Synth::ParsePhrase("A4:2 .:0.5 | C#5+Bb3? 60");
    // The rest moves the chord to 2 + 0.5 = 2.5, the bar line takes no time, and the plain 60 is a
    // frequency in hertz.
    const Synth::Note expected[] = {
        {0, 2, 440, 1}, {2.5f, 1, 554.37f, 0.45f}, {2.5f, 1, 233.08f, 0.45f}, {3.5f, 1, 60, 1}};
    EXPECT_EQ(phrase.length, 4.5f);
    ASSERT_EQ(phrase.notes.size(), std::size(expected));
    for (auto note = phrase.notes.begin(); Synth::Note wanted : expected) {
        EXPECT_NEAR(note->hertz, wanted.hertz, 0.01f);
        wanted.hertz = note->hertz;
        EXPECT_EQ(*note++, wanted);
    }
    for (const char* bad : {"H4", "C", "C#", "C4:", "C4:-1", "C4++E4"})
        EXPECT_THROW(Synth::ParsePhrase(bad), DataError) << bad;
}
