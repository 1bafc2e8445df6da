/*
 * Turns a sequence of texts into the hexadecimal key that identifies a job's inputs.
 */
#include "assetgen/pipeline/Job.h"

#include <iomanip>
#include <sstream>

ContentHash& ContentHash::Add(std::string_view a_bytes) {
    // The length keeps "ab" + "c" apart from "a" + "bc".
    Mix(a_bytes.size());
    for (const unsigned char byte : a_bytes) Mix(byte);
    return *this;
}

std::string ContentHash::ToString() const {
    std::ostringstream text;
    // Padding keeps leading zeros, so keys have 16 digits.
    text << std::hex << std::setw(16) << std::setfill('0') << m_state;
    return text.str();
}

void ContentHash::Mix(std::uint64_t a_value) {
    m_state = (m_state ^ a_value) * 0x100000001B3;
}
