#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Format.h"

/// Operations on UTF-8 text. Indices count bytes. Malformed input throws std::invalid_argument.
namespace StringExtensions {

inline constexpr std::string_view CommaSeparatedFormatString = "#,##0";
inline constexpr std::string_view CommaSeparatedRangeFormatString = "{0:#,##0}-{1:#,##0}";
inline constexpr std::string_view Vowels = "aeiou";

enum class SplitOptions { None, RemoveEmptyEntries };

/// As Format, but without arguments the braces mean nothing.
template <class... Values>
std::string Args(std::string_view a_format, const Values&... a_values) {
    return sizeof...(Values) == 0 ? std::string(a_format) : Format(a_format, a_values...);
}

/// A missing text counts as an empty one.
bool AreStringsEqual(std::optional<std::string_view> a_left, std::optional<std::string_view> a_right);
int CharCount(std::string_view a_haystack, char a_needle);
/// How many insertions, deletions, substitutions and swaps of neighbours turn one into the other.
int Distance(std::string_view a_source, std::string_view a_target);

/// Backslash notation. With a_escapeRichText, no "<" can start a tag.
std::string Escape(std::string_view a_text, bool a_forceAscii = false, bool a_escapeRichText = false);
std::string Quote(std::string_view a_text, bool a_forceAscii = false, bool a_escapeRichText = false);
/// Reads from the index up to the delimiter, and leaves the index on that.
std::string Unescape(std::string_view a_text, std::size_t& a_index, char a_delimiter);
std::string Unquote(std::string_view a_text);
/// Reads the digits that follow the index, and leaves the index on the last.
int ParseHexDigits(std::string_view a_text, std::size_t& a_index, std::size_t a_count);
std::string UnescapeXML(std::string_view a_text);

std::string FixSlashes(std::string_view a_text);
std::string Pluralise(std::string_view a_singular);
std::string Repeat(std::string_view a_text, int a_count);
std::string RichText(std::string_view a_text, std::string_view a_colour = {}, bool a_bold = false,
                     bool a_italics = false, int a_size = 0);
/// The log shows no decoration, so this gives the text as it is.
std::string LogRichText(std::string_view a_text, bool a_bold = false, bool a_italics = false, int a_size = 0);

std::vector<std::string> Split(std::string_view a_text, char a_separator, SplitOptions a_options);
/// At most a_count pieces, the last holding the rest; 0 for no limit.
std::vector<std::string> Split(std::string_view a_text, char a_separator, int a_count = 0,
                               SplitOptions a_options = SplitOptions::None);
/// A separator at the end adds no piece, and an empty one cuts nowhere. A count above 0 gives exactly that many pieces,
/// padded with missing ones.
std::vector<std::optional<std::string>> Split(std::string_view a_text, std::string_view a_separator, int a_count = 0);
/// At CR LF, CR or LF.
std::vector<std::string> SplitLines(std::string_view a_text);
/// Cuts at any of the old values, drops the empty pieces and joins the rest with the new value.
std::string Replace(std::string_view a_text, const std::vector<std::string_view>& a_oldValues,
                    std::string_view a_newValue);
std::string ReplaceAll(std::string_view a_text, std::string_view a_old, std::string_view a_new);

/// Without the spaces, tabs and line breaks at either end, such as the line break that an editor or echo adds to a
/// file written by hand.
std::string_view WithoutWhiteSpace(std::string_view a_text);
std::string ToLower(std::string_view a_text);
std::string ToUpper(std::string_view a_text);
std::string ToTitleCase(std::string_view a_text);

int Utf8Length(std::string_view a_text);
/// Never ends inside a character.
std::string Utf8Truncate(std::string_view a_text, int a_byteLimit);

}  // namespace StringExtensions

/// The same for one 16-bit unit.
namespace CharExtentions {

std::string Escape(char16_t a_value);
std::string Quote(char16_t a_value);
/// The decimal digits of any script.
bool IsDigit(char16_t a_character);
/// -1 for what is not a digit.
int ToDigit(char16_t a_character);

}  // namespace CharExtentions
