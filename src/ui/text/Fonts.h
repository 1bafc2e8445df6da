#pragma once

#include <vector>

#include "engine/core/data/Fields.h"
#include "engine/scene/Assets.h"

class Font;

/// The default fonts, from the resource "Fonts".
struct Fonts {
    static constexpr auto ResourceName = "Fonts";

    static void Describe(Fields<Fonts>& a_fields);

    /// A blank one, after a warning, when there is no such resource.
    static const Fonts& GetInstance();
    static const Asset<Font>& Default() { return GetInstance().DefaultFont; }
    static int DefaultSize() { return GetInstance().DefaultFontSize; }

    Asset<Font> DefaultFont;
    int DefaultFontSize = 20;
    std::vector<Asset<Font>> OtherFonts;
};
