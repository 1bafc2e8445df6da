/*
 * Tells pictures by the ending of the whole text, so "Ad.PNG" matches but "ad.png?x=1" does not.
 */
#include "platform/bridges/CrossPromoExtension.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace KelvoPlatform::Plugins::KelvoPromo::CrossPromoExtension {

bool StringExtensions::IsImageURL(std::string_view a_text) {
    static constexpr std::string_view k_endings[] = {".jpg", ".gif", ".png", ".tga", ".bmp"};
    std::string lower(a_text);
    // Taking unsigned char matters: std::tolower is undefined for negative values other than EOF.
    std::ranges::transform(lower, lower.begin(), [](unsigned char a_character) { return std::tolower(a_character); });
    return std::ranges::any_of(k_endings, [&](std::string_view a_ending) { return lower.ends_with(a_ending); });
}

}  // namespace KelvoPlatform::Plugins::KelvoPromo::CrossPromoExtension
