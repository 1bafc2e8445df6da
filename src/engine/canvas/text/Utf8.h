#pragma once

#include <cstddef>
#include <string_view>

/// Offsets are in bytes.
namespace Utf8 {

struct Decoded {
    char32_t code;
    std::size_t length;
};

/// The character that a text, which must not be empty, starts with. A broken sequence gives U+FFFD for its first byte.
Decoded DecodeFirst(std::string_view a_text);
/// Both stop at the text's ends.
std::size_t Next(std::string_view a_text, std::size_t a_offset);
std::size_t Previous(std::string_view a_text, std::size_t a_offset);
std::size_t CountCharacters(std::string_view a_text);

}  // namespace Utf8
