/*
 * Converts between UTF-8 and UTF-16 and answers questions of letter case for single units.
 * TakeCharacter and AppendCharacter handle one character in UTF-8, while ToUtf16 and ToUtf8 loop
 * over them and split or join surrogate pairs. The case functions share one locale that is made on
 * first use.
 */
#include "foundation/utilities/Unicode.h"

#include <bit>
#include <cstdint>
#include <locale>

namespace Unicode {

namespace {

constexpr char32_t k_highSurrogates = 0xD800;
constexpr char32_t k_lowSurrogates = 0xDC00;
constexpr char32_t k_firstSupplementary = 0x10000;

bool IsSurrogate(char32_t a_code) {
    return a_code >= k_highSurrogates && a_code < k_lowSurrogates + 0x400;
}

// Needs a text that is not empty, and removes at least one byte, so that ToUtf16 comes to an end.
// The leading one bits of the first byte give the length: E2 82 AC has three, keeps 2 from the
// lead and builds 0x20AC.
char32_t TakeCharacter(std::string_view& a_text) {
    const auto lead = static_cast<std::uint8_t>(a_text.front());
    a_text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    // One leading bit marks a continuation byte without a start.
    if (length == 1 || length > 4) return k_replacement;
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit stays in the text and starts the next character: E2 41 gives
        // U+FFFD and then "A".
        if (a_text.empty() || !IsContinuation(a_text.front())) return k_replacement;
        code = code << 6 | (a_text.front() & 0x3F);
        a_text.remove_prefix(1);
    }
    constexpr char32_t k_leastByLength[] = {0, 0, 0x80, 0x800, k_firstSupplementary};
    // Also refuses a character written with more bytes than it needs, such as C0 80 for 0.
    return code < k_leastByLength[length] || code > 0x10FFFF || IsSurrogate(code) ? k_replacement : code;
}

// The counterpart of TakeCharacter: 0x20AC has two trailing bytes and gives E2 82 AC. ToUtf8
// replaces lone surrogates before the call.
void AppendCharacter(std::string& a_text, char32_t a_code) {
    const int trailing = (a_code >= 0x80) + (a_code >= 0x800) + (a_code >= k_firstSupplementary);
    constexpr std::uint8_t k_leads[] = {0x00, 0xC0, 0xE0, 0xF0};
    a_text += static_cast<char>(k_leads[trailing] | a_code >> 6 * trailing);
    for (int i = trailing; i-- > 0;) a_text += static_cast<char>(0x80 | (a_code >> 6 * i & 0x3F));
}

const std::ctype<wchar_t>& Letters() {
    // The static locale keeps the facet alive for the returned reference. The constructor throws
    // std::runtime_error where the system has no such locale.
    static const std::locale s_neutral("C.UTF-8");
    return std::use_facet<std::ctype<wchar_t>>(s_neutral);
}

}  // namespace

std::u16string ToUtf16(std::string_view a_text) {
    std::u16string units;
    while (!a_text.empty()) {
        const char32_t code = TakeCharacter(a_text);
        if (code < k_firstSupplementary) {
            units += static_cast<char16_t>(code);
        } else {
            // U+1F600 leaves 0xF600 after the subtraction, whose upper ten bits give D83D and
            // whose lower ten give DE00.
            units += static_cast<char16_t>(k_highSurrogates + ((code - k_firstSupplementary) >> 10));
            units += static_cast<char16_t>(k_lowSurrogates + (code & 0x3FF));
        }
    }
    return units;
}

std::string ToUtf8(std::u16string_view a_units) {
    std::string text;
    for (std::size_t i = 0; i < a_units.size(); ++i) {
        char32_t code = a_units[i];
        const bool startsPair = (code & 0xFC00) == k_highSurrogates && i + 1 < a_units.size() &&
                                (a_units[i + 1] & 0xFC00) == k_lowSurrogates;
        // The increment steps over the second half, which would otherwise be read again as a lone
        // surrogate.
        if (startsPair) code = k_firstSupplementary + ((code & 0x3FF) << 10) + (a_units[++i] & 0x3FF);
        AppendCharacter(text, IsSurrogate(code) ? k_replacement : code);
    }
    return text;
}

char16_t ToUpper(char16_t a_unit) {
    return static_cast<char16_t>(Letters().toupper(a_unit));
}

char16_t ToLower(char16_t a_unit) {
    return static_cast<char16_t>(Letters().tolower(a_unit));
}

bool IsLetter(char16_t a_unit) {
    return Letters().is(std::ctype_base::alpha, a_unit);
}

}  // namespace Unicode
