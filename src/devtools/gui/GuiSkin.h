#pragma once

#include <vector>

#include "engine/core/data/Fields.h"
#include "engine/core/math/Color.h"

/// The look of a button or a box.
struct GuiStyle {
    static void Describe(Fields<GuiStyle>& a_fields) {
        a_fields.FIELD(m_background).FIELD(m_text).FIELD(m_cornerRadius);
    }

    Color m_background{0.25f, 0.3f, 0.42f};
    Color m_text;
    float m_cornerRadius = 6.0f;
};

struct GuiSkin {
    static void Describe(Fields<GuiSkin>& a_fields) {
        a_fields.FIELD(m_fontSize).FIELD(m_control).FIELD(m_customStyles);
    }

    float m_fontSize = 20.0f;
    GuiStyle m_control;  ///< for whatever is drawn without a style of its own
    std::vector<GuiStyle> m_customStyles;
};
