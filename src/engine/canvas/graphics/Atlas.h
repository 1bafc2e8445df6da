#pragma once

#include <map>
#include <string>

#include "engine/canvas/graphics/UISprite.h"
#include "engine/canvas/text/Font.h"

/// Where each glyph and shape lies in the one picture of distance fields, which assetgen makes from assets/sprites and
/// assets/fonts.json. With everything in one texture, panels, icons and text share a draw call.
struct Atlas {
    static constexpr const char* k_address = "canvas/Atlas";

    static void Describe(Fields<Atlas>& a_fields);
    /// Read on first use. Throws DataError.
    static const Atlas& Current();

    std::map<std::string, Font> fonts;
    std::map<std::string, UISprite> sprites;
};
