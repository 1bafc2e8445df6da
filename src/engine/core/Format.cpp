/*
 * Expands format strings such as "{0,8:F2}" and writes single numbers by a pattern. Expand copies
 * plain text and hands each braced item to Substitute, which picks the argument, asks
 * FormatArgument::Text for its text and pads it. Unless written in hexadecimal, a finite number
 * becomes a Decimal, which a letter pattern or a picture lays out through Write. A bad item or
 * pattern travels up as an empty optional; FormatList and ToText log it and fall back to the
 * format or pattern itself.
 */
#include "engine/core/Format.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/core/Log.h"

namespace {

constexpr int k_maxPrecision = 99;
constexpr int k_maxAlignment = 1000;

/// A number as decimal digits, so that rounding acts on the digits a reader sees: 2.675 gives 2.68.
struct Decimal {
    bool negative = false;
    std::string digits;  ///< no leading zero; empty for zero
    int point = 0;       ///< how many of them stand before the point

    static Decimal FromReal(double a_value, int a_digits) {
        // Zero would come out as a row of zeros, against the rule of no leading zero. A negative
        // zero loses its sign here.
        if (a_value == 0.0) return {};
        // Scientific form with a_digits significant digits: 1234.5 at 6 digits gives
        // "1.23450e+03", so the digits are 123450 and the point stands after 4 of them.
        std::string text = fmt::format("{:.{}e}", std::abs(a_value), a_digits - 1);
        const auto exponent = text.find('e');
        const int point = std::stoi(text.substr(exponent + 1)) + 1;
        text.resize(exponent);
        std::erase(text, '.');
        return {a_value < 0.0, text, point};
    }

    void KeepDigits(int a_count) {
        if (a_count >= std::ssize(digits)) return;
        // With a negative count even the first digit is too small to round up. A count of 0 can
        // still round: 0.6 without decimals becomes 1.
        const bool roundUp = a_count >= 0 && digits[a_count] >= '5';
        digits.resize(std::max(a_count, 0));
        if (!roundUp) return;
        while (digits.ends_with('9')) digits.pop_back();
        // All the kept digits were nines, or none were kept, so the number grows by a place: 9.96
        // to one decimal goes from "99" to "1" with the point after 2 digits, which is 10.0.
        if (digits.empty()) {
            digits = "1";
            ++point;
        } else {
            ++digits.back();
        }
    }

    // Places outside the digits read as zero, which supplies leading zeros and replaces the
    // trailing nines that KeepDigits removes.
    char DigitAt(int a_index) const { return a_index >= 0 && a_index < std::ssize(digits) ? digits[a_index] : '0'; }
};

struct Layout {
    int wholeDigits = 1;  ///< at least
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouped = false;
};

std::string Write(Decimal a_number, const Layout& a_layout) {
    a_number.KeepDigits(a_number.point + a_layout.maxDecimals);
    // Drops the sign of a number rounded away, so that -0.001 with two decimals is "0.00".
    if (a_number.digits.empty()) a_number = {};

    std::string text = a_number.negative ? "-" : "";
    for (int left = std::max(a_number.point, a_layout.wholeDigits); left > 0; --left) {
        text += a_number.DigitAt(a_number.point - left);
        if (a_layout.grouped && left > 1 && left % 3 == 1) text += ',';
    }
    int decimals = a_layout.maxDecimals;
    while (decimals > a_layout.minDecimals && a_number.DigitAt(a_number.point + decimals - 1) == '0') --decimals;
    if (decimals > 0) text += '.';
    for (int i = 0; i < decimals; ++i) text += a_number.DigitAt(a_number.point + i);
    return text;
}

std::string WriteGeneral(Decimal a_number, int a_digits) {
    a_number.KeepDigits(a_digits);
    // Taken after rounding, which can add a place: 999.9 at 3 digits becomes 1000, whose exponent
    // 3 is no longer below 3, so it is written "1E+03".
    const int exponent = a_number.point - 1;
    // Without an exponent the number may start as low as the fourth decimal, so this many places
    // lose no kept digit.
    const Layout layout{.maxDecimals = a_digits + 4};
    if (exponent > -5 && exponent < a_digits) return Write(a_number, layout);
    a_number.point = 1;
    return Write(a_number, layout) + fmt::format("E{:+03}", exponent);
}

/// A picture is "0", "#", "," and "." with any plain text before and after.
std::optional<std::string> WritePicture(const Decimal& a_number, std::string_view a_pattern) {
    const auto first = a_pattern.find_first_of("0#.");
    const auto last = a_pattern.find_last_of("0#");
    if (last == std::string_view::npos) return std::nullopt;
    const std::string_view picture = a_pattern.substr(first, last - first + 1);
    if (picture.find_first_not_of("0#,.") != std::string_view::npos) return std::nullopt;

    const std::string_view whole = picture.substr(0, picture.find('.'));
    const std::string_view decimals = picture.substr(std::min(whole.size() + 1, picture.size()));
    const std::string_view forced = whole.substr(std::min(whole.find('0'), whole.size()));
    // For "#,##0.0#" this gives 1 whole digit, 1 to 2 decimals and grouping, so 1234.5 becomes
    // "1,234.5". With no '0' among the decimals, rfind gives npos, which wraps to 0 when 1 is
    // added.
    const Layout layout{.wholeDigits = static_cast<int>(std::ssize(forced) - std::ranges::count(forced, ',')),
                        .minDecimals = static_cast<int>(decimals.rfind('0') + 1),
                        .maxDecimals = static_cast<int>(decimals.size()),
                        .grouped = whole.find(',') != std::string_view::npos};
    return fmt::format("{}{}{}", a_pattern.substr(0, first), Write(a_number, layout), a_pattern.substr(last + 1));
}

/// A letter with an optional precision, such as "F2".
struct StandardPattern {
    char letter = 'G';
    std::optional<int> precision;

    static std::optional<StandardPattern> Parse(std::string_view a_pattern) {
        if (a_pattern.empty()) return StandardPattern{};
        // Clearing this bit makes an ASCII letter upper case. '0', '#' and '.' do not turn into
        // letters, so a picture is turned away here and WriteNumber tries WritePicture.
        const char letter = static_cast<char>(a_pattern[0] & ~0x20);
        const auto precision = ParseNumber<std::uint8_t>(a_pattern.substr(1));
        if (letter < 'A' || letter > 'Z' || (a_pattern.size() > 1 && !precision)) return std::nullopt;
        return StandardPattern{letter,
                               precision ? std::optional(std::min<int>(*precision, k_maxPrecision)) : std::nullopt};
    }
};

std::optional<std::string> WriteNumber(const Decimal& a_number, int a_digits, std::string_view a_pattern) {
    const auto pattern = StandardPattern::Parse(a_pattern);
    if (!pattern) return WritePicture(a_number, a_pattern);
    const int decimals = pattern->precision.value_or(2);
    switch (pattern->letter) {
        case 'F': return Write(a_number, {1, decimals, decimals, false});
        case 'N': return Write(a_number, {1, decimals, decimals, true});
        // An absent optional compares less than 0, so both a bare G and G0 use the argument's own
        // digits.
        case 'G': return WriteGeneral(a_number, pattern->precision > 0 ? *pattern->precision : a_digits);
        default: return std::nullopt;
    }
}

/// The text for what stands between one pair of braces.
std::optional<std::string> Substitute(std::string_view a_item, std::span<const FormatArgument> a_arguments) {
    // For "0,-8:F2" the head is "0,-8", the index 0, the width -8 and the pattern "F2".
    const std::string_view head = a_item.substr(0, a_item.find(':'));
    const auto comma = head.find(',');
    const auto index = ParseNumber<std::size_t>(TrimSpaces(head.substr(0, comma)));
    const auto width = comma == std::string_view::npos ? 0 : ParseNumber<int>(TrimSpaces(head.substr(comma + 1)));
    if (!index || *index >= a_arguments.size() || !width || *width > k_maxAlignment || *width < -k_maxAlignment) {
        return std::nullopt;
    }
    auto text = a_arguments[*index].Text(a_item.substr(std::min(head.size() + 1, a_item.size())));
    // A positive width pads on the left, a negative one on the right. Width is counted in bytes,
    // and longer text is not cut.
    if (text && std::abs(*width) > std::ssize(*text)) {
        text->insert(*width > 0 ? 0 : text->size(), std::abs(*width) - text->size(), ' ');
    }
    return text;
}

std::optional<std::string> Expand(std::string_view a_format, std::span<const FormatArgument> a_arguments) {
    std::string result;
    for (std::size_t at = 0; at < a_format.size(); ++at) {
        const char letter = a_format[at];
        if (letter != '{' && letter != '}') {
            result += letter;
        } else if (at + 1 < a_format.size() && a_format[at + 1] == letter) {
            result += a_format[++at];
        } else {
            const auto close = a_format.find('}', at);
            if (letter == '}' || close == std::string_view::npos) return std::nullopt;
            const auto text = Substitute(a_format.substr(at + 1, close - at - 1), a_arguments);
            if (!text) return std::nullopt;
            result += *text;
            at = close;
        }
    }
    return result;
}

}  // namespace

std::optional<std::string> FormatArgument::Text(std::string_view a_pattern) const {
    if (const auto* text = std::get_if<std::string>(&m_value)) return *text;
    if (const auto* real = std::get_if<Real>(&m_value)) {
        // NaN and infinity must go before FromReal, which needs an exponent to parse.
        if (std::isnan(real->value)) return "NaN";
        if (std::isinf(real->value)) return real->value > 0.0 ? "Infinity" : "-Infinity";
        return WriteNumber(Decimal::FromReal(real->value, real->digits), real->digits, a_pattern);
    }

    const auto& integer = std::get<Integer>(m_value);
    const std::string digits = integer.magnitude ? std::to_string(integer.magnitude) : "";
    const Decimal number{integer.negative, digits, static_cast<int>(digits.size())};
    const auto pattern = StandardPattern::Parse(a_pattern);
    const int width = pattern ? std::max(pattern->precision.value_or(1), 1) : 1;
    if (pattern && pattern->letter == 'D') return Write(number, {.wholeDigits = width});
    if (pattern && pattern->letter == 'X') {
        // Parse has made the letter upper case, so the wanted case is read from the pattern
        // itself.
        return a_pattern[0] == 'x' ? fmt::format("{:0{}x}", integer.bits, width)
                                   : fmt::format("{:0{}X}", integer.bits, width);
    }
    // The largest unsigned 64-bit value has 20 digits, so a bare G does not push such an integer
    // into exponent form.
    return WriteNumber(number, 20, a_pattern);
}

std::optional<std::string> TryFormat(std::string_view a_format, std::span<const FormatArgument> a_arguments) {
    return Expand(a_format, a_arguments);
}

std::string FormatList(std::string_view a_format, std::span<const FormatArgument> a_arguments) {
    if (auto text = Expand(a_format, a_arguments)) return *std::move(text);
    Log::Error("Format: bad format string \"" + std::string(a_format) + "\"");
    return std::string(a_format);
}

std::string ToText(const FormatArgument& a_value, std::string_view a_pattern) {
    if (auto text = a_value.Text(a_pattern)) return *std::move(text);
    Log::Error("Format: bad number pattern \"" + std::string(a_pattern) + "\"");
    return std::string(a_pattern);
}

std::string_view TrimSpaces(std::string_view a_text) {
    while (a_text.starts_with(' ')) a_text.remove_prefix(1);
    while (a_text.ends_with(' ')) a_text.remove_suffix(1);
    return a_text;
}
