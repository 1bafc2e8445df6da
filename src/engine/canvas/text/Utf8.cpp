/*
 * Walks UTF-8 by the top bits of its bytes: DecodeFirst checks a lead byte and its continuation
 * bytes, Next steps by the length it finds, and Previous and CountCharacters only tell
 * continuation bytes from others.
 */
#include "engine/canvas/text/Utf8.h"

#include <algorithm>
#include <bit>

namespace Utf8 {

namespace {

bool IsContinuation(char a_byte) {
    return (a_byte & 0xC0) == 0x80;
}

}  // namespace

Decoded DecodeFirst(std::string_view a_text) {
    const auto lead = static_cast<unsigned char>(a_text.front());
    const std::size_t length = std::countl_one(lead);
    if (length == 0) return {lead, 1};
    const std::string_view tail = a_text.substr(1, length - 1);
    if (length < 2 || length > 4 || tail.size() != length - 1 || !std::ranges::all_of(tail, IsContinuation)) {
        return {U'\uFFFD', 1};
    }
    // The mask strips the length bits: for C3 A9 the length is 2, 0xC3 & 0x1F gives 3, and 3 << 6
    // | 0x29 gives U+00E9.
    char32_t code = lead & (0x7F >> length);
    for (const char byte : tail) code = code << 6 | (byte & 0x3F);
    return {code, length};
}

std::size_t Next(std::string_view a_text, std::size_t a_offset) {
    return a_offset < a_text.size() ? a_offset + DecodeFirst(a_text.substr(a_offset)).length : a_text.size();
}

std::size_t Previous(std::string_view a_text, std::size_t a_offset) {
    while (a_offset > 0 && IsContinuation(a_text[--a_offset])) {
    }
    return a_offset;
}

std::size_t CountCharacters(std::string_view a_text) {
    return a_text.size() - std::ranges::count_if(a_text, IsContinuation);
}

}  // namespace Utf8
