/*
 * Compares, counts, cuts, joins and recases UTF-8 text without keeping any state. Distance and the
 * case functions first turn the text into 16-bit units, so that a letter outside ASCII is not
 * handled byte by byte; the others work on the bytes as they are. FixSlashes and SplitLines rest
 * on ReplaceAll, and the Split that takes no count rests on the one that does.
 */
#include "foundation/utilities/StringExtensions.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "foundation/utilities/Join.h"
#include "foundation/utilities/Unicode.h"

namespace StringExtensions {

namespace {

// One unit becomes exactly one unit, so a change that needs more, such as a sharp s to "SS", does
// not happen.
std::string Converted(std::string_view a_text, char16_t (*a_convert)(char16_t)) {
    std::u16string units = Unicode::ToUtf16(a_text);
    std::ranges::transform(units, units.begin(), a_convert);
    return Unicode::ToUtf8(units);
}

}  // namespace

bool AreStringsEqual(std::optional<std::string_view> a_left, std::optional<std::string_view> a_right) {
    return a_left.value_or("") == a_right.value_or("");
}

int CharCount(std::string_view a_haystack, char a_needle) {
    return static_cast<int>(std::ranges::count(a_haystack, a_needle));
}

// Works row by row: row[j] is the cost of turning the first i units of the source into the first j
// of the target. An empty source costs the target's length. A swapped pair is not edited further,
// so "ca" to "abc" costs 3.
int Distance(std::string_view a_source, std::string_view a_target) {
    const std::u16string source = Unicode::ToUtf16(a_source);
    const std::u16string target = Unicode::ToUtf16(a_target);
    std::vector<int> row(target.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    std::vector<int> above = row;
    std::vector<int> twoAbove = row;
    for (std::size_t i = 1; i <= source.size(); ++i) {
        // The swaps move the rows up by one without copying; the oldest buffer becomes the new row
        // and is overwritten from column 0.
        twoAbove.swap(above);
        above.swap(row);
        row[0] = static_cast<int>(i);
        for (std::size_t j = 1; j <= target.size(); ++j) {
            const int cost = source[i - 1] == target[j - 1] ? 0 : 1;
            row[j] = std::min({row[j - 1] + 1, above[j] + 1, above[j - 1] + cost});
            const bool swapped = i > 1 && j > 1 && source[i - 1] == target[j - 2] && source[i - 2] == target[j - 1];
            // "ab" to "ba" gets 0 + 1 here, where the other steps give 2.
            if (swapped) row[j] = std::min(row[j], twoAbove[j - 2] + cost);
        }
    }
    return row.back();
}

std::string FixSlashes(std::string_view a_text) {
    return ReplaceAll(a_text, "\\", "/");
}

std::string Pluralise(std::string_view a_singular) {
    const std::string word(a_singular);
    if (word.ends_with('y')) {
        const std::string stem = word.substr(0, word.size() - 1);
        // A lone "y" leaves an empty stem, on which back() is not allowed. "city" gives "cities",
        // "day" gives "days".
        if (stem.empty() || Vowels.find(stem.back()) == std::string_view::npos) return stem + "ies";
    }
    return word + (word.ends_with("sh") || word.ends_with('x') ? "es" : "s");
}

std::string Repeat(std::string_view a_text, int a_count) {
    std::string text;
    for (int i = 0; i < a_count; ++i) text += a_text;
    return text;
}

std::string RichText(std::string_view a_text, std::string_view a_colour, bool a_bold, bool a_italics, int a_size) {
    std::string text(a_text);
    if (!a_colour.empty()) text = Format("<color={0}>{1}</color>", a_colour, text);
    if (a_bold) text = Format("<b>{0}</b>", text);
    if (a_italics) text = Format("<i>{0}</i>", text);
    if (a_size > 0) text = Format("<size={0}>{1}</size>", a_size, text);
    return text;
}

std::string LogRichText(std::string_view a_text, bool /*a_bold*/, bool /*a_italics*/, int /*a_size*/) {
    return std::string(a_text);
}

std::vector<std::string> Split(std::string_view a_text, char a_separator, SplitOptions a_options) {
    return Split(a_text, a_separator, 0, a_options);
}

std::vector<std::string> Split(std::string_view a_text, char a_separator, int a_count, SplitOptions a_options) {
    std::vector<std::string> pieces;
    while (true) {
        // Separators go before the limit is looked at, so the last piece does not begin with one:
        // with a limit of 2, "a,,b,," gives "a" and "b,,".
        if (a_options == SplitOptions::RemoveEmptyEntries) {
            while (a_text.starts_with(a_separator)) a_text.remove_prefix(1);
            if (a_text.empty()) return pieces;
        }
        // Piece numbers start at 1, so a limit of 0 is never reached.
        const std::size_t cut = std::ssize(pieces) + 1 == a_count ? std::string_view::npos : a_text.find(a_separator);
        pieces.emplace_back(a_text.substr(0, cut));
        if (cut == std::string_view::npos) return pieces;
        a_text.remove_prefix(cut + 1);
    }
}

std::vector<std::optional<std::string>> Split(std::string_view a_text, std::string_view a_separator, int a_count) {
    std::vector<std::optional<std::string>> pieces;
    while (!a_separator.empty() && std::ssize(pieces) + 1 != a_count) {
        const std::size_t cut = a_text.find(a_separator);
        if (cut == std::string_view::npos) break;
        pieces.emplace_back(a_text.substr(0, cut));
        a_text.remove_prefix(cut + a_separator.size());
    }
    if (!a_text.empty()) pieces.emplace_back(a_text);
    // The loop stops one short of the count and the rest adds at most one, so this lengthens the
    // list but never cuts it: "a,b" with 3 gives "a", "b" and a missing piece.
    if (a_count > 0) pieces.resize(a_count);
    return pieces;
}

std::vector<std::string> SplitLines(std::string_view a_text) {
    // CR LF goes first; otherwise it would count as two line breaks.
    return Split(ReplaceAll(ReplaceAll(a_text, "\r\n", "\n"), "\r", "\n"), '\n');
}

std::string Replace(std::string_view a_text, const std::vector<std::string_view>& a_oldValues,
                    std::string_view a_newValue) {
    std::vector<std::string> pieces(1);
    while (!a_text.empty()) {
        // The first value in the list that fits wins, so a longer one must stand before its own
        // prefix to be found.
        const auto old = std::ranges::find_if(
            a_oldValues, [a_text](std::string_view a_old) { return !a_old.empty() && a_text.starts_with(a_old); });
        if (old == a_oldValues.end()) {
            pieces.back() += a_text.front();
            a_text.remove_prefix(1);
        } else {
            pieces.emplace_back();
            a_text.remove_prefix(old->size());
        }
    }
    std::erase(pieces, "");
    return Join(pieces, a_newValue);
}

// The search goes on behind each inserted text, so a_new may contain a_old: "aa" with "a" to "aa"
// gives "aaaa". An empty a_old would match at 0 forever, so it changes nothing.
std::string ReplaceAll(std::string_view a_text, std::string_view a_old, std::string_view a_new) {
    std::string text;
    for (auto at = a_text.find(a_old); !a_old.empty() && at != std::string_view::npos; at = a_text.find(a_old)) {
        text.append(a_text.substr(0, at)).append(a_new);
        a_text.remove_prefix(at + a_old.size());
    }
    return text.append(a_text);
}

// The result is a view into a_text and lasts no longer than the characters behind it.
std::string_view WithoutWhiteSpace(std::string_view a_text) {
    constexpr std::string_view k_whiteSpace = " \t\r\n\v\f";
    const std::size_t first = a_text.find_first_not_of(k_whiteSpace);
    if (first == std::string_view::npos) return {};
    return a_text.substr(first, a_text.find_last_not_of(k_whiteSpace) + 1 - first);
}

std::string ToLower(std::string_view a_text) {
    return Converted(a_text, Unicode::ToLower);
}

std::string ToUpper(std::string_view a_text) {
    return Converted(a_text, Unicode::ToUpper);
}

std::string ToTitleCase(std::string_view a_text) {
    std::u16string units = Unicode::ToUtf16(a_text);
    bool inWord = false;
    for (char16_t& unit : units) {
        // An apostrophe or a digit continues a word but does not start one: "don't" gives "Don't",
        // "2nd" gives "2Nd".
        const bool continuesWord = inWord && (unit == u'\'' || CharExtentions::IsDigit(unit));
        unit = inWord ? Unicode::ToLower(unit) : Unicode::ToUpper(unit);
        inWord = continuesWord || Unicode::IsLetter(unit);
    }
    return Unicode::ToUtf8(units);
}

int Utf8Length(std::string_view a_text) {
    return static_cast<int>(a_text.size());
}

std::string Utf8Truncate(std::string_view a_text, int a_byteLimit) {
    // The loop looks at the first byte to be dropped. With a limit of 2, the bytes 61 C3 A9 would
    // be cut before A9, a continuation, so the end moves back to 1. A negative limit gives an
    // empty text.
    std::size_t end = std::max(a_byteLimit, 0);
    while (end > 0 && end < a_text.size() && Unicode::IsContinuation(a_text[end])) --end;
    return std::string(a_text.substr(0, end));
}

}  // namespace StringExtensions
