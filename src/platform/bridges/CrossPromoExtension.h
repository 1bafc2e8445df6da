#pragma once

#include <string_view>

namespace KelvoPlatform::Plugins::KelvoPromo::CrossPromoExtension {

/// Tells the links of cross-promotion apart.
struct StringExtensions {
    /// Ends in ".jpg", ".gif", ".png", ".tga" or ".bmp", in any case.
    static bool IsImageURL(std::string_view a_text);
    /// Whatever is not a picture.
    static bool IsVideoURL(std::string_view a_text) { return !IsImageURL(a_text); }
};

}  // namespace KelvoPlatform::Plugins::KelvoPromo::CrossPromoExtension
