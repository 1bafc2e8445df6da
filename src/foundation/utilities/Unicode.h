#pragma once

#include <string>
#include <string_view>

/// Text is UTF-8 everywhere; these serve the few rules that count in 16-bit units. What is malformed becomes U+FFFD.
namespace Unicode {

inline constexpr char16_t k_replacement = 0xFFFD;

std::u16string ToUtf16(std::string_view a_text);
std::string ToUtf8(std::u16string_view a_units);

// These follow no language's own rules.
char16_t ToUpper(char16_t a_unit);
char16_t ToLower(char16_t a_unit);
bool IsLetter(char16_t a_unit);

/// Whether the byte continues a character instead of starting one.
constexpr bool IsContinuation(char a_byte) {
    return (static_cast<unsigned char>(a_byte) & 0xC0) == 0x80;
}

}  // namespace Unicode
