/*
 * Turns text into backslash notation and back, and reads XML entities and the digits of many
 * scripts. Escaping asks EscapeOf about one 16-bit unit at a time. Unescape walks the bytes, hands
 * each backslash to ReadEscape and gathers units, so that a surrogate pair written as two escapes
 * joins up again in the final conversion. An index passed by reference carries the position from
 * Unescape through ReadEscape to ParseHexDigits.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "foundation/utilities/StringExtensions.h"
#include "foundation/utilities/Unicode.h"

namespace {

// The two lists run in parallel: a control character and its letter share one position.
constexpr std::u16string_view k_controls = u"\t\r\n";
constexpr std::string_view k_controlLetters = "trn";

/// The zero of each run of ten digits.
constexpr std::array<char16_t, 37> k_digitRuns{
    0x30,   0x660,  0x6F0,  0x7C0,  0x966,  0x9E6,  0xA66,  0xAE6,  0xB66,  0xBE6,  0xC66,  0xCE6,  0xD66,
    0xDE6,  0xE50,  0xED0,  0xF20,  0x1040, 0x1090, 0x17E0, 0x1810, 0x1946, 0x19D0, 0x1A80, 0x1A90, 0x1B50,
    0x1BB0, 0x1C40, 0x1C50, 0xA620, 0xA8D0, 0xA900, 0xA9D0, 0xA9F0, 0xAA50, 0xABF0, 0xFF10};

std::optional<std::string> ControlEscape(char16_t a_unit) {
    const std::size_t index = k_controls.find(a_unit);
    return index != std::u16string_view::npos ? std::optional(std::string{'\\', k_controlLetters[index]})
                                              : std::nullopt;
}

std::string HexEscape(char16_t a_unit) {
    return Format(a_unit < 256 ? "\\x{0:X2}" : "\\u{0:X4}", static_cast<int>(a_unit));
}

/// Nothing for a unit that stands for itself.
std::optional<std::string> EscapeOf(char16_t a_unit, bool a_forceAscii, bool a_escapeRichText) {
    if (a_escapeRichText && a_unit == u'<') return "<<b></b>";
    if (a_forceAscii && a_unit >= 127 && a_unit != Unicode::k_replacement) return HexEscape(a_unit);
    if (a_unit == u'"' || a_unit == u'\\') return std::string{'\\', static_cast<char>(a_unit)};
    if (a_unit < 32) return ControlEscape(a_unit).value_or(HexEscape(a_unit));
    return std::nullopt;
}

[[noreturn]] void FailUnterminated(char a_delimiter) {
    throw std::invalid_argument(Format("Delimiter '{0}' not found", a_delimiter));
}

/// The index moves from the backslash to the escape's last character.
char16_t ReadEscape(std::string_view a_text, std::size_t& a_index, char a_delimiter) {
    if (++a_index == a_text.size()) FailUnterminated(a_delimiter);
    const char letter = a_text[a_index];
    if (letter == '"' || letter == '\\') return letter;
    if (const std::size_t control = k_controlLetters.find(letter); control != std::string_view::npos)
        return k_controls[control];
    if (letter != 'u' && letter != 'x') throw std::invalid_argument(Format("Unknown escape character {0}", letter));
    const std::size_t digits = letter == 'u' ? 4 : 2;
    // The last digit would sit at a_index + digits. In \x4 the letter is at 1, and 1 + 2 reaches
    // the size 3, so the text ended too early.
    if (a_index + digits >= a_text.size()) FailUnterminated(a_delimiter);
    return static_cast<char16_t>(StringExtensions::ParseHexDigits(a_text, a_index, digits));
}

}  // namespace

namespace StringExtensions {

std::string Escape(std::string_view a_text, bool a_forceAscii, bool a_escapeRichText) {
    std::u16string escaped;
    for (const char16_t unit : Unicode::ToUtf16(a_text)) {
        const auto escape = EscapeOf(unit, a_forceAscii, a_escapeRichText);
        escaped += escape ? Unicode::ToUtf16(*escape) : std::u16string{unit};
    }
    return Unicode::ToUtf8(escaped);
}

std::string Quote(std::string_view a_text, bool a_forceAscii, bool a_escapeRichText) {
    return '"' + Escape(a_text, a_forceAscii, a_escapeRichText) + '"';
}

// From index 0, a\x41" stops at 1, reads the escape up to 4, steps on to 5, finds the quote there
// and gives aA.
std::string Unescape(std::string_view a_text, std::size_t& a_index, char a_delimiter) {
    std::u16string units;
    while (true) {
        const std::size_t stop = a_text.find_first_of(std::string{a_delimiter, '\\'}, a_index);
        if (stop == std::string_view::npos) FailUnterminated(a_delimiter);
        units += Unicode::ToUtf16(a_text.substr(a_index, stop - a_index));
        a_index = stop;
        if (a_text[stop] == a_delimiter) return Unicode::ToUtf8(units);
        units += ReadEscape(a_text, a_index, a_delimiter);
        ++a_index;
    }
}

// Passes over the first character whatever it is and ignores what follows the closing quote. Empty
// text throws, since the search starts beyond its end.
std::string Unquote(std::string_view a_text) {
    std::size_t index = 1;
    return Unescape(a_text, index, '"');
}

int ParseHexDigits(std::string_view a_text, std::size_t& a_index, std::size_t a_count) {
    const std::string_view digits = a_index < a_text.size() ? a_text.substr(a_index + 1, a_count) : "";
    const auto value = a_count == 0 ? 0u : ParseNumber<std::uint32_t>(digits, 16);
    // A text that ends too soon yields fewer digits than asked and throws, with the index still
    // where it was. A count of 0 gives 0.
    if (digits.size() != a_count || !value)
        throw std::invalid_argument(Format("Expected {0} hexadecimal digits", a_count));
    a_index += a_count;
    return static_cast<int>(*value);
}

std::string UnescapeXML(std::string_view a_text) {
    // The ampersand comes after the other entities, so that &amp;lt; ends as &lt; and is not
    // decoded twice.
    constexpr std::pair<std::string_view, std::string_view> k_entities[] = {
        {"&apos;", "'"}, {"&quot;", "\""}, {"&gt;", ">"}, {"&lt;", "<"}, {"&amp;", "&"}, {"\\n", "\n"}};
    std::string text(a_text);
    for (const auto& [entity, character] : k_entities) text = ReplaceAll(text, entity, character);
    return text;
}

}  // namespace StringExtensions

namespace CharExtentions {

std::string Escape(char16_t a_value) {
    if (a_value >= 256) return HexEscape(a_value);
    if (a_value >= 32) return Unicode::ToUtf8({&a_value, 1});
    // Two octal digits are enough below 32: 27 gives 3 and 3, hence \033.
    return ControlEscape(a_value).value_or(Format("\\0{0}{1}", a_value / 8, a_value % 8));
}

std::string Quote(char16_t a_value) {
    return '\'' + Escape(a_value) + '\'';
}

bool IsDigit(char16_t a_character) {
    return ToDigit(a_character) >= 0;
}

int ToDigit(char16_t a_character) {
    // This search needs k_digitRuns in ascending order. The run before the first larger zero is
    // the candidate: 0x665 - 0x660 is 5, while 'A' lies 17 above 0x30 and is no digit.
    const auto nextRun = std::ranges::upper_bound(k_digitRuns, a_character);
    if (nextRun == k_digitRuns.begin()) return -1;
    const int value = a_character - *(nextRun - 1);
    return value < 10 ? value : -1;
}

}  // namespace CharExtentions
