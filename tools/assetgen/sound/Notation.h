#pragma once

#include <string_view>
#include <vector>

namespace Synth {

struct Note {
    float start = 0.0f;  ///< in steps
    float length = 1.0f;
    float hertz = 0.0f;
    float gain = 1.0f;

    bool operator==(const Note&) const = default;
};

struct Phrase {
    std::vector<Note> notes;
    float length = 0.0f;  ///< in steps, rests included
};

/// Reads words that follow each other in time, each one step long unless it says otherwise. Throws DataError.
///
///     C4 F#4 Bb3   notes; A4 is 440 Hz       440    a frequency        x    a hit, for what has no pitch
///     C4+E4+G4     a chord                   .      a rest             |    a bar line, only for the eye
///     C4:3  .:0.5  lengths in steps          x?     played softly
Phrase ParsePhrase(std::string_view a_text);

}  // namespace Synth
