#pragma once

#include "engine/core/data/Fields.h"
#include "engine/core/math/Color.h"

/// A colour as four named numbers; opaque white unless set.
struct SerialisableColour {
    SerialisableColour() = default;
    SerialisableColour(float a_red, float a_green, float a_blue, float a_alpha)
        : _r(a_red), _g(a_green), _b(a_blue), _a(a_alpha) {}
    explicit SerialisableColour(Color a_color) : SerialisableColour(a_color.r, a_color.g, a_color.b, a_color.a) {}

    static void Describe(Fields<SerialisableColour>& a_fields) { a_fields.FIELD(_r).FIELD(_g).FIELD(_b).FIELD(_a); }

    Color GetColor() const { return {_r, _g, _b, _a}; }
    void SetColor(Color a_color) { *this = SerialisableColour(a_color); }

    float _r = 1.0f;
    float _g = 1.0f;
    float _b = 1.0f;
    float _a = 1.0f;
};
