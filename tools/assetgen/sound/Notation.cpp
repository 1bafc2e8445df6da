/*
 * Turns the text of a phrase into timed notes. ParsePhrase splits it at white space, and AddWord
 * takes the length, the soft mark and the chord off each word before ParsePitch reads what is
 * left. The phrase's length doubles as the clock: a word starts where it stands and moves it on.
 */
#include "assetgen/sound/Notation.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <sstream>
#include <string>
#include <system_error>

#include "engine/core/data/Json.h"

namespace Synth {

namespace {

constexpr float k_concertPitch = 440.0f;  ///< A4
constexpr float k_softGain = 0.45f;

// Accepts a text only as a whole: an empty one, trailing characters, a negative or an infinite
// value throw.
float ParseNumber(std::string_view a_text) {
    float value = 0.0f;
    const auto [end, error] = std::from_chars(a_text.begin(), a_text.end(), value);
    if (error != std::errc{} || end != a_text.end() || !std::isfinite(value) || value < 0.0f) {
        throw DataError("cannot read \"" + std::string(a_text) + "\" in a phrase");
    }
    return value;
}

float ParsePitch(std::string_view a_text) {
    if (a_text == "x") return k_concertPitch;
    // The index of a letter is its semitones above C, with spaces for the black keys: F is at 5, A
    // at 9.
    constexpr std::string_view k_octave = "C D EF G A B";
    const std::size_t letter = a_text.size() < 2 ? std::string_view::npos : k_octave.find(a_text[0]);
    if (letter == std::string_view::npos) return ParseNumber(a_text);

    const int accidental = static_cast<int>(a_text[1] == '#') - static_cast<int>(a_text[1] == 'b');
    const float octave = ParseNumber(a_text.substr(accidental == 0 ? 1 : 2));
    const int fromA = static_cast<int>(letter) - static_cast<int>(k_octave.find('A')) + accidental;
    // For Bb3, fromA is 11 - 9 - 1 = 1, so the exponent is 3 - 4 + 1/12 and the result about 233
    // Hz.
    return k_concertPitch * std::exp2(octave - 4.0f + static_cast<float>(fromA) / 12.0f);
}

void AddWord(Phrase& a_phrase, std::string_view a_word) {
    Note note{.start = a_phrase.length};
    // The length is cut off first, so a soft mark stands before the colon, as in C4?:3.
    if (const std::size_t colon = a_word.find(':'); colon != std::string_view::npos) {
        note.length = ParseNumber(a_word.substr(colon + 1));
        a_word = a_word.substr(0, colon);
    }
    a_phrase.length += note.length;
    // A rest has already moved the clock, and adds no note.
    if (a_word == ".") return;
    if (a_word.ends_with('?')) {
        note.gain = k_softGain;
        a_word.remove_suffix(1);
    }
    std::istringstream chord{std::string(a_word)};
    for (std::string pitch; std::getline(chord, pitch, '+');) {
        note.hertz = ParsePitch(pitch);
        a_phrase.notes.push_back(note);
    }
}

}  // namespace

Phrase ParsePhrase(std::string_view a_text) {
    Phrase phrase;
    std::istringstream words{std::string(a_text)};
    for (std::string word; words >> word;) {
        if (word != "|") AddWord(phrase, word);
    }
    return phrase;
}

}  // namespace Synth
